#pragma once

#include "core/plugin/Export.h"
#include "platform/host/R8Vector.h"
#include "platform/host/dialogs/SelectableDialog.h"

class ILXStream;
class IPanelCreator;

/// What a switcher knows of one panel.
struct DialogPanelEntry {
    WidgetID panelID;
    /// The panel's row in the selection widget.
    int32 listIndex = ISelectableDialogSwitcher::kNoRow;
    bool16 inList = false;
    /// Whether the panel keeps its row when the dialog closes.
    bool16 autoVisible = false;
};

/// Shows one of a dialog's panels at a time, as the user picks them in a list box of their names.
///
/// Put it on the boss of the dialog's panel, beside a CSelectableDialogController, a CSelectableDialogObserver
/// and, if the order of the panels matters, a CDialogCreator. Name the service and the widgets with
/// SetDialogServiceID, and call SwitchDialogPanelByID each time the dialog opens.
///
/// The panels are made on first need, by the panel creators registered under the service, and belong to the
/// group panel. A panel's controller is initialised when the panel is first shown. For another kind of
/// selection widget than a list box, override the SelectionWidget hooks.
class GIZMOTRAY_EXPORT CSelectableDialogSwitcher : public CLXUnknown<ISelectableDialogSwitcher> {
public:
    /// The service starts as the class of the boss.
    explicit CSelectableDialogSwitcher(ILXUnknown* boss);

    void SwitchDialogPanel(int32 row, bool16 validateCurrent) override;
    void SwitchDialogPanelByID(const WidgetID& id) override;
    void AddDialogPanel(IControlView* panel, const LXString& name, int32 position, bool16 inList) override;
    IControlView* GetDialogPanel(const WidgetID& id) override;
    void SetDialogServiceID(ServiceID service, const WidgetID& groupPanel, const WidgetID& selectionWidget,
                            const WidgetID& titleText) override;
    ServiceID GetDialogServiceID() const override { return fDialogServiceID; }
    WidgetID GetGroupPanelWidgetID() const override { return fGroupPanelID; }
    WidgetID GetSelectionListWidgetID() const override { return fSelectionWidgetID; }
    WidgetID GetTitleTextWidgetID() const override { return fTitleTextID; }
    InterfacePtr<IPanelControlData> QueryGroupPanelControlData() override;
    void LoadDialogPanels() override;
    void ShowDialogPanel(const WidgetID& id, bool16 show) override;
    void HideNonAutoShownPanels() override;
    int32 GetCurrentPanelIndex() const override { return fCurrentPanelIndex; }
    WidgetID GetPanelWidgetID(int32 row) const override;
    bool16 GetAutoResizable() const override { return fAutoResizable; }
    void SetAutoResizable(bool16 resizable) override { SetPersistent(fAutoResizable, resizable); }
    void RemoveDialogPanel(IControlView* panel) override;
    int32 GetDialogPanelIndex(const WidgetID& id) const override;
    int32 GetNumDialogPanels() const override { return LengthOf(fPanels); }
    void UnloadDialogPanels() override;
    bool16 SetKeyFocusToSelectionList() override;
    virtual ~CSelectableDialogSwitcher() = default;

    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// Called for the panel that is left, then for the one that is entered. Showing also sets the title and,
    /// in an auto-resizable dialog, the heights.
    virtual void ShowHideDialogPanel(int32 row, bool16 show);

    // The rows of the selection widget. Without that widget there are none, and nothing happens.
    /// The index may be kAppendRow.
    virtual void SelectionWidgetAddString(const LXString& name, int32 index, bool16 invalidate, bool16 notify);
    virtual void SelectionWidgetClear(bool16 invalidate, bool16 notify);
    virtual LXString SelectionWidgetGetString(int32 row) const;
    virtual int32 SelectionWidgetLength() const;
    virtual void SelectionWidgetRemoveString(int32 row, bool16 invalidate, bool16 notify);
    virtual void SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify);

private:
    /// Initialises the controller of the current panel, unless it has been.
    virtual void InitializePanel();

protected:
    /// Called before each switch: refills a selection widget that has lost its rows.
    virtual void RebuildIfNecessary();
    virtual void UpdateTitleTextString(int32 row);
    /// The row of the entry at a position of the table, which must be one.
    virtual int32 GetPanelIndexInDialog(const int32& tablePosition) const;
    /// True for a row that no panel has.
    virtual bool16 GetPanelAutoVisible(const int32& row) const;
    /// Moves a new panel before the first row whose panel's class comes later in the order, or not at all.
    /// Leaves the position alone when there is no such row, or the order lacks the new panel's class.
    virtual void GetAdjustedPanelPosition(IControlView* panel, const R8Vector<ClassID>& order, int32& position);
    virtual void ReadWriteDialogPanel(ILXStream* stream, R8Vector<DialogPanelEntry>& panels);

    static constexpr int32 kAppendRow = -2;

    void LoadIfNecessary();
    /// Moves down by one the entries, and the current index, from that row on.
    void MakeRoomForRow(int32 row);
    // Each answers null when there is none.
    IControlView* FindSelectionWidget() const;
    IControlView* FindPanelOfRow(int32 row);

    // The steps of ShowHideDialogPanel.
    void HidePanel(IControlView* panel);
    /// In an auto-resizable dialog, gives the group panel and the window the height that the panel needs.
    /// The companion, which may be null, is to end where the group panel does.
    void FitToPanel(const IControlView* panel, IControlView* companion);

    int32 fCurrentPanelIndex = kNoRow;
    bool16 fPanelsLoaded = false;
    /// In the order of adding. The entries that have rows use each row once.
    R8Vector<DialogPanelEntry> fPanels;

private:
    bool CurrentPanelIsValid();
    void MakeCurrent(int32 requestedRow);
    void MarkControllersUninitialized();

    void CreatePanels();
    R8Vector<ClassID> ReadPanelOrder();
    void DropBlankRow();
    void AddPanelOf(IPanelCreator* creator, const R8Vector<ClassID>& order);

    void GiveRow(const WidgetID& id);
    void TakeRowAway(const WidgetID& id);
    /// Moves up by one the entries, and the current index, that lie beyond the row.
    void CloseGapAt(int32 row);
    /// After the row's panel has gone: closes the gap, and keeps the selection and the group panel in step.
    void CloseRemovedRow(int32 row);

    /// The first entry with the ID, or null. It is good until the table changes.
    DialogPanelEntry* FindEntry(const WidgetID& id);
    const DialogPanelEntry* FindEntryOfRow(int32 row) const;
    IControlView* FindPanel(const WidgetID& id);
    /// The group panel of an auto-resizable dialog, which is hidden between two panels; else null.
    IControlView* FindResizingGroup();
    void RevealGroupPanel();

    bool16 fSwitching = false;
    ServiceID fDialogServiceID;
    WidgetID fGroupPanelID = kUnnamedWidgetID;
    WidgetID fSelectionWidgetID = kUnnamedWidgetID;
    WidgetID fTitleTextID = kUnnamedWidgetID;
    bool16 fControllersReset = false;
    bool16 fAutoResizable = false;
};
