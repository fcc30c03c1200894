#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

class IControlView;
class IPanelControlData;

/// Loads and switches the panels of a selectable dialog. It stands on the boss of the dialog's panel.
/// A row is one of the selection widget, in which the user picks the panel to show.
class ISelectableDialogSwitcher : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62C};

    virtual void SwitchDialogPanel(int32 row, bool16 validateCurrent) = 0;
    virtual void SwitchDialogPanelByID(const WidgetID& panel) = 0;
    virtual void AddDialogPanel(IControlView* panel, const LXString& name, int32 position, bool16 inList) = 0;
    virtual IControlView* GetDialogPanel(const WidgetID& panel) = 0;
    virtual void SetDialogServiceID(ServiceID service, const WidgetID& groupPanel,
                                    const WidgetID& selectionWidget, const WidgetID& titleText) = 0;
    virtual ServiceID GetDialogServiceID() = 0;
    virtual WidgetID GetGroupPanelWidgetID() = 0;
    virtual WidgetID GetSelectionListWidgetID() = 0;
    virtual WidgetID GetTitleTextWidgetID() = 0;
    virtual InterfacePtr<IPanelControlData> QueryGroupPanelControlData() = 0;
    virtual void LoadDialogPanels() = 0;
    /// Gives a panel a row, or takes its row away.
    virtual void ShowDialogPanel(const WidgetID& panel, bool16 show) = 0;
    virtual void HideNonAutoShownPanels() = 0;
    virtual int32 GetCurrentPanelIndex() const = 0;
    virtual WidgetID GetPanelWidgetID(int32 row) const = 0;
    virtual bool16 GetAutoResizable() const = 0;
    virtual void SetAutoResizable(bool16 resizable) = 0;
    virtual void RemoveDialogPanel(IControlView* panel) = 0;
    virtual int32 GetDialogPanelIndex(const WidgetID& panel) const = 0;
    virtual int32 GetNumDialogPanels() const = 0;
    virtual void UnloadDialogPanels() = 0;
    virtual bool16 SetKeyFocusToSelectionList() = 0;
};
