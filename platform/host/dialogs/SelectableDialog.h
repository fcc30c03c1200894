#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

class IControlView;
class IPanelControlData;

// The buttons of a dialog whose panels are picked in a drop-down list.
inline constexpr WidgetID kNextPanelButtonWidgetID{0x605};
inline constexpr WidgetID kPreviousPanelButtonWidgetID{0x606};

/// Loads and switches the panels of a selectable dialog. It stands on the boss of the dialog's panel.
/// A row is one of the selection widget, in which the user picks the panel to show.
class ISelectableDialogSwitcher : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62C};

    static constexpr int32 kNoRow = -1;
    // What SwitchDialogPanel takes for the neighbours of the current row.
    static constexpr int32 kNextRow = -1;
    static constexpr int32 kPreviousRow = -2;
    /// Where AddDialogPanel appends.
    static constexpr int32 kLastPosition = -1;

    /// A row past either end wraps around. With validateCurrent, a panel that rejects a field stays.
    virtual void SwitchDialogPanel(int32 row, bool16 validateCurrent) = 0;
    /// Validates nothing, and gives the panel a row if it has none. The first such switch in each run of the
    /// dialog has every panel initialised anew when it next shows.
    virtual void SwitchDialogPanelByID(const WidgetID& panel) = 0;
    /// The group panel takes the panel, hidden. The current panel stays current, though its row may move.
    virtual void AddDialogPanel(IControlView* panel, const LXString& name, int32 position, bool16 inList) = 0;
    /// Loads the panels if need be. Null when there is no such panel.
    virtual IControlView* GetDialogPanel(const WidgetID& panel) = 0;
    /// The service is that under which the creators of the panels are registered.
    virtual void SetDialogServiceID(ServiceID service, const WidgetID& groupPanel,
                                    const WidgetID& selectionWidget, const WidgetID& titleText) = 0;
    virtual ServiceID GetDialogServiceID() const = 0;
    virtual WidgetID GetGroupPanelWidgetID() const = 0;
    virtual WidgetID GetSelectionListWidgetID() const = 0;
    virtual WidgetID GetTitleTextWidgetID() const = 0;
    /// The list that holds the panels: the group panel's or, without one, the dialog's own.
    virtual InterfacePtr<IPanelControlData> QueryGroupPanelControlData() = 0;
    /// Makes the panels, unless that has been done.
    virtual void LoadDialogPanels() = 0;
    /// Gives a panel the last row, or takes its row away. The current panel first gives way to the first;
    /// when it cannot, no panel is current afterwards.
    virtual void ShowDialogPanel(const WidgetID& panel, bool16 show) = 0;
    /// Takes away the rows that were given on demand, except the first row.
    virtual void HideNonAutoShownPanels() = 0;
    /// The row of the panel that shows, or kNoRow.
    virtual int32 GetCurrentPanelIndex() const = 0;
    /// For kNoRow, the first panel that has no row. kInvalidWidgetID when there is no such panel.
    virtual WidgetID GetPanelWidgetID(int32 row) const = 0;
    /// Whether the group panel and the window follow the height of the panel that shows.
    virtual bool16 GetAutoResizable() const = 0;
    virtual void SetAutoResizable(bool16 resizable) = 0;
    /// When it is the current panel, none is current afterwards.
    virtual void RemoveDialogPanel(IControlView* panel) = 0;
    /// The panel's row, or kNoRow.
    virtual int32 GetDialogPanelIndex(const WidgetID& panel) const = 0;
    /// Counts the panels without a row too.
    virtual int32 GetNumDialogPanels() const = 0;
    /// Lets go of all panels, and leaves the rows of the selection widget as they are.
    virtual void UnloadDialogPanels() = 0;
    virtual bool16 SetKeyFocusToSelectionList() = 0;
};
