/*
 * Measures and draws single lines of text through one shared Pango layout. The functions of
 * StringUtils take mnemonic marks out with Shown, then pass the text to MeasureText or DrawText,
 * and shortening works by measuring ever shorter candidates. LayOut remembers the last text and
 * font, so drawing straight after measuring costs no second layout. A font with a fixedAdvance is
 * measured without Pango and drawn character by character.
 */
#include "standin/graphics/Text.h"

#include "platform/graphics/GraphicsContext.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"

#include <pango/pangocairo.h>

namespace standin {

namespace {

/// One layout serves all text, for the life of the process. Its metrics don't depend on where it is drawn.
PangoLayout* LayOut(const WideString& text, const InterfaceFontInfo& font)
{
    // Cairo and Pango copy or reference what they are given, so the options and the context can be
    // let go as soon as the layout has them.
    static PangoLayout* const layout = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);

        PangoLayout* made = pango_layout_new(context);
        pango_layout_set_single_paragraph_mode(made, true);
        g_object_unref(context);
        return made;
    }();

    // A text is usually measured and then drawn.
    static std::optional<std::pair<WideString, InterfaceFontInfo>> laidOut;
    // The layout holds a text only until a call with another text or font, so use the result
    // before calling again.
    if (laidOut && laidOut->first == text && laidOut->second == font)
        return layout;
    laidOut = {text, font};

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.family.c_str());
    // Pango counts in units of 1/PANGO_SCALE: with its scale of 1024, size 12 becomes 12288. An
    // absolute size isn't converted from points by the screen's resolution.
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    pango_layout_set_text(layout, text.ToUTF8().c_str(), -1);
    return layout;
}

void ShowLine(cairo_t* cairo, const LXPoint& position, const WideString& text, const InterfaceFontInfo& font)
{
    cairo_move_to(cairo, position.x, position.y);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(LayOut(text, font), 0));
}

WideString Shown(const LXString& text, bool hasMnemonics)
{
    // Stepping past each removal keeps the second of two ampersands: "A && B" loses the one at 2,
    // the search goes on at 3, and "A & B" remains.
    WideString shown = text;
    for (int32 at = 0; hasMnemonics && (at = shown.IndexOfWChar(U'&', at)) >= 0; ++at)
        shown.Remove(at, 1);
    return shown;
}

} // namespace

LXPoint MeasureText(const WideString& text, const InterfaceFontInfo& font)
{
    if (font.fixedAdvance > 0)
        return {text.CharCount() * font.fixedAdvance, font.size * 1.25};

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(LayOut(text, font), &width, &height);
    return LXPoint(width, height);
}

void DrawText(IGraphicsPort* anyPort, const LXPoint& position, const WideString& text,
              const InterfaceFontInfo& font)
{
    if (!anyPort || text.IsEmpty())
        return;

    Port& port = *static_cast<Port*>(anyPort);
    // Starts as a flat strip along the base line and grows on all sides, for glyphs that reach
    // beyond their advance. Size 12 and width 40 at (10, 50) give x from -2 to 62 and y from 32 to
    // 68.
    LXRect reach{position, position + LXPoint{MeasureText(text, font).x, 0}};
    reach.Inset(-font.size, -1.5 * font.size);

    port.Paint(port.GetState().matrix.Transform(reach), [&](cairo_t* cairo) {
        if (!port.UseMatrix(cairo))
            return;
        if (font.fixedAdvance <= 0)
            return ShowLine(cairo, position, text, font);

        // Each character starts at its own multiple of the advance, whatever its glyph's width, so
        // the drawn text agrees with MeasureText.
        for (int32 i = 0; i < text.CharCount(); ++i) {
            WideString character;
            character.Append(text.GetWChar(i));
            ShowLine(cairo, position + LXPoint{i * font.fixedAdvance, 0}, character, font);
        }
    });
}

LXReal CenteredBaseLine(const LXRect& rect, const InterfaceFontInfo& font)
{
    // A third of the size below the centre: for a centre at 10 and size 12, the base line is at
    // 14.
    return std::round(rect.Center().y + font.size / 3);
}

} // namespace standin

LXPoint StringUtils::LXMeasureString(IGraphicsContext*, const LXString& text, const InterfaceFontInfo& font,
                                     bool16 hasMnemonics)
{
    return standin::MeasureText(standin::Shown(text, hasMnemonics), font);
}

LXString StringUtils::LXEllipsizeString(IGraphicsContext* context, LXReal width, const LXString& text,
                                        const InterfaceFontInfo& font, EllipsizeStyle style,
                                        bool16* wasShortened, bool16 hasMnemonics)
{
    const auto fits = [&](const LXString& line) {
        return !RealLess(width, LXMeasureString(context, line, font, hasMnemonics).x);
    };
    // With kDontEllipsize the text comes back as it is, even when it is too wide, and counts as
    // not shortened.
    const bool staysWhole = style == kDontEllipsize || fits(text);
    if (wasShortened)
        *wasShortened = !staysWhole;
    if (staysWhole)
        return text;

    // Goes from the longest candidate down, so the first that fits keeps the most characters. Of
    // 10 characters with 9 kept, the middle style puts the gap at 5, leaving 5 before it and 4
    // after; other styles cut at the end. If not even the lone ellipsis fits, the result is empty.
    for (int32 kept = text.CharCount() - 1; kept >= 0; --kept) {
        const int32 gap = style == kEllipsizeMiddle ? (kept + 1) / 2 : kept;
        LXString shorter = text;
        shorter.Remove(gap, text.CharCount() - kept);
        shorter.Insert("\u2026", gap);
        shorter.SetTranslatable(false);
        if (fits(shorter))
            return shorter;
    }
    return {};
}

void StringUtils::LXDrawString(IGraphicsContext* context, const LXPoint& position, const LXString& text,
                               const InterfaceFontInfo& font, InterfaceColor color, bool16 hasMnemonics)
{
    IGraphicsPort* port = context->GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(standin::ColorOf(color));
    standin::DrawText(port, position, standin::Shown(text, hasMnemonics), font);
}
