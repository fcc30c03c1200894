#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/Text.h"

/// Keeps a font selected in a Windows device context until the end of a scope, and then puts back the font
/// that was there before. It cannot be copied, as only one object may do that.
class GIZMOTRAY_EXPORT WFontContext {
public:
    WFontContext(HDC deviceContext, const InterfaceFontInfo& font);
    WFontContext(IGraphicsContext* context, const InterfaceFontInfo& font);
    WFontContext(const WFontContext&) = delete;
    WFontContext& operator=(const WFontContext&) = delete;
    ~WFontContext();

    /// When Windows cannot make the font, nothing changes.
    void SetFont(const InterfaceFontInfo& font);

private:
    HDC fDeviceContext;
    HGDIOBJ fFontToRestore = nullptr;
    HFONT fOwnFont = nullptr;
};
