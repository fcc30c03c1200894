// Going from one panel to another, and keeping the list box, the title and the heights in step.

#include "dialogs/selectable/CSelectableDialogSwitcher.h"

#include "platform/host/LanguageTextUtils.h"
#include "platform/host/Silenced.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"

namespace {

constexpr LXReal kRoomBelowPanel = 15;
constexpr LXReal kLeastGroupHeight = 130;
constexpr LXReal kRoomBelowGroup = 12;

int32 ResolveRow(int32 requested, int32 current, int32 rowCount)
{
    // Wide, because the current row may come from a stream.
    int64 row = requested;
    if (requested == ISelectableDialogSwitcher::kNextRow)
        row = int64{current} + 1;
    else if (requested == ISelectableDialogSwitcher::kPreviousRow)
        row = int64{current} - 1;

    if (row < 0)
        return rowCount - 1;
    return row < rowCount ? static_cast<int32>(row) : 0;
}

LXReal GroupHeightFor(const IControlView* panel)
{
    const LXReal height = panel->GetFrame().Height() + kRoomBelowPanel;
    return RealLess(height, kLeastGroupHeight) ? kLeastGroupHeight : height;
}

void ShowDownTo(IControlView* widget, LXReal bottom)
{
    LXRect frame = widget->GetFrame();
    frame.bottom = bottom;
    widget->SetFrame(frame, /*invalidate=*/false);
    widget->Show();
}

void ScrollToRow(IListBoxController* list, int32 row, int32 rowBefore)
{
    const int32 firstVisible = list->GetFirstVisibleItem();
    if (row >= firstVisible && row < firstVisible + list->GetMaximumVisibleItems())
        return;

    if (row == rowBefore - 1)
        list->ScrollList(IListBoxController::kScrollUp);
    else if (row == rowBefore + 1)
        list->ScrollList(IListBoxController::kScrollDown);
    else
        list->ScrollItemIntoView(row);
}

} // namespace

void CSelectableDialogSwitcher::SwitchDialogPanel(int32 row, bool16 validateCurrent)
{
    // The selection widget's own notifications ask for a switch in the middle of one.
    if (fSwitching)
        return;

    const auto self = Hold(this);
    RebuildIfNecessary();
    LoadIfNecessary();
    if (row == fCurrentPanelIndex) {
        InitializePanel();
        SelectionWidgetSelect(row, /*invalidate=*/false, /*notify=*/false);
        return;
    }

    fSwitching = true;
    if (!validateCurrent || CurrentPanelIsValid())
        MakeCurrent(row);
    else
        SelectionWidgetSelect(fCurrentPanelIndex, /*invalidate=*/true, /*notify=*/false);
    fSwitching = false;
}

/// A field that is rejected gets key focus.
bool CSelectableDialogSwitcher::CurrentPanelIsValid()
{
    const InterfacePtr<IDialogController> panel{FindPanelOfRow(fCurrentPanelIndex)};
    const WidgetID rejected = panel && panel->HasBeenInitialized() ? panel->ValidateDialog() : kAllFieldsValid;
    if (rejected == kAllFieldsValid)
        return true;

    if (InterfacePtr<IDialogController> dialog{this})
        dialog->SelectDialogWidget(rejected);
    return false;
}

void CSelectableDialogSwitcher::MakeCurrent(int32 requestedRow)
{
    const int32 rowCount = SelectionWidgetLength();
    if (rowCount == 0)
        return;

    PreDirty();
    const int32 row = ResolveRow(requestedRow, fCurrentPanelIndex, rowCount);
    {
        const Silenced dialog{this};
        SelectionWidgetSelect(row, /*invalidate=*/true, /*notify=*/true);
    }

    if (fCurrentPanelIndex >= 0)
        ShowHideDialogPanel(fCurrentPanelIndex, /*show=*/false);
    fCurrentPanelIndex = row;
    InitializePanel();
    ShowHideDialogPanel(row, /*show=*/true);
}

void CSelectableDialogSwitcher::SwitchDialogPanelByID(const WidgetID& id)
{
    RebuildIfNecessary();
    LoadIfNecessary();
    if (!std::exchange(fControllersReset, true))
        MarkControllersUninitialized();

    const DialogPanelEntry* entry = FindEntry(id);
    if (!entry)
        return;

    const auto tablePosition = static_cast<int32>(entry - fPanels.data());
    if (entry->listIndex == kNoRow)
        ShowDialogPanel(id, /*show=*/true);
    if (const int32 row = GetPanelIndexInDialog(tablePosition); row != kNoRow)
        SwitchDialogPanel(row, /*validateCurrent=*/false);
}

