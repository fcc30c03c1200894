/*
 * Holds the state of basic controls and draws them. Selection and text data store a new value
 * first, then invalidate the widget and then broadcast, and they do the last two only when the
 * value differs. The views query that data from their own boss when they draw, so they keep no
 * copy of it. The shared drawing functions choose colours by enabled state and add the ring for
 * key focus.
 */
#include "standin/toolkit/Controls.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/Stream.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/Widgets.h"

using ksaui::inkrig::Inkrig;

namespace standin {

void BooleanData::Set(bool selected, bool invalidate, bool notify)
{
    // Stores and compares in one step. Setting the same value again ends here without a message,
    // and observers of a real change already find the new value.
    if (std::exchange(fSelected, selected) == selected)
        return;
    if (invalidate)
        InvalidateWidget(this);
    if (notify)
        Broadcast(this, selected ? kSelectedMsg : kUnselectedMsg, kIID);
}

void TriStateData::Set(TriState state, bool invalidate, bool notify)
{
    if (std::exchange(fState, state) == state)
        return;
    if (invalidate)
        InvalidateWidget(this);
    if (notify)
        Broadcast(this, state == kSelected ? kSelectedMsg : state == kMixed ? kMixedMsg : kUnselectedMsg, kIID);
}

void PushButtonView::KS_Draw(Inkrig* canvas) const
{
    DrawButtonBox(canvas, this, IsHilited());
    DrawCenteredControlText(canvas, this);
}

void CheckBoxView::KS_Draw(Inkrig* canvas) const
{
    constexpr LXReal kSide = 14;
    // Centres the box and rounds down to a whole pixel: a height of 20 gives 3, and 19 gives 2.
    const LXPoint corner{0, std::floor((GetFrame().Height() - kSide) / 2)};
    DrawControlBox(canvas, this, {corner, corner + LXPoint{kSide, kSide}}, kFieldFillColor);
    DrawControlText(canvas, this, kSide + 6);

    const InterfacePtr<ITriStateControlData> data{this};
    ksaui::inkrig::PathP mark;
    // Selected draws a tick, and the mixed state, neither selected nor deselected, a dash.
    // Deselected or without data the path stays empty.
    if (data && data->IsSelected()) {
        mark.AddLine(corner + LXPoint{3, 7}, corner + LXPoint{6.5, 10.5});
        mark.AddLine(corner + LXPoint{5.5, 10.5}, corner + LXPoint{11, 4});
    } else if (data && !data->IsDeselected()) {
        mark.AddLine(corner + LXPoint{3, 7}, corner + LXPoint{11, 7});
    }
    canvas->StrokePath({ColorOf(IsEnabled() ? kTextColor : kDisabledTextColor), 2}, mark);
}

void RadioButtonView::KS_Draw(Inkrig* canvas) const
{
    constexpr LXReal kRadius = 7;
    const auto fillDisc = [&](LXReal radius, InterfaceColor color) {
        // The disc is a polygon with a corner every 15 degrees.
        constexpr int32 kCorners = 24;
        IGraphicsPort* port = canvas->GetContext()->GetPort();
        // Keeps the translation below to this one call; otherwise the offsets of the discs would
        // add up.
        const SavedPortState saved{port};
        port->Translate({kRadius, GetFrame().Height() / 2});
        for (int32 corner = 0; corner < kCorners; ++corner)
            port->LineTo(LXMatrix::Rotation(360.0 * corner / kCorners).Transform(LXPoint{radius, 0}));
        port->SetRGBColor(ColorOf(color));
        port->Fill();
    };

    // The border is what a smaller disc leaves uncovered of this one: radius 6 over 7 leaves a
    // ring of 1, and with key focus radius 5 leaves 2.
    fillDisc(kRadius, HasKeyFocus(this) ? kFocusRingColor : kPanelBorderColor);
    fillDisc(kRadius - (HasKeyFocus(this) ? 2 : 1), IsEnabled() ? kFieldFillColor : kPanelFillColor);
    // The mixed state gets a dot too, but in the disabled colour even when the button is enabled.
    if (InterfacePtr<ITriStateControlData> data{this}; data && !data->IsDeselected())
        fillDisc(kRadius / 2, IsEnabled() && data->IsSelected() ? kTextColor : kDisabledTextColor);
    DrawControlText(canvas, this, 2 * kRadius + 6);
}

void DrawControlBox(Inkrig* canvas, const IControlView* widget, const LXRect& box, InterfaceColor fill)
{
    // A disabled widget ignores the fill it was given.
    canvas->FillRect(ColorOf(widget->IsEnabled() ? fill : kPanelFillColor), box);
    canvas->FrameRect(ColorOf(widget->IsEnabled() ? kPanelBorderColor : kDisabledControlColor), box);
    if (!HasKeyFocus(widget))
        return;

    // Two nested frames make the focus ring 2 wide. The outer one covers the border drawn above,
    // so it has to come after it.
    LXRect inner = box;
    inner.Inset(1, 1);
    canvas->FrameRect(ColorOf(kFocusRingColor), box);
    canvas->FrameRect(ColorOf(kFocusRingColor), inner);
}

void DrawButtonBox(Inkrig* canvas, const IControlView* button, bool looksPressed)
{
    DrawControlBox(canvas, button, button->GetLocalFrame(), looksPressed ? kHiliteFillColor : kButtonFillColor);
}

void DrawControlText(Inkrig* canvas, const IControlView* widget, LXReal x)
{
    const InterfaceFontInfo& font = WidgetUtils::FontOf(widget);
    canvas->DrawString(ColorOf(widget->IsEnabled() ? kTextColor : kDisabledTextColor),
                       {x, CenteredBaseLine(widget->GetLocalFrame(), font)}, TextOf(widget), font);
}

void DrawCenteredControlText(Inkrig* canvas, const IControlView* widget)
{
    // A width of 100 and a text of 41 start at 29. Text wider than the widget gets a negative
    // start and runs over at both ends.
    const LXReal textWidth = MeasureText(TextOf(widget), WidgetUtils::FontOf(widget)).x;
    DrawControlText(canvas, widget, std::floor((widget->GetFrame().Width() - textWidth) / 2));
}

} // namespace standin

