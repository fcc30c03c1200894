/*
 * Keeps radio buttons exclusive and draws latching buttons. The cluster stores no selection: it
 * asks its children which one is on, so the buttons' own data is the only record.
 */
#include "standin/toolkit/controls/ButtonGroups.h"

#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Bosses.h"
#include "standin/toolkit/Widgets.h"

namespace standin {

namespace {

bool IsOn(const IControlView* button)
{
    // Tri-state data takes precedence; the boolean flag counts only on a boss without it, and a
    // child with neither is off.
    const InterfacePtr<ITriStateControlData> state{button};
    const InterfacePtr<IBooleanControlData> flag{button};
    return state ? state->IsSelected() : flag && flag->IsSelected();
}

} // namespace

InterfacePtr<IControlView> ClusterSelection::QuerySelectedWidget() const
{
    const auto buttons = ChildrenOf(this);
    const auto found = std::ranges::find_if(buttons, IsOn);
    return found == buttons.end() ? nullptr : *found;
}

void RadioButtonData::Select(bool16 invalidate, bool16 notify)
{
    // The others go off first, so observers of this button's selection already find it alone.
    for (const auto& button : ChildrenOf(QueryEnclosing<IClusterSelection>(this))) {
        if (auto* other = As<RadioButtonData>(button); other && other != this)
            other->Deselect(invalidate, notify);
    }
    TriStateData::Select(invalidate, notify);
}

void LatchingButtonView::KS_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    DrawButtonBox(canvas, this, IsHilited() || IsOn(this));
    DrawCenteredControlText(canvas, this);

    if (const auto* mark = As<FocusMark>(this); mark && mark->GetCenter()) {
        const LXRect frame = GetLocalFrame();
        // The frame is moved to be centred on the mark: for {0, 0, 80, 20} and a mark at (50, 10),
        // the ring is {10, 0, 90, 20}, then inset to {12, 2, 88, 18}.
        LXRect ring = frame + (*mark->GetCenter() - frame.Center());
        ring.Inset(2, 2);
        canvas->FrameRect(ColorOf(kFocusRingColor), ring);
    }
}

} // namespace standin
