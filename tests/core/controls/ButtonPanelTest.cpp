/*
 * Tests how the arrow keys move the focus mark through a panel of buttons, and when the panel
 * takes the key focus at all. Show builds six buttons, Walk presses keys and gathers the titles of
 * the marked buttons, and the tests compare that path with the expected digits. Some tests put
 * another event handler on the panel, to try its focus rules or to call its methods directly.
 */
#include "core/controls/GroupButtonPanelEH.h"
#include "core/events/KeyFocusHandler.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "sample/dialogs/Dialogs.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/controls/ButtonGroups.h"
#include "tests/support/HostTest.h"

namespace {

constexpr VirtualKey kLeft = kVirtualLeftArrowKey;
constexpr VirtualKey kRight = kVirtualRightArrowKey;
constexpr VirtualKey kUp = kVirtualUpArrowKey;
constexpr VirtualKey kDown = kVirtualDownArrowKey;

struct OpenPanelEH : GroupButtonPanelEH {
    using GroupButtonPanelEH::AcquireKeyBoardFocus;
    using GroupButtonPanelEH::CountRowsAndColumns;
    using GroupButtonPanelEH::GroupButtonPanelEH;
    using GroupButtonPanelEH::ReleaseKeyBoardFocus;
};

class GroupButtonPanel : public HostTest {
protected:
    void Show(int32 columns)
    {
        // Each title is the button's index, so a path reads as indices. Three columns give the
        // rows 0 1 2 and 3 4 5.
        panel =
            ShowInWindow(ButtonPanel(WidgetID{1}, {0, 0, 180, 60}, columns, {"0", "1", "2", "3", "4", "5"}));
    }

    IControlView* Button(int32 index) const { return Peek<IPanelControlData>(panel)->GetWidget(index); }
    bool Focus() const { return MakeKeyFocusTarget(Peek<IEventHandler>(panel)) && HasKeyFocus(panel); }

    /// The titles of the buttons that show the mark.
    std::string Marked() const
    {
        std::string titles;
        for (const auto& button : ChildrenOf(panel)) {
            if (As<FocusMark>(button)->GetCenter())
                titles += TextOf(button).ToUTF8();
        }
        return titles;
    }

    std::string Walk(std::initializer_list<VirtualKey> keys)
    {
        std::string path;
        for (VirtualKey key : keys) {
            user.Key(key);
            // A key that leaves no mark adds nothing, and two marks would add two digits, so
            // either shows in the path.
            path += Marked();
        }
        return path;
    }

