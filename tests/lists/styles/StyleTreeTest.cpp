/*
 * Clicks, types and drags on a styles tree in a window, then checks which rows are selected, what
 * listeners are told, and how a row shows a name, a shortcut and an icon. The base class fills the
 * style table first; the fixture then shows the tree and opens the group, so that Body, Heads, H1
 * and H2 all have rows. Several tests read the result through Selected(), which joins the selected
 * names into one string. Tests that change a style already shown ask for a repaint, a node change
 * or a rebuild before they look.
 */
#include "sample/styles/StyleTree.h"

#include "lists/dragdrop/ListBoxDragDrop.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/TypeAhead.h"
#include "platform/toolkit/Views.h"
#include "sample/views/Views.h"
#include "standin/graphics/Text.h"
#include "tests/lists/styles/StylesTest.h"

namespace {

class StyleTreeTest : public StylesTest {
protected:
    StyleTreeTest()
    {
        AddIcons();
        // H1 and H2 get rows only once their group is open, and the tests click those rows.
        tree->ExpandNode(NodeOfStyle(heads), /*withDescendants=*/false);
        user.Idle();
    }

    InterfacePtr<IControlView> Row(UID style) const { return tree->QueryWidgetFromNode(NodeOfStyle(style)); }
    IControlView* Part(UID style, WidgetID id) const { return FindDescendant(Row(style), id); }

    // Names come in the controller's order, not that of the rows: a range drawn upwards from H2
    // reads "H2 H1 Body". With nothing selected the result is empty.
    std::string Selected() const
    {
        std::string names;
        for (const NodeID& node : Peek<ITreeViewController>(tree)->GetSelectedItems())
            names +=
                (names.empty() ? "" : " ") + Peek<ITreeViewTypeAhead>(tree)->GetStringForNode(node).ToUTF8();
        return names;
    }

    void Repaint()
    {
        InvalidateWidget(tree);
        user.Idle();
    }