void CSelectableDialogSwitcher::MarkControllersUninitialized()
{
    for (const auto& panel : ChildrenOf(QueryGroupPanelControlData())) {
        if (InterfacePtr<IDialogController> controller{panel})
            controller->SetInitialized(false);
    }
}

void CSelectableDialogSwitcher::InitializePanel()
{
    const InterfacePtr<IDialogController> panel{FindPanelOfRow(fCurrentPanelIndex)};
    if (!panel || panel->HasBeenInitialized())
        return;

    if (InterfacePtr<IDialogController> dialog{this})
        panel->SetOwner(dialog->GetOwner());
    panel->InitializeDialog(GetExecutionContextSession()->GetActiveContext());
}

void CSelectableDialogSwitcher::ShowHideDialogPanel(int32 row, bool16 show)
{
    const auto panel = Hold(FindPanelOfRow(row));
    if (!panel)
        return;
    if (!show)
        return HidePanel(panel);

    IControlView* list = FindSelectionWidget();
    FitToPanel(panel, HasInterface(list, IStringListBoxControlData::kIID) ? list : nullptr);
    UpdateTitleTextString(row);
    panel->Show();
}

void CSelectableDialogSwitcher::HidePanel(IControlView* panel)
{
    panel->Hide();
    if (IControlView* group = FindResizingGroup())
        group->Hide();
}

void CSelectableDialogSwitcher::FitToPanel(const IControlView* panel, IControlView* companion)
{
    IControlView* group = FindResizingGroup();
    const auto window = QueryEnclosing<IWindow>(this);
    if (!group || !window)
        return RevealGroupPanel();

    const LXReal bottom = group->GetFrame().top + GroupHeightFor(panel);
    ShowDownTo(group, bottom);
    if (companion)
        ShowDownTo(companion, bottom);

    const RECT content = window->GetContentBBox();
    window->Resize(content.right - content.left, Saturate(group->GetBBox().bottom + kRoomBelowGroup));
}

void CSelectableDialogSwitcher::RevealGroupPanel()
{
    if (IControlView* group = FindResizingGroup())
        group->Show();
}

IControlView* CSelectableDialogSwitcher::FindResizingGroup()
{
    if (!fAutoResizable)
        return nullptr;

    const auto list = QueryGroupPanelControlData();
    IControlView* owner = Peek<IControlView>(list);
    return owner && owner->GetWidgetID() == fGroupPanelID ? owner : list->FindWidget(fGroupPanelID);
}

void CSelectableDialogSwitcher::UpdateTitleTextString(int32 row)
{
    const InterfacePtr<ITextControlData> title{FindDescendant(this, fTitleTextID)};
    if (!title)
        return;

    LXString name = SelectionWidgetGetString(row);
    name.Translate();
    title->SetString(AdjustedForUserLanguage(name), /*invalidate=*/true, /*notify=*/false, /*asApplied=*/true);
}

void CSelectableDialogSwitcher::SelectionWidgetAddString(const LXString& name, int32 index, bool16 invalidate,
                                                         bool16 notify)
{
    if (InterfacePtr<IStringListBoxControlData> rows{FindSelectionWidget()})
        rows->Add(name, index, invalidate, notify);
}

void CSelectableDialogSwitcher::SelectionWidgetClear(bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IStringListBoxControlData> rows{FindSelectionWidget()})
        rows->Clear(invalidate, notify);
}

LXString CSelectableDialogSwitcher::SelectionWidgetGetString(int32 row) const
{
    const InterfacePtr<IStringListBoxControlData> rows{FindSelectionWidget()};
    return rows ? (*rows)[row] : kNullString;
}

int32 CSelectableDialogSwitcher::SelectionWidgetLength() const
{
    const InterfacePtr<IStringListBoxControlData> rows{FindSelectionWidget()};
    return rows ? rows->Length() : 0;
}

void CSelectableDialogSwitcher::SelectionWidgetRemoveString(int32 row, bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IStringListBoxControlData> rows{FindSelectionWidget()})
        rows->Remove(row, invalidate, notify);
}

void CSelectableDialogSwitcher::SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify)
{
    const InterfacePtr<IListBoxController> list{FindSelectionWidget()};
    if (!list)
        return;

    const int32 rowBefore = list->GetSelected();
    if (rowBefore != IListBoxController::kNoItem)
        list->Deselect(rowBefore, invalidate, notify);
    list->Select(row, invalidate, notify);
    ScrollToRow(list, row, rowBefore);
    list->SetMasterItem(row);
}
