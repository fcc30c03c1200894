#pragma once

#include "platform/graphics/Color.h"
#include "platform/host/Strings.h"
#include "platform/win32/Fonts.h"

class IGraphicsContext;

/// A font of the user interface.
struct InterfaceFontInfo {
    std::string family = "DejaVu Sans";
    /// In pixels.
    LXReal size = 12;
    bool bold = false;
    /// When above 0, every character is exactly this wide and a line is as high as size and a quarter.
    LXReal fixedAdvance = 0;

    /// The font as Windows describes one.
    LOGFONTW GetLogFont() const;

    bool operator==(const InterfaceFontInfo&) const = default;
};

using InterfaceFontID = IDType<struct InterfaceFontKind>;
inline constexpr InterfaceFontID kWindowFontID{0x103};
inline constexpr InterfaceFontID kWindowHiliteFontID{0x104};
/// The text of a row of a list, plain and highlighted.
inline constexpr InterfaceFontID kRowFontID{0x107};
inline constexpr InterfaceFontID kHilitedRowFontID{0x108};

/// The session's table of interface fonts.
class IFontTable : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x154};

    /// The window font for an ID that it doesn't know.
    virtual const InterfaceFontInfo& GetFont(InterfaceFontID id) const = 0;
};

/// Where a text that is too wide loses characters.
enum EllipsizeStyle : int32 { kDontEllipsize = 0, kEllipsizeEnd = 9, kEllipsizeMiddle = 12 };

namespace StringUtils {

/// The width and height of one line. With hasMnemonics, "&" marks a key and "&&" is one ampersand.
LXPoint LXMeasureString(IGraphicsContext* context, const LXString& text, const InterfaceFontInfo& font,
                        bool16 hasMnemonics);

/// As much of the text as fits the width, with an ellipsis for the rest; nothing when not even that fits.
LXString LXEllipsizeString(IGraphicsContext* context, LXReal width, const LXString& text,
                           const InterfaceFontInfo& font, EllipsizeStyle style = kEllipsizeEnd,
                           bool16* wasShortened = nullptr, bool16 hasMnemonics = false);

/// Draws one line; the position is the left end of its base line.
void LXDrawString(IGraphicsContext* context, const LXPoint& position, const LXString& text,
                  const InterfaceFontInfo& font, InterfaceColor color, bool16 hasMnemonics = false);

} // namespace StringUtils
