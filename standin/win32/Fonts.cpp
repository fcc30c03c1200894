/*
 * Makes fonts that merely remember their description, and records which one a device context has
 * selected. SelectObject writes the choice to DeviceFonts, and SelectedIn reads the description
 * back from there.
 */
#include "standin/win32/Fonts.h"

#include "platform/graphics/Text.h"
#include "standin/win32/DrawingObjects.h"

using namespace standin;

struct OpaqueFont : DrawingObject {
    explicit OpaqueFont(const LOGFONTW& description) : description(description) {}

    LOGFONTW description;
};

namespace {

/// Its address is the handle of the font with which every context starts.
char gStockFont;

} // namespace

const LOGFONTW* DeviceFonts::SelectedIn(HDC context) const
{
    const auto found = selected.find(context);
    return found == selected.end() ? nullptr : &found->second->description;
}

HFONT CreateFontIndirectW(const LOGFONTW* description)
{
    return The<DeviceFonts>().creationFails ? nullptr : new OpaqueFont{*description};
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object)
{
    auto& selected = The<DeviceFonts>().selected;
    // Taking the entry out first means that selecting the stock font leaves none behind, which
    // SelectedIn reports as null.
    const auto before = selected.extract(context);
    if (object != &gStockFont)
        selected[context] = static_cast<HFONT>(object);
    return before ? HGDIOBJ{before.mapped()} : &gStockFont;
}

LOGFONTW InterfaceFontInfo::GetLogFont() const
{
    // A negative lfHeight asks for a character height and not a cell height, so size 12 becomes
    // -12.
    LOGFONTW description{.lfHeight = Saturate(-size), .lfWeight = bold ? FW_BOLD : FW_NORMAL, .lfFaceName = {}};
    // At most 31 units are copied into the zeroed array, which keeps the name terminated.
    WideString{family}.Units().copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}