    IControlView* panel = nullptr;
};

TEST_F(GroupButtonPanel, ArrowsWrapAndPassOverButtonsThatCannotBeUsed)
{
    Show(3);
    ASSERT_TRUE(Focus());
    EXPECT_EQ(As<FocusMark>(Button(0))->GetCenter(), LXPoint(29, 14));
    // Left from 0 wraps to 5, and right returns to 0 and goes on to 1. Up from 1 wraps to 4 in the
    // same column, and down wraps back to 1.
    EXPECT_EQ(Walk({kLeft, kRight, kRight, kUp, kDown, kDown, kUp, kLeft}), "50141410");

    Button(1)->Disable();
    Button(5)->Hide();
    // Right from 0 passes over 1 to 2. Down finds 5 hidden and comes round to 2 again, left passes
    // over 1 to 0, and left once more wraps past 5 to 4.
    EXPECT_EQ(Walk({kRight, kDown, kLeft, kLeft}), "2204");
    EXPECT_EQ(Peek<IFocusIndex>(panel)->Get(), 4);

    user.Key(kVirtualReturnKey);
    EXPECT_TRUE(Peek<ITriStateControlData>(Button(4))->IsSelected());
    ClearKeyFocusIfHeldBy(Peek<IEventHandler>(panel));
    EXPECT_EQ(Marked(), "");
}

TEST_F(GroupButtonPanel, InOneRowUpAndDownGoSideways)
{
    Show(6);
    ASSERT_TRUE(Focus());
    // Down acts as right and up as left, which wraps from 0 to 5.
    EXPECT_EQ(Walk({kDown, kUp, kUp}), "105");
}

TEST_F(GroupButtonPanel, ClusterAndVariantTakeFocusOnlyAtAButtonThatIsOn)
{
    for (const bool isCluster : {true, false}) {
        Show(3);
        if (isCluster)
            Put<ClusterSelection>(panel);
        else
            Put<GroupASSButtonFocusPanelEH>(panel);
        EXPECT_FALSE(Focus());

        user.Click(Button(4));
        EXPECT_TRUE(Focus());
        EXPECT_EQ(Marked(), "4");
        EXPECT_EQ(Walk({kUp}), "1");

        // The mark is at 1 by now, but 4 is the button that is on, and that one decides.
        Button(4)->Disable();
        EXPECT_FALSE(Peek<IEventHandler>(panel)->WantsTabKeyFocus());
    }
}

TEST_F(GroupButtonPanel, InADialogReturnPressesTheDefaultButton)
{
    const auto dialog =
        NewDialog({.boss = kDialogPanelBoss,
                   .frame = {0, 0, 280, 30},
                   .children = {ButtonPanel(WidgetID{1}, {0, 0, 180, 30}, 2, {"0", "1"}), OKButton({185, 3})}});
    dialog->Open();
    panel = InFrontDialog(WidgetID{1});
    Listener marked{Button(0), ITriStateControlData::kIID};
    Listener ok{InFrontDialog(kOKButtonWidgetID), IBooleanControlData::kIID};
    ASSERT_TRUE(Focus());
    ASSERT_EQ(Marked(), "0");

    user.Key(kVirtualReturnKey);
    // The marked button hears nothing, whereas outside a dialog Return selects it.
    EXPECT_THAT(marked.Take(), IsEmpty());
    EXPECT_THAT(ok.Take(), testing::Contains(kSelectedMsg));
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(GroupButtonPanel, AcquiringKeyFocusMovesTheMarkOffAButtonThatCannotBeUsed)
{
    Show(3);
    auto* handler = Put<OpenPanelEH>(panel);
    handler->AcquireKeyBoardFocus();
    EXPECT_TRUE(HasKeyFocus(panel));
    handler->AcquireKeyBoardFocus();
    EXPECT_EQ(Marked(), "0");

    Button(0)->Hide();
    handler->AcquireKeyBoardFocus();
    EXPECT_EQ(Marked(), "1");

    // With 0 hidden, left from 1 wraps to 5, the last button, which has none after it to take the
    // mark.
    ASSERT_EQ(Walk({kLeft}), "5");
    Button(5)->Disable();
    handler->AcquireKeyBoardFocus();
    EXPECT_EQ(Marked(), "4") << "from the last button it goes back";

    handler->ReleaseKeyBoardFocus();
    EXPECT_FALSE(HasKeyFocus(panel));
    EXPECT_EQ(Marked(), "");
}

TEST_F(GroupButtonPanel, IsCountedOnlyOnceItHasButtons)
{
    Show(3);
    const auto buttons = ChildrenOf(panel);
    auto* handler = Put<OpenPanelEH>(panel);
    Peek<IPanelControlData>(panel)->ReleaseAll();
    // Counting an empty panel must settle nothing, for the walk below needs the two rows of the
    // refilled one.
    handler->CountRowsAndColumns();
    EXPECT_FALSE(Focus());

    for (const auto& button : buttons)
        Peek<IPanelControlData>(panel)->AddWidget(button);
    ASSERT_TRUE(Focus());
    EXPECT_EQ(Walk({kDown, kDown}), "30");
}

TEST_F(GroupButtonPanel, MarkedButtonMayBeRemoved)
{
    Show(3);
    ASSERT_TRUE(Focus());
    Peek<IPanelControlData>(panel)->RemoveWidget(Button(0));
    // Return is pressed while the button that had the mark is gone; the arrows then go on to 1 and
    // 2.
    user.Key(kVirtualReturnKey);
    EXPECT_EQ(Walk({kRight, kRight}), "12");
}

} // namespace
