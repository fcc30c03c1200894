/*
 * Types into a combo box and a drop-down list that hold the same fruit, and checks which entry is
 * selected, how the text is completed, where the caret stands and who is told. In the combo box
 * the text before the caret is what was typed and the rest is completion; the drop-down list is
 * judged by its selected row.
 */
#include "core/events/KeyFocusHandler.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "standin/host/KeyFocusManager.h"
#include "tests/support/HostTest.h"

namespace {

constexpr WidgetID kComboID{1};
constexpr WidgetID kListID{2};

/// Notes each switch of its flag, and where it stands when the selection is announced.
struct Owner : CLXUnknown<ITypeAheadOwner> {
    using CLXUnknown::CLXUnknown;

    // Writes "+" for on and "-" for off. The listeners of the owner test add "!" to the same log,
    // which shows the order.
    void SetFollowsSelection(bool16 follow) override { log += follow ? "+" : "-"; }

    std::string log;
};

class TypeAhead : public HostTest {
protected:
    using Shown = std::pair<std::string, int32>;

    Shown TextAndCaret() const
    {
        return {TextOf(box).ToUTF8(), Peek<IEditBoxAttributes>(box)->GetStartOfSelection()};
    }
    static int32 SelectionOf(const IControlView* widget)
    {
        return Peek<IDropDownListController>(widget)->GetSelected();
    }

