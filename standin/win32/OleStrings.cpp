/*
 * Makes and frees terminated copies of wide strings, with a census that pairs the two; null passes
 * through both uncounted.
 */
#include "platform/win32/OleStrings.h"

#include "standin/host/Host.h"

#include <string_view>

namespace {

standin::Census gOleStrings{"OLE string"};

} // namespace

BSTR SysAllocString(const WCHAR* text)
{
    if (!text)
        return nullptr;

    const std::u16string_view units{text};
    // The extra unit, zeroed by the braces, is the terminator.
    const BSTR copy = new WCHAR[units.size() + 1]{};
    units.copy(copy, units.size());
    gOleStrings.Add();
    return copy;
}

void SysFreeString(BSTR text)
{
    if (text)
        gOleStrings.Remove();
    delete[] text;
}