void KSTextControlData::SetString(const LXString& text, bool16 invalidate, bool16 notify, bool16 /*asApplied*/)
{
    // Compared before DoSetString overwrites the old text, and needed twice: PreDirty has to come
    // before the change, the news after it.
    const bool differs = text != fText;
    if (differs)
        PreDirty();
    // Called even for equal text; only the marking and the news depend on a difference.
    DoSetString(text);
    if (differs)
        Changed(invalidate, notify);
}

void KSTextControlData::DoSetString(const LXString& text)
{
    fText = text;
}

void KSTextControlData::Changed(bool16 invalidate, bool16 notify)
{
    if (invalidate)
        DoInvalidate();
    if (notify)
        DoNotify();
}

void KSTextControlData::DoNotify()
{
    Broadcast(this, kTextChangedMsg, kIID);
}

void KSTextControlData::DoInvalidate()
{
    standin::InvalidateWidget(this);
}

void KSTextControlData::ReadWrite(ILXStream* stream, ImplementationID)
{
    fText.ReadWrite(stream);
}

void KSListBoxAttributes::Init(const Layout& layout)
{
    PreDirty();
    fLayout = layout;
}

RsrcID KSListBoxAttributes::GetItemWidgetRsrcID(PluginID* plugIn) const
{
    // The caller may pass null if it wants only the resource ID.
    if (plugIn)
        *plugIn = fItemWidgetPlugIn;
    return fItemWidget;
}

void KSListBoxAttributes::SetItemWidgetRsrcID(RsrcID id, PluginID plugIn)
{
    SetPersistent(fItemWidget, id);
    SetPersistent(fItemWidgetPlugIn, plugIn);
}

void KSListBoxAttributes::MuteDrawing(bool16 mute)
{
    // Calls nest, so two mutes need two releases. The floor of 0 keeps a surplus release from
    // cancelling the next mute, which would otherwise go from -1 to 0.
    fMuteDepth = std::max(fMuteDepth + (mute ? 1 : -1), 0);
    // Repaints for what was held back while drawing was muted.
    if (!IsDrawingMuted())
        standin::InvalidateWidget(this);
}

void KSListBoxAttributes::ReadWrite(ILXStream* stream, ImplementationID)
{
    // The order of these fields is the stored format. fMuteDepth is not part of it.
    for (int16* size : {&fLayout.columns, &fLayout.cellHeight, &fLayout.borderWidth})
        stream->XferInt16(*size);
    for (bool16* flag : {&fLayout.hasVerticalScrollBar, &fLayout.hasHorizontalScrollBar, &fMultiSelection,
                         &fAlwaysSelected, &fNotifyOnReselect, &fReorderable, &fDraggable, &fDragDroppable})
        stream->XferBool(*flag);
    stream->XferID(fItemWidgetPlugIn);
    stream->XferUInt32(fItemWidget);
}
