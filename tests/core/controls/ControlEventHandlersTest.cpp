/*
 * Drives control event handlers with simulated clicks and keys and checks the text, state, beeps,
 * key focus and menus that result. Show builds a window with the control beside an edit box, puts
 * the handler on the control and keeps the panel in the fixture for later lookups. The dialog test
 * and the filter test build their own widgets. Where messages matter, a Listener is created ahead
 * of the input it has to hear, and what it took is compared with an exact list.
 */
#include "core/controls/ControlEventHandlers.h"

#include "core/controls/MenuPopupEventHandler.h"
#include "core/controls/ShortcutEditBoxEH.h"
#include "core/data/AssociatedWidgetAttributes.h"
#include "core/events/KeyFocusHandler.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "sample/dialogs/Dialogs.h"
#include "standin/host/Beep.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/PopupMenus.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/NodeManager.h"
#include "tests/support/HostTest.h"

namespace {

constexpr WidgetID kControlID{1};
constexpr WidgetID kFieldID{2};

class ControlHandlers : public HostTest {
protected:
    /// A control with that handler, beside an edit box.
    template <class Handler>
    IControlView* Show(ClassID boss, const LXString& text = kNullString)
    {
        // The frame makes the control 80 units wide, so {80, 0} in the menu test is its top right
        // corner. A second call replaces panel, and later lookups then search the new window.
        panel = ShowInWindow({.boss = kPanelBoss,
                              .frame = {0, 0, 200, 30},
                              .children = {{boss, kControlID, {10, 5, 90, 25}, text},
                                           {kEditBoxBoss, kFieldID, {100, 5, 190, 25}}}});
        IControlView* control = FindDescendant(panel, kControlID);
        Put<Handler>(control);
        return control;
    }

    static ITriStateControlData::TriState StateOf(const IControlView* control)
    {
        return Peek<ITriStateControlData>(control)->GetState();
    }

    IControlView* panel = nullptr;
};

// One key press and what must follow it. A row that leaves out beeps demands silence.
struct Stroke {
    VirtualKey key;
    Modifiers modifiers;
    const char* shown;
    int32 beeps = 0;
};

void ExpectStrokes(User& user, const IControlView* box, std::initializer_list<Stroke> strokes)
{
    for (const auto& [key, modifiers, shown, beeps] : strokes) {
        const int32 beepsBefore = BeepCount();
        user.Key(key, modifiers);
        EXPECT_EQ(TextOf(box).ToUTF8(), shown);
        EXPECT_EQ(BeepCount() - beepsBefore, beeps) << shown;
        EXPECT_EQ(Peek<IEditBoxAttributes>(box)->GetStartOfSelection(), TextOf(box).UTF16Length());
    }
}

TEST_F(ControlHandlers, ShortcutBoxNamesTheKeysThatItAllows)
{
    const IControlView* box = Show<ShortcutEditBoxEH>(kEditBoxBoss);
    user.Click(box);

    // The rows build on one another: a refused key must leave the text of the last accepted one.
    // Shift with Num 4 beeps and "Num 5" stays, while Shift pressed alone is silent.
    ExpectStrokes(user, box,
                  {{VirtualKeyOf(U'k'), kCommandModifier | kShiftModifier, "Ctrl+Shift+K"},
                   {kNumericPad5, kNoModifiers, "Num 5"},
                   {kNumericPad4, kShiftModifier, "Num 5", 1},
                   {kVirtualCapsLockKey, kNoModifiers, "Num 5", 1},
                   {kVirtualSpaceKey, kOptionModifier, "Num 5", 1},
                   {kVirtualShiftKey, kNoModifiers, "Num 5"},
                   {kVirtualSpaceKey, kCommandModifier | kOptionModifier, "Ctrl+Alt+Space"},
                   {kVirtualEscapeKey, kNoModifiers, "Esc"}});
}

TEST_F(ControlHandlers, EscapeInAShortcutBoxIsItsTextAndElsewhereCancelsTheDialog)
{
    const auto dialog = NewDialog({.boss = kDialogPanelBoss,
                                   .frame = {0, 0, 300, 30},
                                   .children = {{kShortcutBoxBoss, kControlID, {10, 5, 90, 25}},
                                                {kEditBoxBoss, kFieldID, {100, 5, 190, 25}},
                                                CancelButton({200, 3})}});
    dialog->Open();
    const IControlView* box = InFrontDialog(kControlID);
    Listener changes{box, ITextControlData::kIID};
    user.Click(box);
    // Two presses, yet one message is expected, because the second finds "Esc" already there.
    user.Key(kVirtualEscapeKey);
    user.Key(kVirtualEscapeKey);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(TextOf(box), "Esc");
    EXPECT_THAT(changes.Take(), ElementsAre(kTextChangedMsg));

    user.Click(InFrontDialog(kFieldID));
    user.Key(kVirtualEscapeKey);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ControlHandlers, ShortcutBoxThatEndsWithKeyFocusLeavesNoFilter)
{
    auto box = Build({kShortcutBoxBoss});
    RequestKeyFocusFor(box);
    ASSERT_EQ(The<NodeManager>().FilterCount(), 1);
    // Drops the test's reference while the box still has the key focus, so the filter has to go
    // without an orderly loss of focus first.
    box = nullptr;
    EXPECT_EQ(The<NodeManager>().FilterCount(), 0);
}

TEST_F(ControlHandlers, StyleShortcutBoxTakesOnlyTheNumericPad)
{
    const IControlView* box = Show<StyleShortcutEditBoxEH>(kEditBoxBoss);
    user.Click(box);
    // The modifier counts as well as the key: Num 1 with kCommandModifier is taken, but Num 2 with
    // Option, or with Control and Shift, beeps. Escape leaves the entry alone without a beep, and
    // Delete empties it.
    ExpectStrokes(user, box,
                  {{kNumericPad1, kCommandModifier, "Ctrl+Num 1"},
                   {VirtualKeyOf(U'k'), kCommandModifier, "Ctrl+Num 1", 1},
                   {kNumericPad2, kOptionModifier, "Ctrl+Num 1", 1},
                   {kNumericPad2, kControlModifier | kShiftModifier, "Ctrl+Num 1", 1},
                   {kVirtualEscapeKey, kNoModifiers, "Ctrl+Num 1"},
                   {kVirtualDeleteKey, kNoModifiers, ""}});

    // Created after the strokes, so the one message it hears comes from leaving the box with Tab.
    Listener entries{box, ITextControlData::kIID};
    user.Key(kVirtualTabKey);
    EXPECT_TRUE(HasKeyFocus(FindDescendant(panel, kFieldID)));
    EXPECT_THAT(entries.Take(), ElementsAre(kTextChangedMsg));
}

TEST_F(ControlHandlers, MenuButtonIsHilitedWhileItsMenuShowsBesideIt)
{
    IControlView* button = Show<MenuPopupEventHandler>(kPushButtonBoss, "Options");
    PopupMenus& menus = The<PopupMenus>();
    // Runs while the menu is up. The hilite has to be checked here, as it is gone again when Press
    // returns.
    menus.whileOpen = [&] { EXPECT_TRUE(button->IsHilited()); };

    user.Press(button);
    EXPECT_FALSE(button->IsHilited());
    user.Release();
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0].name, "Options");
    EXPECT_EQ(LXPoint{menus.shown[0].anchor}, button->ViewToGlobal(LXPoint{80, 0}));

    user.Press(button, kNoModifiers, /*clickCount=*/3);
    user.Release();
    EXPECT_EQ(menus.shown.size(), 1u);

    RequestKeyFocusFor(button);
    // Replaces the first callback before the space key opens the menu. Removing the button here
    // makes the handler finish with its widget already detached; button is not used after this.
    menus.whileOpen = [&] {
        EXPECT_FALSE(IsSpaceKeyPressed());
        Peek<IPanelControlData>(panel)->RemoveWidget(button);
    };
    user.Key(kVirtualSpaceKey);
    EXPECT_EQ(menus.shown.size(), 2u);
}

