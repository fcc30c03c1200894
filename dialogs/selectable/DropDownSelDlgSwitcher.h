#pragma once

#include "dialogs/selectable/CSelectableDialogSwitcher.h"

class IStringListControlData;

/// The switcher of a dialog whose panels are picked in a drop-down list. It goes with DropDownSelDlgObserver.
class GIZMOTRAY_EXPORT DropDownSelDlgSwitcher : public CSelectableDialogSwitcher {
public:
    using CSelectableDialogSwitcher::CSelectableDialogSwitcher;

protected:
    void ShowHideDialogPanel(int32 row, bool16 show) override;
    void SelectionWidgetAddString(const LXString& name, int32 index, bool16 invalidate, bool16 notify) override;
    void SelectionWidgetClear(bool16 invalidate, bool16 notify) override;
    LXString SelectionWidgetGetString(int32 row) const override;
    int32 SelectionWidgetLength() const override;
    void SelectionWidgetRemoveString(int32 row, bool16 invalidate, bool16 notify) override;
    void SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify) override;

private:
    InterfacePtr<IStringListControlData> QueryRows() const;
};
