#include "dialogs/selectable/SelectableDialogObservers.h"

#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/PanelControlData.h"

#include <array>

namespace {

using Switcher = ISelectableDialogSwitcher;
using Attachment = KeyValuePair<WidgetID, LXIID>;

WidgetID SelectionWidgetID(const IObserver* observer)
{
    return Peek<Switcher>(observer)->GetSelectionListWidgetID();
}

/// The selection widget may be a list box or a drop-down list.
std::array<Attachment, 2> ListAttachments(const IObserver* observer)
{
    const WidgetID list = SelectionWidgetID(observer);
    return {{{list, IStringListBoxControlData::kIID}, {list, IStringListControlData::kIID}}};
}

std::array<Attachment, 3> DropDownAttachments(const IObserver* observer)
{
    return {{{kNextPanelButtonWidgetID, IBooleanControlData::kIID},
             {kPreviousPanelButtonWidgetID, IBooleanControlData::kIID},
             {SelectionWidgetID(observer), IStringListControlData::kIID}}};
}

/// The base's Update may close the dialog, which gives up the last other references to it and its panel.
auto HoldPanelAndDialog(IObserver* observer)
{
    return std::pair{Hold(observer), QueryEnclosing<IDialog>(observer)};
}

int32 ListBoxRow(const IObserver* observer)
{
    const InterfacePtr<IListBoxController> list{FindDescendant(observer, SelectionWidgetID(observer))};
    return list ? list->GetSelected() : Switcher::kNoRow;
}

int32 DropDownRow(const ILXUnknown* widget)
{
    const InterfacePtr<IDropDownListController> dropDown{widget};
    return dropDown ? dropDown->GetSelected() : Switcher::kNoRow;
}

/// To the switcher, a negative row would stand for a neighbour of the current one.
void SwitchToPick(const IObserver* observer, int32 row)
{
    if (row >= 0)
        Peek<Switcher>(observer)->SwitchDialogPanel(row, /*validateCurrent=*/true);
}

void FollowSelectionWidget(const IObserver* observer, ClassID change, const ISubject* subject, auto getListRow)
{
    const InterfacePtr<IControlView> widget{subject};
    if (!widget || widget->GetWidgetID() != SelectionWidgetID(observer))
        return;

    if (change == kListSelectionChangedMsg || change == kListSelectionChangedByUserMsg ||
        change == kListSelectionAdjustedMsg)
        SwitchToPick(observer, getListRow());
    else if (change == kDropDownSelectionMsg)
        SwitchToPick(observer, DropDownRow(widget));
}

} // namespace

void CSelectableDialogObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                       void* changedBy)
{
    const auto held = HoldPanelAndDialog(this);
    CDialogObserver::Update(change, subject, protocol, changedBy);
    FollowSelectionWidget(this, change, subject, [this] { return GetSelectedPanelIndex(); });
}

void CSelectableDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : ListAttachments(this))
        AttachToWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void CSelectableDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : ListAttachments(this))
        DetachFromWidget(widget, protocol, Peek<IPanelControlData>(this));
}

int32 CSelectableDialogObserver::GetSelectedPanelIndex()
{
    return ListBoxRow(this);
}

void CSubSelDialogObserver::Update(const ClassID& change, ISubject* subject, const LXIID&, void*)
{
    const auto held = HoldPanelAndDialog(this);
    FollowSelectionWidget(this, change, subject, [this] { return ListBoxRow(this); });
}

void CSubSelDialogObserver::AutoAttach()
{
    CObserver::AutoAttach();
    for (const auto& [widget, protocol] : ListAttachments(this))
        AttachToWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void CSubSelDialogObserver::AutoDetach()
{
    CObserver::AutoDetach();
    for (const auto& [widget, protocol] : ListAttachments(this))
        DetachFromWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void DropDownSelDlgObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                    void* changedBy)
{
    const auto held = HoldPanelAndDialog(this);
    CDialogObserver::Update(change, subject, protocol, changedBy);
    const InterfacePtr<IControlView> widget{subject};
    if (!widget)
        return;

    const InterfacePtr<Switcher> switcher{this};
    const WidgetID id = widget->GetWidgetID();
    if (change == kSelectedMsg && id == kNextPanelButtonWidgetID) {
        switcher->SwitchDialogPanel(Switcher::kNextRow, /*validateCurrent=*/true);
    } else if (change == kSelectedMsg && id == kPreviousPanelButtonWidgetID) {
        switcher->SwitchDialogPanel(Switcher::kPreviousRow, /*validateCurrent=*/true);
    } else if (change == kDropDownSelectionMsg && id == SelectionWidgetID(this)) {
        if (InterfacePtr<IDialogController> controller{this})
            SwitchToPick(this, DropDownRow(controller->QueryListControlDataInterface(id)));
    }
}

void DropDownSelDlgObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : DropDownAttachments(this))
        AttachToWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void DropDownSelDlgObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : DropDownAttachments(this))
        DetachFromWidget(widget, protocol, Peek<IPanelControlData>(this));
}