    // Set before the constructor's body runs, which already uses it, and after the base class has
    // added the styles.
    ITreeViewMgr* tree = Peek<ITreeViewMgr>(
        ShowInWindow(StyleTree(kUnnamedWidgetID, {0, 0, 220, 140}, document->GetWorkspace())));
};

TEST_F(StyleTreeTest, JoinsOnlyNodesOfOneKind)
{
    // Each click starts from the selection that the one before it left, so the order of the
    // entries matters. A range from Body to H2 passes over the group Heads, and a Command or Shift
    // click on a row of the other kind changes nothing.
    const struct {
        UID row;
        Modifiers modifiers;
        const char* selected;
    } clicks[] = {
        {body, kNoModifiers, "Body"},
        {h2, kShiftModifier, "Body H1 H2"},
        {heads, kCommandModifier, "Body H1 H2"},
        {h1, kCommandModifier, "Body H2"},
        {h2, kShiftModifier | kOptionModifier, "H2"},
        {body, kShiftModifier, "H2 H1 Body"},
        {heads, kNoModifiers, "Heads"},
        {h2, kShiftModifier, "Heads"},
        {heads, kCommandModifier, ""},
        {h1, kCommandModifier, "H1"},
    };
    for (const auto& [row, modifiers, selected] : clicks) {
        user.Click(Row(row), modifiers);
        EXPECT_EQ(Selected(), selected);
    }
    user.RightClick(Row(body));
    EXPECT_EQ(Selected(), "Body");
    EXPECT_EQ(Peek<ITreeViewTypeAhead>(tree)->GetStringForNode(StringNodeID::Create("Body")), "");
}

// Strokes add up to one prefix until more than 2000 ms pass. The "x" matches nothing and is
// dropped, so "2" after exactly 2000 ms still makes "H2"; "c" after 2001 ms starts afresh, and "R"
// then makes "cR", which finds Credit whatever the case.
TEST_F(StyleTreeTest, TypingSelectsTheFirstRowThatBeginsWithWhatWasTyped)
{
    for (const char* name : {"Caption", "Credit", "Footnote", "Quote", "Sidebar"})
        table->AddStyle(name);
    const UID last = table->AddStyle("Table");
    user.Click(Row(body));

    const struct {
        uint32 pause;
        const char* typed;
        const char* selected;
    } strokes[] = {
        {0, "H", "Heads"},      {0, "x", "Heads"},  {2000, "2", "H2"},
        {2001, "c", "Caption"}, {0, "R", "Credit"}, {2001, "t", "Table"},
    };
    for (const auto& [pause, typed, selected] : strokes) {
        user.Wait(pause);
        user.Type(typed);
        EXPECT_EQ(Selected(), selected) << typed << " after " << pause << " ms";
    }
    EXPECT_TRUE(Row(last)) << "the row is brought into view";
}

TEST_F(StyleTreeTest, EndsARangeWhoseAnchorIsGone)
{
    user.Click(Row(h1));
    table->Remove(h1);
    // The rebuild drops the row of H1, the anchor of the range that the Shift click asks for.
    tree->RebuildTree(/*collapseAll=*/false);
    user.Click(Row(h2), kShiftModifier);
    EXPECT_EQ(Selected(), "");
}

TEST_F(StyleTreeTest, AsksToApplyAStyleAgainOnlyWhenThatWouldChangeSomething)
{
    text->SelectText({h1});
    Listener panel{tree, ITreeViewController::kIID};
    // True when the click sent exactly one message, the change of selection by the user. Each call
    // takes what the panel heard, so the next starts from nothing.
    const auto applies = [&](Modifiers modifiers = kNoModifiers) {
        user.Click(Row(h1), modifiers);
        return panel.Take() == std::vector{kListSelectionChangedByUserMsg};
    };

    EXPECT_TRUE(applies());
    // H1 is selected and the text already has it without an override, so a second click has
    // nothing to change.
    EXPECT_FALSE(applies());
    EXPECT_TRUE(applies(kOptionModifier));
    text->Override();
    EXPECT_TRUE(applies());
    text->SelectText({h2});
    EXPECT_TRUE(applies());
}

TEST_F(StyleTreeTest, ADragAppliesNothingAndLeavesNothingSelected)
{
    struct Source : CDragDropSource {
        using CDragDropSource::CDragDropSource;

        bool16 WillDrag(IEvent*) const override { return true; }
    };
    // The row gets a drag source that agrees to every drag.
    Put<Source>(Row(h1));
    Listener panel{tree, ITreeViewController::kIID};

    user.Drag(Row(h1), Row(body));
    EXPECT_THAT(panel.Take(), ElementsAre(kListDragBeginsMsg, kListDragBeginsMsg));
    EXPECT_EQ(Selected(), "");
}

TEST_F(StyleTreeTest, ShortensANameToLeaveRoomForItsShortcut)
{
    table->Rename(body, "Body text of the first paragraph after a heading");
    tree->NodeChanged(NodeOfStyle(body));
    const auto* name = As<KSStaticTextView>(Part(body, kStyleNameID));
    const IControlView* shortcut = Part(body, kStyleShortcutID);
    LXRect before = shortcut->GetFrame();

    for (const Modifiers modifiers : {kCommandModifier, Modifiers(kCommandModifier | kShiftModifier)}) {
        table->SetShortcut(body, kNumericPad1, modifiers);
        Repaint();
        const LXRect frame = shortcut->GetFrame();
        EXPECT_EQ(frame.right, before.right);
        EXPECT_LT(frame.left, before.left);
        before = frame;

        LXString shown;
        name->GetText(shown);
        // What is left between the start of the name and the shortcut, less a gap of 2. The name
        // must fit in it, yet fall short by less than 20, so that it isn't cut more than needed.
        const LXReal room = frame.left - name->GetFrame().left - 2;
        EXPECT_THAT(MeasureText(shown, name->GetFont()).x,
                    testing::AllOf(testing::Le(room), testing::Gt(room - 20)));
    }
    // A repaint without a change must not move the shortcut any further.
    Repaint();
    EXPECT_EQ(shortcut->GetFrame(), before);
}

TEST_F(StyleTreeTest, GreysAShortcutThatIsNotTheStylesOwnAndMarksOnlyStyles)
{
    table->SetShortcut(body, kNumericPad1, kCommandModifier);
    table->SetShortcut(h1, kNumericPad1, kCommandModifier);
    table->SetShortcut(h2, kNumericPad2, kNoModifiers);
    Repaint();

    // Body and H1 share a shortcut, which counts as Body's, so H1 shows it greyed. H2's key has no
    // modifier and shows no text, and the group has neither text nor icon.
    const struct {
        UID style;
        const char* shortcut;
        bool enabled;
        RsrcID icon;
    } rows[] = {
        {body, "Ctrl+Num 1", true, kDiamondIcon},
        {heads, "", false, 0},
        {h1, "Ctrl+Num 1", false, kDiamondIcon},
        {h2, "", false, kDiamondIcon},
    };
    for (const auto& [style, shortcut, enabled, icon] : rows) {
        EXPECT_EQ(TextOf(Part(style, kStyleShortcutID)), shortcut);
        EXPECT_EQ(Part(style, kStyleShortcutID)->IsEnabled(), enabled);
        EXPECT_EQ(Part(style, kStyleIconID)->GetRsrcID(), icon);
    }
}

} // namespace
