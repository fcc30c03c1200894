#include "core/controls/GroupButtonPanelEH.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/ButtonGroups.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

using Buttons = R8Vector<InterfacePtr<IControlView>>;

bool IsUsable(const IControlView* button)
{
    return button && button->IsVisible() && button->IsEnabled();
}

bool IsTriStateOn(const IControlView* button)
{
    const InterfacePtr<ITriStateControlData> data{button};
    return data && data->IsSelected();
}

bool IsBooleanOn(const IControlView* button)
{
    const InterfacePtr<IBooleanControlData> data{button};
    return data && data->IsSelected();
}

bool IsOn(const IControlView* button)
{
    return HasInterface(button, ITriStateControlData::kIID) ? IsTriStateOn(button) : IsBooleanOn(button);
}

int32 IndexOfFirstOrZero(const Buttons& buttons, bool (*qualifies)(const IControlView*))
{
    const auto found = std::ranges::find_if(buttons, qualifies);
    return found == buttons.end() ? 0 : static_cast<int32>(found - buttons.begin());
}

int32 CountDistinct(const Buttons& buttons, LXReal LXRect::*edge)
{
    R8Vector<LXReal> seen;
    for (const auto& button : buttons) {
        const LXReal value = button->GetFrame().*edge;
        if (std::ranges::none_of(seen, [value](LXReal other) { return RealsEqual(value, other); }))
            seen.push_back(value);
    }
    return LengthOf(seen);
}

} // namespace

bool16 GroupButtonPanelEH::KeyDown(IEvent* event)
{
    switch (event->GetVirtualKey()) {
    case kVirtualLeftArrowKey: SetFocusToNextWidget(kPrevious); return true;
    case kVirtualRightArrowKey: SetFocusToNextWidget(kNext); return true;
    case kVirtualUpArrowKey: SetFocusToNextWidget(kUp); return true;
    case kVirtualDownArrowKey: SetFocusToNextWidget(kDown); return true;
    case kVirtualReturnKey:
    case kVirtualEnterKey:
        // In a dialog these keys are the default button's.
        if (QueryEnclosing<IDialog>(this))
            break;
        SendEventToFocusWidget();
        return true;
    default: break;
    }
    return KSControlEventHandler::KeyDown(event);
}

void GroupButtonPanelEH::PostGetKeyFocus()
{
    const IControlView* focusWidget = GetFocusWidget();
    if (IsUsable(focusWidget))
        InvalidateFocus(kShowMark);
    else
        SetFocusToNextWidget(focusWidget ? kKeep : kNext);
}

void GroupButtonPanelEH::PostGiveUpKeyFocus()
{
    InvalidateFocus(kRemoveMark);
    SetFocusWidget(nullptr);
}

bool16 GroupButtonPanelEH::CanHaveKeyFocus() const
{
    const Buttons buttons = ChildrenOf(this);
    const InterfacePtr<IClusterSelection> cluster{this};
    if (!cluster || buttons.empty())
        return std::ranges::any_of(buttons, IsUsable);

    const auto selected = cluster->QuerySelectedWidget();
    return IsUsable(selected) && (IsTriStateOn(selected) || IsBooleanOn(selected));
}

void GroupButtonPanelEH::SetFocusToNextWidget(FocusDirection direction)
{
    const InterfacePtr<IPanelControlData> panel{this};
    if (!panel)
        return;

    const int32 count = panel->Length();
    const IControlView* current = GetFocusWidget();
    int32 index = current ? panel->GetIndex(current) : kNotFound;
    if (direction == kKeep && index != kNotFound)
        direction = index == count - 1 ? kPrevious : kNext;

    for (int32 tries = 0; tries < count; ++tries) {
        GetNextFocusWidgetIndex(direction, index);
        IControlView* button = panel->GetWidget(index);
        if (button == current || !IsUsable(button))
            continue;

        if (InterfacePtr<IFocusIndex> focusIndex{this})
            focusIndex->Set(index);
        InvalidateFocus(kRemoveMark);
        SetFocusWidget(button);
        InvalidateFocus(kShowMark);
        return;
    }
}

