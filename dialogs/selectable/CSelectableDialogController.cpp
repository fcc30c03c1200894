#include "dialogs/selectable/CSelectableDialogController.h"

#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

using Switcher = ISelectableDialogSwitcher;

auto PanelsOf(const ILXUnknown* dialogPanel)
{
    return ChildrenOf(Peek<Switcher>(dialogPanel)->QueryGroupPanelControlData());
}

/// Null for a panel that has not been shown, or has no controller.
IDialogController* InitializedControllerOf(const IControlView* panel)
{
    IDialogController* controller = Peek<IDialogController>(panel);
    return controller && controller->HasBeenInitialized() ? controller : nullptr;
}

void TellInitializedPanels(const ILXUnknown* dialogPanel, auto step, const auto&... arguments)
{
    for (const auto& panel : PanelsOf(dialogPanel)) {
        if (IDialogController* controller = InitializedControllerOf(panel))
            (controller->*step)(arguments...);
    }
}

WidgetID CurrentPanelID(const Switcher* switcher)
{
    const int32 row = switcher->GetCurrentPanelIndex();
    return row < 0 ? kInvalidWidgetID : switcher->GetPanelWidgetID(row);
}

/// By row, because a switch by ID may start every panel afresh, and lose what the user has entered.
void BringToFront(Switcher* switcher, const IControlView* panel)
{
    const WidgetID id = panel->GetWidgetID();
    if (id == CurrentPanelID(switcher))
        return;

    if (switcher->GetDialogPanelIndex(id) == Switcher::kNoRow)
        switcher->ShowDialogPanel(id, /*show=*/true);
    if (const int32 row = switcher->GetDialogPanelIndex(id); row != Switcher::kNoRow)
        switcher->SwitchDialogPanel(row, /*validateCurrent=*/false);
}

} // namespace

void CSelectableDialogController::UserCancelled()
{
    TellInitializedPanels(this, &IDialogController::UserCancelled);
}

void CSelectableDialogController::SelectDialogWidget(const WidgetID& id)
{
    const auto panels = PanelsOf(this);
    const auto holder =
        std::ranges::find_if(panels, [&](const auto& panel) { return FindDescendant(panel, id); });
    // "All valid" is no widget, though every unnamed one has that ID.
    if (holder != panels.end() && id != kAllFieldsValid)
        BringToFront(Peek<Switcher>(this), *holder);
    CDialogController::SelectDialogWidget(id);
}

WidgetID CSelectableDialogController::ValidateDialogFields(IActiveContext*)
{
    for (const auto& panel : PanelsOf(this)) {
        IDialogController* controller = InitializedControllerOf(panel);
        const WidgetID rejected = controller ? controller->ValidateDialog() : kAllFieldsValid;
        if (rejected != kAllFieldsValid) {
            BringToFront(Peek<Switcher>(this), panel);
            return rejected;
        }
    }
    return kAllFieldsValid;
}

void CSelectableDialogController::ApplyDialogFields(IActiveContext*, const WidgetID& cause)
{
    TellInitializedPanels(this, &IDialogController::ApplyDialog, cause);
}

void CSelectableDialogController::ResetDialogFields(IActiveContext* context)
{
    CDialogController::ResetDialogFields(context);

    const InterfacePtr<Switcher> switcher{this};
    const IControlView* current =
        FindDescendant(switcher->QueryGroupPanelControlData(), CurrentPanelID(switcher));
    if (InterfacePtr<IDialogController> controller{current})
        controller->ResetDialog();
}

void CSelectableDialogController::ClosingDialog(IActiveContext*)
{
    Peek<Switcher>(this)->HideNonAutoShownPanels();
    TellInitializedPanels(this, &IDialogController::DialogClosing);
}
