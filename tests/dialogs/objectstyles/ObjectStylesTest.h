/*
 * Sets up a closed object styles dialog around one style and gives tests short ways to look into
 * its panel. Members are initialized in the order they are declared, and that order matters: the
 * style is added before a dialog is built by its name, and panel and switcher are bare pointers
 * taken from that dialog. Run then plays a test's steps on the running dialog.
 */
#pragma once

#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/dialogs/objectstyles/ObjectStylesDialog.h"
#include "standin/host/objectstyles/DialogParts.h"
#include "standin/host/objectstyles/ObjectStyles.h"
#include "tests/support/HostTest.h"

/// A test around the closed object styles dialog for the style "Frame", which has no categories.
struct ObjectStylesTest : HostTest {
    IControlView* Find(WidgetID id) const { return FindDescendant(panel, id); }
    IControlView* PanelOf(int32 which) const { return Find(StylePanelID(which)); }
    IControlView* Row(int32 which) const { return RowOfStylePanel(panel, which); }
    IControlView* Box(int32 which) const { return BoxOfStylePanel(panel, which); }
    static bool IsChecked(const IControlView* box) { return Peek<ITriStateControlData>(box)->IsSelected(); }

    /// The panels whose categories the style has.
    std::vector<int32> Enabled() const
    {
        std::vector<int32> panels;
        for (int32 each = 0; each <= kStrokeShadowStylePanel; ++each) {
            if (HasEnabledCategory(panel, InfoOf(each).categories))
                panels.push_back(each);
        }
        return panels;
    }
    bool IsChanged(int32 which) const
    {
        // Looks for the panel's last category alone, so the panel must have at least one.
        return Peek<IChangedCategoryList>(style)->Contains(InfoOf(which).categories.back());
    }

    /// Runs the dialog, and then ends it with the button.
    void Run(Step acts, WidgetID button = kCancelButtonWidgetID)
    {
        // The steps are queued before RunDialog starts. They capture acts and button by reference,
        // so they must run before this method returns.
        user.Then([&] {
            acts();
            user.Click(Find(button));
        });
        RunDialog(dialog);
    }

    ILXUnknown* style = ObjectStyles().AddStyle("Frame");
    InterfacePtr<IDialog> dialog = NewDialog(ObjectStylesPanel("Frame"));
    IControlView* panel = dialog->GetDialogPanel();
    ISelectableDialogSwitcher* switcher = Peek<ISelectableDialogSwitcher>(panel);
};
