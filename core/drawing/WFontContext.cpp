#include "core/drawing/WFontContext.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/win32/Regions.h"

WFontContext::WFontContext(HDC deviceContext, const InterfaceFontInfo& font) : fDeviceContext(deviceContext)
{
    SetFont(font);
}

WFontContext::WFontContext(IGraphicsContext* context, const InterfaceFontInfo& font)
    : WFontContext(context->GetDeviceContext(), font)
{
}

WFontContext::~WFontContext()
{
    if (!fOwnFont)
        return;
    SelectObject(fDeviceContext, fFontToRestore);
    DeleteObject(fOwnFont);
}

void WFontContext::SetFont(const InterfaceFontInfo& font)
{
    const LOGFONTW description = font.GetLogFont();
    const HFONT created = CreateFontIndirectW(&description);
    if (!created)
        return;

    // If someone else has selected a font since, they will put our earlier one back: it has to stay.
    const HGDIOBJ replaced = SelectObject(fDeviceContext, created);
    if (!fOwnFont)
        fFontToRestore = replaced;
    else if (replaced == fOwnFont)
        DeleteObject(fOwnFont);
    fOwnFont = created;
}
