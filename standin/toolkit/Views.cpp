/*
 * Draws hosted widgets: Draw sets up a canvas on the view port, lets the virtual KS_Draw paint the
 * view itself, and then draws the children over it. Static text prepares its string before that
 * pass and drops it afterwards; its KS_Draw places the string by alignment and takes the colours
 * from the enabled and hilited states.
 */
#include "platform/toolkit/Views.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/TextControlData.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/Widgets.h"

using ksaui::inkrig::Inkrig;
using namespace standin;

// Context and canvas end with this call, so KS_Draw must not keep the pointer it gets.
void standin::DrawLooks(KSHostedWidgetView& view, IViewPort* viewPort, HRGN updateRegion)
{
    ViewGraphicsContext context{viewPort, &view, updateRegion};
    Inkrig canvas{&context};
    view.KS_Draw(&canvas);
}

void KSHostedWidgetView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    // Leaving here skips the children too, whatever their own state.
    if (!GetVisibleState())
        return;

    DrawLooks(*this, viewPort, updateRegion);
    DrawChildren(viewPort, updateRegion);
}

ksaui::ui::UI_Node* KSHostedWidgetView::Get_UI_Node() const
{
    return GetToolkitNode(this);
}

void KSErasablePanelView::KS_Draw(Inkrig* canvas) const
{
    canvas->FillRect(ColorOf(kPanelFillColor), GetLocalFrame());
}

void KSAbstractStaticTextView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    PreDrawGetText();
    KSControlView::Draw(viewPort, updateRegion);
    // The prepared text serves one drawing only; without the reset, a later KS_Draw could show old
    // text instead of asking FittedText.
    fTextToDraw.reset();
}

void KSAbstractStaticTextView::KS_Draw(Inkrig* canvas) const
{
    const InterfacePtr<IStaticTextAttributes> attributes{this};
    const auto alignment = attributes ? attributes->GetAlignment() : IStaticTextAttributes::kAlignLeft;
    const LXString text = fTextToDraw ? *fTextToDraw : FittedText();
    const InterfaceFontInfo& font = GetFont();
    const LXRect frame = GetLocalFrame();
    const LXReal width = MeasureText(text, font).x;

    LXPoint start{0, CenteredBaseLine(frame, font)};
    // The width is that of the text after shortening. Centring rounds down to a whole unit: text
    // 41 wide in a frame of 100 starts at 29, not 29.5.
    if (alignment == IStaticTextAttributes::kAlignCenter)
        start.x = std::floor((frame.Width() - width) / 2);
    else if (alignment == IStaticTextAttributes::kAlignRight)
        start.x = frame.Width() - width;

    RealRVXColor color;
    RealRVXColor background;
    GetTextColors(color, background);
    // Unless hilited, the text is drawn over whatever lies behind it.
    if (IsHilited())
        canvas->FillRect(background, frame);
    canvas->DrawString(color, start, text, font);
    if (attributes && attributes->IsUnderlined())
        canvas->FillRect(color, {start.x, start.y + 1, start.x + width, start.y + 2});
}

void KSAbstractStaticTextView::GetText(LXString& text) const
{
    text = TextOf(this);
}

const InterfaceFontInfo& KSAbstractStaticTextView::GetFont() const
{
    return WidgetUtils::FontOf(this);
}

LXString KSAbstractStaticTextView::FittedText() const
{
    LXString text;
    GetText(text);
    return StringUtils::LXEllipsizeString(nullptr, GetFrame().Width(), text, GetFont(), GetShouldEllipsize());
}

void KSAbstractStaticTextView::GetTextColors(RealRVXColor& text, RealRVXColor& background) const
{
    // For the text, disabled wins over hilited, while the background goes by the hilite alone.
    text = ColorOf(!IsEnabled() ? kDisabledTextColor : IsHilited() ? kHiliteTextColor : kTextColor);
    background = ColorOf(IsHilited() ? kHiliteFillColor : kPanelFillColor);
}