TEST_F(ControlHandlers, EyeTogglesOnEveryClick)
{
    const IControlView* eye = Show<EyeballCheckboxEventHandler>(kCheckBoxBoss);
    Listener changes{eye, ITriStateControlData::kIID};
    // The second and third click toggle too, so three clicks end selected with resource 263, and
    // the fourth turns the eye off with resource 0.
    user.MultiClick(eye, 3);
    EXPECT_THAT(changes.Take(), ElementsAre(kSelectedMsg, kUnselectedMsg, kSelectedMsg));
    EXPECT_EQ(eye->GetRsrcID(), 263u);
    user.Click(eye);
    EXPECT_EQ(eye->GetRsrcID(), 0u);
}

TEST_F(ControlHandlers, CommandClickMakesOnlyARadioButtonThatIsOffMixed)
{
    const IControlView* radio = Show<ASRadioTriStateControlEventHandler>(kRadioButtonBoss);
    user.Click(radio, kCommandModifier);
    EXPECT_EQ(StateOf(radio), ITriStateControlData::kMixed);
    user.Click(radio, kCommandModifier);
    EXPECT_EQ(StateOf(radio), ITriStateControlData::kSelected);
}

TEST_F(ControlHandlers, ClicksReachTheAssociatedWidget)
{
    const IControlView* checkBox = Show<KSNoKeyFocusTriStateEH>(kCheckBoxBoss);
    Put<AssociatedWidgetAttributes>(checkBox)->SetAssociatedWidgetID(kFieldID);
    user.Click(checkBox);
    EXPECT_EQ(KeyFocusHolder(), nullptr);
    // The Option click moves the focus without toggling: the first click selected the box, and it
    // is still selected afterwards.
    user.Click(checkBox, kOptionModifier);
    EXPECT_TRUE(HasKeyFocus(FindDescendant(panel, kFieldID)));
    EXPECT_EQ(StateOf(checkBox), ITriStateControlData::kSelected);

    // This second Show opens a new window, so the field looked up below is not the one that got
    // the focus above.
    const IControlView* icon = Show<IconEH>(kLabelBoss);
    Peek<IAssociatedWidgetAttributes>(icon)->SetAssociatedWidgetID(kFieldID);
    user.Click(icon);
    EXPECT_TRUE(HasKeyFocus(FindDescendant(panel, kFieldID)));
}

TEST_F(ControlHandlers, ImportedTypeIconLeavesItsClicksToTheRow)
{
    const IControlView* icon = Show<StyleImportedTypeIconEH>(kStaticTextBoss);
    // Lets the panel play the row: with tri-state data and an eye handler of its own, it toggles
    // once for each click on the icon.
    Put<TriStateData>(panel);
    Put<EyeballCheckboxEventHandler>(panel);
    Listener row{panel, ITriStateControlData::kIID};
    user.MultiClick(icon, 2);
    EXPECT_THAT(row.Take(), ElementsAre(kSelectedMsg, kUnselectedMsg));
}

} // namespace
