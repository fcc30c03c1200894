/*
 * Derives the leading from the stored font size on each call, so that a size of 12 gives 1.2 + 12
 * = 13.2.
 */
#include "writing/view/CGalleyDisplayData.h"

namespace {

constexpr LXReal kLeadingPerSize = 0.1;

} // namespace

void CGalleyDisplayData::SetFontDisplaySize(LXReal size, Undoability)
{
    fFontDisplaySize = size;
}

LXReal CGalleyDisplayData::GetFontDisplaySize(IDataBase*) const
{
    return fFontDisplaySize;
}

LXReal CGalleyDisplayData::GetLeading(IDataBase* dataBase) const
{
    return GetFontDisplaySize(dataBase) * kLeadingPerSize + GetFontDisplaySize(dataBase);
}