    // Declared first, as the initialisers below depend on one another: panel reads fruit, combo
    // and list are found in panel, and box in combo.
    const std::vector<LXString> fruit{"apple", "apricot", "banana"};
    IControlView* panel = ShowInWindow(
        {.boss = kPanelBoss,
         .frame = {0, 0, 200, 60},
         .children = {ComboBox(kComboID, {0, 0, 200, 24}, fruit), DropDown(kListID, {0, 30, 200, 54}, fruit)}});
    IControlView* combo = FindDescendant(panel, kComboID);
    IControlView* box = FindDescendant(combo, kCompoundEditWidgetID);
    IControlView* list = FindDescendant(panel, kListID);
};

TEST_F(TypeAhead, ComboBoxCompletesTheTextBeforeTheCaret)
{
    user.Click(box);
    user.Type("apr");
    EXPECT_EQ(TextAndCaret(), Shown("apricot", 3));
    // No entry starts with "aprx", so this key changes nothing. Backspace then leaves "ap", whose
    // first match is "apple".
    user.Type("x");
    EXPECT_EQ(TextAndCaret(), Shown("apricot", 3));
    user.Key(kVirtualBackspaceKey);
    EXPECT_EQ(TextAndCaret(), Shown("apple", 2));
    EXPECT_TRUE(As<KSEditBoxEventHandler>(box)->IsChanged());

    Listener choices{combo, IStringListControlData::kIID};
    user.Key(kVirtualReturnKey);
    EXPECT_THAT(choices.Take(), ElementsAre(kDropDownSelectionMsg));

    user.Key(kVirtualBackspaceKey);
    user.Key(kVirtualBackspaceKey);
    EXPECT_EQ(TextAndCaret(), Shown("", 0));
    EXPECT_EQ(SelectionOf(combo), -1);

    // Case is ignored in matching. Escape takes text and selection back to the empty state from
    // before this key.
    user.Type("B");
    EXPECT_EQ(TextAndCaret(), Shown("banana", 1));
    user.Key(kVirtualEscapeKey);
    EXPECT_EQ(TextAndCaret(), Shown("", 0));
    EXPECT_EQ(SelectionOf(combo), -1);
}

TEST_F(TypeAhead, ComboBoxArrowsPassOverDisabledEntriesButStopAtTheEnds)
{
    user.Click(box);
    user.Key(kVirtualDownArrowKey);
    EXPECT_EQ(TextAndCaret(), Shown("banana", 0));

    // With row 1 disabled, Up goes from 2 straight to 0 and Down from 0 to 2. A further press at
    // either end stays there but still sends the text message.
    Peek<IDropDownListController>(combo)->DisableRow(1);
    Peek<IEditBoxAttributes>(box)->SetNotifyEveryStroke(true);
    Listener strokes{box, ITextControlData::kIID};
    for (auto [key, row] : {std::pair{kVirtualUpArrowKey, 0},
                            {kVirtualUpArrowKey, 0},
                            {kVirtualDownArrowKey, 2},
                            {kVirtualDownArrowKey, 2}}) {
        user.Key(key);
        EXPECT_EQ(SelectionOf(combo), row);
        EXPECT_THAT(strokes.Take(), testing::Contains(kTextChangedMsg));
    }

    user.Key(kVirtualDownArrowKey, kOptionModifier);
    EXPECT_TRUE(HasKeyFocus(FindDescendant(combo, kCompoundFocusWidgetID)));
    EXPECT_EQ(RememberedPaletteFocus(), Peek<IEventHandler>(box));
    EXPECT_FALSE(As<KSEditBoxEventHandler>(box)->IsChanged());
}

TEST_F(TypeAhead, OwnerIsSwitchedOffAroundTheSelection)
{
    Owner* owner = Put<Owner>(panel);
    Listener comboChoices{combo, IStringListControlData::kIID};
    Listener listChoices{list, IStringListControlData::kIID};
    comboChoices.onChange = listChoices.onChange = [&](void*) { owner->log += "!"; };

    user.Click(box);
    user.Type("b");
    user.Key(kVirtualUpArrowKey);
    user.Click(list);
    user.Type("b");
    // One piece for each key; the clicks add nothing. Typing in the combo box announces no choice,
    // and where "!" appears it falls between off and on.
    EXPECT_EQ(owner->log, "-+"
                          "-!+"
                          "-!+");
}

TEST_F(TypeAhead, EnclosingWidgetLendsItsCaretAndHearsEachChoice)
{
    Put<Marker>(panel, kEnclosingTextMarkerIID);
    Put<Owner>(panel);
    Put<KSEditBoxTextControlData>(panel)->SetString("apx");
    auto* attributes = Put<KSEditBoxAttributes>(panel);
    // The caret follows "ap", so the typed "r" makes "apr", and the "x" behind the caret does not
    // count.
    attributes->SelectRange(2, 2);
    Listener choices{combo, IStringListControlData::kIID};

    user.Click(box);
    user.Type("r");
    EXPECT_EQ(TextOf(box), "apricot");
    EXPECT_EQ(attributes->GetStartOfSelection(), 3);
    EXPECT_THAT(choices.Take(), ElementsAre(kDropDownSelectionMsg));
}

TEST_F(TypeAhead, WholeCharactersAreMatched)
{
    // The low byte of U+0161 is that of "a"; the apple takes two UTF-16 units.
    for (const IControlView* widget : {combo, list}) {
        for (const char* entry : {"šljiva", "🍎 green", "🍎 red"})
            Peek<IStringListControlData>(widget)->AddString(entry);
    }
    user.Click(list);
    user.Type("š");
    EXPECT_EQ(SelectionOf(list), 3);

    user.Click(box);
    user.Type("š");
    EXPECT_EQ(TextAndCaret(), Shown("šljiva", 1));
    user.ReplaceText(box, "🍎 r");
    EXPECT_EQ(TextAndCaret(), Shown("🍎 red", 4));
    // Three presses clear four UTF-16 units: the "r", the space, and the apple as a whole.
    for (int32 i = 0; i < 3; ++i)
        user.Key(kVirtualBackspaceKey);
    EXPECT_EQ(TextAndCaret(), Shown("", 0));
}

TEST_F(TypeAhead, DropDownStartsAnewAfterTwoSeconds)
{
    user.Click(list);
    // After exactly 2000 the "b" extends the prefix to "ab", which matches nothing, so row 0
    // stays. One more, and "b" stands alone and finds row 2.
    for (auto [pause, row] : {std::pair{2000u, 0}, {2001u, 2}}) {
        user.Wait(5000);
        user.Type("a");
        user.Wait(pause);
        user.Type("b");
        EXPECT_EQ(SelectionOf(list), row) << pause;
    }
}

TEST_F(TypeAhead, DropDownForgetsWhatMatchesNothingAndWhatIsErased)
{
    user.Click(list);
    // The "x" is dropped, so "apr" remains and finds row 1. Backspace shortens it to "ap", which
    // finds row 0.
    user.Type("axpr");
    EXPECT_EQ(SelectionOf(list), 1);
    user.Key(kVirtualBackspaceKey);
    EXPECT_EQ(SelectionOf(list), 0);

    user.Key(kVirtualBackspaceKey);
    user.Key(kVirtualDownArrowKey);
    user.Key(kVirtualBackspaceKey);
    // Neither the erasing nor a "b" with Command moves the row that the arrow chose; the plain "b"
    // then matches by itself.
    user.Type("b", kCommandModifier);
    EXPECT_EQ(SelectionOf(list), 1);
    user.Type("b");
    EXPECT_EQ(SelectionOf(list), 2);
}

} // namespace