void GroupButtonPanelEH::GetNextFocusWidgetIndex(FocusDirection direction, int32& index)
{
    CountRowsAndColumns();
    const Buttons buttons = ChildrenOf(this);
    const int32 count = LengthOf(buttons);
    if (index == kNotFound || count == 0) {
        index = HasInterface(this, IClusterSelection::kIID) ? IndexOfFirstOrZero(buttons, IsOn) : 0;
        return;
    }

    index = IndexBeside(index, direction, count);
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
}

void GroupButtonPanelEH::InvalidateFocus(FocusAction action)
{
    const IControlView* focusWidget = GetFocusWidget();
    if (!focusWidget)
        return;

    const LXRect frame = focusWidget->GetFrame();
    if (InterfacePtr<IControlView> view{this})
        view->Invalidate(&frame);

    const InterfacePtr<IFocusMark> mark{focusWidget};
    if (!mark)
        return;
    if (action == kShowMark)
        mark->ShowAt(frame.Dimensions() * 0.5);
    else
        mark->Remove();
}

void GroupButtonPanelEH::SendEventToFocusWidget()
{
    const auto focusWidget = Hold(GetFocusWidget());
    const InterfacePtr<IFocusIndex> focusIndex{this};
    if (!focusWidget || !focusIndex)
        return;

    // The click may move key focus, and the panel would forget its place.
    const int32 index = focusIndex->Get();
    if (InterfacePtr<IEventHandler> handler{focusWidget})
        ClickWidget(handler);
    focusIndex->Set(index);
    SetFocusWidget(focusWidget);
}

void GroupButtonPanelEH::ReleaseKeyBoardFocus()
{
    ClearKeyFocusIfHeldBy(this);
    SetFocusWidget(nullptr);
}

void GroupButtonPanelEH::AcquireKeyBoardFocus()
{
    MakeKeyFocusTarget(this);
    if (const IControlView* focusWidget = GetFocusWidget(); focusWidget && !IsUsable(focusWidget))
        SetFocusToNextWidget(kKeep);
}

void GroupButtonPanelEH::CountRowsAndColumns()
{
    if (fRows != kNotCounted && fColumns != kNotCounted)
        return;

    if (const Buttons buttons = ChildrenOf(this); !buttons.empty()) {
        fRows = CountDistinct(buttons, &LXRect::top);
        fColumns = CountDistinct(buttons, &LXRect::left);
    }
}

IControlView* GroupButtonPanelEH::GetFocusWidget() const
{
    // A widget that has left may be gone, so only its address is looked at.
    return IndexIn(ChildrenOf(this), fFocusWidget) == kNotFound ? nullptr : fFocusWidget;
}

/// May lie one step outside the panel.
int32 GroupButtonPanelEH::IndexBeside(int32 index, FocusDirection direction, int32 buttonCount) const
{
    switch (direction) {
    case kNext: return index + 1;
    case kPrevious: return index - 1;
    case kUp:
        if (fRows == 1)
            return index - 1;
        return index < fColumns ? buttonCount + index - fColumns : index - fColumns;
    case kDown:
        if (fRows == 1)
            return index + 1;
        return index + fColumns >= buttonCount ? index % fColumns : index + fColumns;
    default: return index;
    }
}

bool16 GroupASSButtonFocusPanelEH::CanHaveKeyFocus() const
{
    const auto isUsableAndOn = [](const IControlView* button) {
        return IsUsable(button) && IsTriStateOn(button);
    };
    return std::ranges::any_of(ChildrenOf(this), isUsableAndOn) && GroupButtonPanelEH::CanHaveKeyFocus();
}

void GroupASSButtonFocusPanelEH::GetNextFocusWidgetIndex(FocusDirection direction, int32& index)
{
    if (index != kNotFound)
        return GroupButtonPanelEH::GetNextFocusWidgetIndex(direction, index);

    CountRowsAndColumns();
    index = IndexOfFirstOrZero(ChildrenOf(this), IsTriStateOn);
}
