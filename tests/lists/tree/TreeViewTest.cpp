/*
 * Drives a tree view of a small outline with keys and clicks, and checks the selection, the
 * expanded nodes and the frames of the rows. The nodes are named by strings: Front matter,
 * Chapters and Index under the root Book, with Harbour (Boats, Nets) and Market under Chapters.
 * Node() turns a name into a node, Row() finds its widget, and Selected() reads the selection back
 * as names. A test that sends keys without a click first has to ask for the key focus itself.
 */
#include "lists/nodes/NodeIDs.h"
#include "lists/tree/TreeNodeEventHandlers.h"
#include "lists/tree/TreeViewEventHandler.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/lists/Outline.h"
#include "standin/host/Holder.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/tree/TreeWidgets.h"
#include "tests/support/HostTest.h"

namespace {

class Outline : public HostTest {
protected:
    static NodeID Node(const char* name) { return StringNodeID::Create(name); }
    // Null while the node lies under a collapsed one, which the tests use to tell that a branch is
    // closed.
    InterfacePtr<IControlView> Row(const char* name) const { return tree->QueryWidgetFromNode(Node(name)); }

    static std::vector<LXString> Names(const NodeIDList& nodes)
    {
        std::vector<LXString> names;
        for (const NodeID& node : nodes)
            names.push_back(node->GetDescription());
        return names;
    }
    std::vector<LXString> Selected() const
    {
        return Names(Peek<ITreeViewController>(view)->GetSelectedItems());
    }

