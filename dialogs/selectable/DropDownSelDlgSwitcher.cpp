#include "dialogs/selectable/DropDownSelDlgSwitcher.h"

#include "platform/host/dialogs/DialogController.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/IControlView.h"

void DropDownSelDlgSwitcher::ShowHideDialogPanel(int32 row, bool16 show)
{
    const auto panel = Hold(FindPanelOfRow(row));
    if (!panel)
        return;
    if (!show)
        return HidePanel(panel);

    FitToPanel(panel, FindSelectionWidget());
    panel->Show();
    UpdateTitleTextString(row);
}

void DropDownSelDlgSwitcher::SelectionWidgetAddString(const LXString& name, int32 index, bool16 invalidate,
                                                      bool16 notify)
{
    if (const auto rows = QueryRows())
        rows->AddString(name, index, invalidate, notify);
}

void DropDownSelDlgSwitcher::SelectionWidgetClear(bool16 invalidate, bool16 notify)
{
    if (const auto rows = QueryRows())
        rows->Clear(invalidate, notify);
}

LXString DropDownSelDlgSwitcher::SelectionWidgetGetString(int32 row) const
{
    const auto rows = QueryRows();
    return rows ? rows->GetString(row) : kNullString;
}

int32 DropDownSelDlgSwitcher::SelectionWidgetLength() const
{
    const auto rows = QueryRows();
    return rows ? rows->Length() : 0;
}

void DropDownSelDlgSwitcher::SelectionWidgetRemoveString(int32 row, bool16 invalidate, bool16 notify)
{
    if (const auto rows = QueryRows())
        rows->RemoveString(row, invalidate, notify);
}

void DropDownSelDlgSwitcher::SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IDropDownListController> dropDown{FindSelectionWidget()})
        dropDown->Select(row, invalidate, notify);
}

InterfacePtr<IStringListControlData> DropDownSelDlgSwitcher::QueryRows() const
{
    const InterfacePtr<IDialogController> controller{this};
    return controller ? controller->QueryListControlDataInterface(GetSelectionListWidgetID()) : nullptr;
}
