/*
 * Shows a panel of controls and works each by mouse or keys, checking the state it ends in.
 * Widgets are looked up by ID within the panel, and keys go to whatever has the focus, so a
 * control is clicked or given the focus before anything is typed. The button check at the end
 * depends on one button being disabled first.
 */
#include "core/events/KeyFocusHandler.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "sample/controls/Proxy.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/Bosses.h"

using namespace standin;

namespace sample {

namespace {

// These need to be unique just within this panel, since lookups start from it.
constexpr WidgetID kFruitID{1};
constexpr WidgetID kPaperID{2};
constexpr WidgetID kShortcutID{3};
constexpr WidgetID kProxyID{4};
constexpr WidgetID kButtonsID{5};

Widget ControlsPanel()
{
    return {.boss = kPanelBoss,
            .frame = {0, 0, 244, 166},
            .children = {
                Label({12, 12, 86, 34}, "Fruit:", kCompoundEditWidgetID),
                ComboBox(kFruitID, {90, 12, 230, 34}, {"apple", "apricot", "banana"}),
                Label({12, 42, 86, 64}, "Paper:", kPaperID),
                DropDown(kPaperID, {90, 42, 230, 64}, {"A4", "Legal", "Letter"}),
                Label({12, 72, 86, 94}, "Shortcut:", kShortcutID),
                {kShortcutBoxBoss, kShortcutID, {90, 72, 230, 94}},
                {kProxyBoss, kProxyID, {12, 110, 48, 146}},
                ButtonPanel(kButtonsID, {90, 104, 231, 156}, 3, {"A", "B", "C", "D", "E", "F"}),
            }};
}

} // namespace

void PlayControlsBesideFields(Stage& stage)
{
    User& user = stage.user;
    const IControlView* panel = ShowInWindow(ControlsPanel(), "Controls", {360, 100});

    // The text is in the edit box inside the combo box, so that is what gets clicked and read, not
    // the widget with kFruitID.
    const IControlView* fruit = FindDescendant(panel, kCompoundEditWidgetID);
    user.Click(fruit);
    // Three letters are needed: "ap" would fit apple as well as apricot.
    user.Type("apr");
    Require(TextOf(fruit) == "apricot", "a combo box completes what is typed");

    const InterfacePtr<IDropDownListController> paper{FindDescendant(panel, kPaperID)};
    user.Click(paper);
    // The third letter tells Letter, at index 2, from Legal, and the case of the typed text does
    // not matter.
    user.Type("let");
    Require(paper->GetSelected() == 2, "a drop-down list follows what is typed");

    const IControlView* shortcut = FindDescendant(panel, kShortcutID);
    user.Click(shortcut);
    user.Key(kVirtualEscapeKey, kShiftModifier);
    Require(TextOf(shortcut) == "Shift+Esc", "a shortcut box names the key pressed");

    auto* item = As<ProxyData>(FindDescendant(panel, kProxyID));
    // Set before the click. The point (18, 8) is straight above the centre of the 36 by 36 proxy,
    // where the top right corner stands after a turn of 45 degrees.
    item->angle = 45;
    user.Click({item, {18, 8}});
    Require(item->position == IReferencePointData::kTopRight, "the proxy turns with its item");

    const InterfacePtr<IPanelControlData> buttons{FindDescendant(panel, kButtonsID)};
    // Button B, at index 1, lies between A and C in the first row of three.
    buttons->GetWidget(1)->Disable();
    // None of the buttons has been clicked, so the panel is given the focus directly for the keys
    // that follow.
    MakeKeyFocusTarget(Peek<IEventHandler>(buttons));
    // The right arrow passes over B to C, and Return selects it. C must still be selected after
    // the down arrow has moved on.
    for (const VirtualKey key : {kVirtualRightArrowKey, kVirtualReturnKey, kVirtualDownArrowKey})
        user.Key(key);
    Require(Peek<ITriStateControlData>(buttons->GetWidget(2))->IsSelected(),
            "the mark skips a disabled button");
}

} // namespace sample