    IControlView* view =
        ShowInWindow(Tree(kOutlineBoss, kUnnamedWidgetID, {0, 0, 200, 240}, {.multipleSelection = true}));
    ITreeViewMgr* tree = Peek<ITreeViewMgr>(view);
};

TEST_F(Outline, ArrowKeysWalkThroughWhatIsExpanded)
{
    user.Click(Row("Chapters"));
    EXPECT_TRUE(HasKeyFocus(view));

    // Right opens a node and Left closes it without moving the selection; Up and Down go to the
    // next row shown. Once Left has closed Chapters, Down therefore goes straight to Index.
    const std::pair<VirtualKey, const char*> strokes[] = {
        {kVirtualRightArrowKey, "Chapters"}, {kVirtualDownArrowKey, "Harbour"},
        {kVirtualRightArrowKey, "Harbour"},  {kVirtualDownArrowKey, "Boats"},
        {kVirtualDownArrowKey, "Nets"},      {kVirtualDownArrowKey, "Market"},
        {kVirtualUpArrowKey, "Nets"},        {kVirtualHomeKey, "Front matter"},
        {kVirtualDownArrowKey, "Chapters"},  {kVirtualLeftArrowKey, "Chapters"},
        {kVirtualDownArrowKey, "Index"},
    };
    for (auto [key, name] : strokes) {
        user.Key(key);
        EXPECT_THAT(Selected(), ElementsAre(name));
    }
    EXPECT_FALSE(Row("Harbour"));
}

TEST_F(Outline, AnArrowStartsFromTheSelectedNodeThatIsFarthestItsWay)
{
    // An Option click on the expander opens the whole branch, so Boats has a row, with Front
    // matter, Chapters and Harbour above it.
    user.Click({Row("Chapters"), {10, 10}}, kOptionModifier);
    EXPECT_EQ(Row("Boats")->GetFrame().LeftTop(), LXPoint(32, 60));

    for (auto [key, name] : {std::pair{kVirtualDownArrowKey, "Market"}, {kVirtualUpArrowKey, "Chapters"}}) {
        user.Click(Row("Boats"));
        user.Click(Row("Nets"), kCommandModifier);
        // Harbour is clicked last but stands highest. Down must start from Nets and reach Market,
        // and Up from Harbour and reach Chapters, whichever was clicked last.
        user.Click(Row("Harbour"), kCommandModifier);
        user.Key(key);
        EXPECT_THAT(Selected(), ElementsAre(name));
    }
}

TEST_F(Outline, KeysPassOverNodesThatAreNotSelectable)
{
    struct Picky : TreeViewEventHandler {
        using TreeViewEventHandler::TreeViewEventHandler;
        bool16 IsNodeSelectable(const NodeID& node) const override
        {
            return node != Node("Index") && node != Node("Market") && node != Node("Front matter");
        }
    };
    Put<Picky>(view);
    tree->ExpandNode(Node("Chapters"), /*withDescendants=*/true);
    RequestKeyFocusFor(view);

    // Down with nothing selected passes over Front matter to Chapters. End passes over Index and
    // Market back to Nets, and Down then stays there, as no selectable row follows.
    const std::pair<VirtualKey, const char*> strokes[] = {
        {kVirtualDownArrowKey, "Chapters"}, {kVirtualEndKey, "Nets"}, {kVirtualDownArrowKey, "Nets"}};
    for (auto [key, name] : strokes) {
        user.Key(key);
        EXPECT_THAT(Selected(), ElementsAre(name));
    }
}

TEST_F(Outline, TellsItsSelectionInTheOrderOfTheRowsAndWhereARangeWouldStart)
{
    tree->ExpandNode(Node("Chapters"), /*withDescendants=*/true);
    user.Click(Row("Nets"));
    user.Click(Row("Index"), kCommandModifier);
    user.Click(Row("Front matter"), kCommandModifier);
    auto* selection = Peek<ITreeViewController>(view);

    EXPECT_THAT(Names(selection->GetSelectedItemsDisplayOrder()), ElementsAre("Front matter", "Nets", "Index"));
    // The master item is the one selected first of those that still are: Nets, then Index once
    // Nets is deselected, though Front matter stands higher and was clicked later.
    EXPECT_EQ(selection->GetMasterItem()->GetDescription(), "Nets");
    user.Click(Row("Nets"), kCommandModifier);
    EXPECT_EQ(selection->GetMasterItem()->GetDescription(), "Index");
    selection->DeselectAll();
    EXPECT_FALSE(selection->GetMasterItem().IsValid());
}

TEST_F(Outline, ARowReachesFromItsIndentToTheRightEdgeOfThePanel)
{
    tree->ExpandNode(Node("Chapters"), /*withDescendants=*/true);
    const LXRect boats = Row("Boats")->GetFrame();
    EXPECT_EQ(boats.left, 32);
    EXPECT_EQ(boats.right, FindDescendant(view, kNodePanelWidgetID)->GetFrame().Width());

    // Without a panel there is no width to share, however deep the row.
    const auto widgets = CreateObject<ITreeViewWidgetMgr>(kOutlineBoss);
    // The widget manager is made on its own here, without a view.
    EXPECT_EQ(widgets->GetNodeWidgetWidth(Node("Boats")), 0);
}

TEST_F(Outline, ARootThatIsShownCanBeSelected)
{
    As<TreeViewAttributes>(view)->showsRoot = true;
    // The rebuild brings in the changed attribute and leaves the root closed. Down then selects
    // Book, Right opens it, and the second Down reaches Front matter.
    tree->RebuildTree(/*collapseAll=*/true);
    RequestKeyFocusFor(view);

    for (const VirtualKey key : {kVirtualDownArrowKey, kVirtualRightArrowKey, kVirtualDownArrowKey})
        user.Key(key);
    EXPECT_THAT(Selected(), ElementsAre("Front matter"));
    user.Key(kVirtualUpArrowKey);
    EXPECT_THAT(Selected(), ElementsAre("Book"));
}

TEST_F(Outline, ARowMaySuppressClicksOrSelectBeforeItsChildren)
{
    // With the flag on its row, neither kind of click may select Index, so Front matter stays
    // selected from the right click before.
    Put<Holder<IClickSuppressionFlag>>(Row("Index"), IClickSuppressionFlag::kIID, true);
    user.RightClick(Row("Front matter"));
    user.Click(Row("Index"));
    user.RightClick(Row("Index"));
    EXPECT_THAT(Selected(), ElementsAre("Front matter"));

    Put<TreeNodePreChildEventHandler>(Row("Chapters"), kPreChildEventHandlerIID);
    // The point lies on the expander, the same spot that opens the branch with an Option click
    // above. One click must both select the row and open it.
    user.Click({Row("Chapters"), {10, 10}});
    EXPECT_THAT(Selected(), ElementsAre("Chapters"));
    EXPECT_TRUE(tree->IsNodeExpanded(Node("Chapters"))) << "the expander gets the click too";
}

} // namespace
