/*
 * Counts living COM objects and the texts they hand out, so that what is never released or freed
 * stays in the count.
 */
#include "standin/win32/files/Com.h"

namespace {

standin::Census gComObjects{"COM objects"};
standin::Census gTaskStrings{"texts from COM objects"};

} // namespace

standin::Census& standin::LivingComObjects()
{
    return gComObjects;
}

WCHAR* standin::NewTaskString(const WideString& text)
{
    // The braces zero the extra unit, which ends the text.
    auto* copy = new WCHAR[text.Units().size() + 1]{};
    text.Units().copy(copy, text.Units().size());
    gTaskStrings.Add();
    return copy;
}

void CoTaskMemFree(LPVOID memory)
{
    if (memory)
        gTaskStrings.Remove();
    delete[] static_cast<WCHAR*>(memory);
}
