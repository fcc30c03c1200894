#pragma once

#include "dialogs/selectable/CSelectableDialogSwitcher.h"
#include "platform/toolkit/tree/NodeID.h"

class IXPSelectablePanelHandler;

/// The switcher of the object styles dialog. The IXPPanelManager of its boss loads and owns the panels, and the
/// user picks them in trees: that of the categories, that of the extra categories, and that of each target's
/// effects. Name the category tree as the selection widget.
///
/// Every panel has a row. Selecting a category's panel also checks its box, unless the tree's
/// ISuppressAutoCheckFlag is set. That happens in the middle of a switch, while the dialog's subject is
/// silenced: the box's observer has to lift the silence to send kCategoryCheckBoxProtocol.
class GIZMOTRAY_EXPORT CObjStylesSelDlgSwitcher : public CSelectableDialogSwitcher {
public:
    using CSelectableDialogSwitcher::CSelectableDialogSwitcher;

    // Neither switches to a panel for which the manager has no view.
    void SwitchDialogPanel(int32 row, bool16 validateCurrent) override;
    void SwitchDialogPanelByID(const WidgetID& id) override;
    /// The current index stays with its panel.
    void AddDialogPanel(IControlView* panel, const LXString& name, int32 position, bool16 autoVisible) override;
    /// Loads nothing.
    IControlView* GetDialogPanel(const WidgetID& id) override;
    void LoadDialogPanels() override;

    void ReadWrite(ILXStream* stream, ImplementationID id) override;

protected:
    // The trees take their rows from the panel manager.
    void SelectionWidgetAddString(const LXString&, int32, bool16, bool16) override {}
    void SelectionWidgetClear(bool16 invalidate, bool16 notify) override;
    LXString SelectionWidgetGetString(int32 row) const override;
    int32 SelectionWidgetLength() const override { return LengthOf(fPanels); }
    void SelectionWidgetRemoveString(int32, bool16, bool16) override {}
    void SelectionWidgetSelect(int32 row, bool16 invalidate, bool16 notify) override;
    /// Also fills the drop-down list of targets.
    void RebuildIfNecessary() override;

    /// Selects the row of a category's panel, and answers its node; invalid when neither tree has one.
    virtual NodeID SelectionTreeViewWidgetSelect(int32 row, bool16 invalidate, bool16 notify);
    /// Makes the target of an effect's panel the current one, and answers the panel's node. Selects nothing.
    virtual NodeID SelectionXPTreeViewWidgetSelect(IXPSelectablePanelHandler* handler, int32 row,
                                                   bool16 invalidate, bool16 notify);

private:
    void CheckCategory(const IControlView* tree, const NodeID& node);
    IControlView* FindCurrentEffectsTree();
};
