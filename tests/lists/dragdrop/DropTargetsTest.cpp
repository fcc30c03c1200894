/*
 * Drags text from a reorderable list onto the list itself, a tree and a button, and checks where
 * the drop would go, how that place is marked and when the view scrolls. Marks are read from the
 * drawn pixels, while small subclasses expose the place that the target has in mind. The callback
 * given to DragAnd runs with the button still down and ends in user.Release(), so whatever it must
 * see during the drag has to come before that call.
 */
#include "lists/dragdrop/ButtonDragDropTargets.h"
#include "lists/dragdrop/CTreeViewDragDropTarget.h"
#include "lists/dragdrop/ListBoxDragDrop.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "sample/lists/Outline.h"
#include "sample/lists/ReorderList.h"
#include "standin/graphics/Theme.h"
#include "standin/host/dragdrop/DragController.h"
#include "standin/toolkit/Window.h"
#include "standin/toolkit/tree/TreeWidgets.h"
#include "tests/lists/ListTest.h"

namespace {

/// A target that takes text.
template <class Target>
struct Accepting : Target {
    using Target::Target;

    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* data, const IDragDropSource*,
                                              const IDragDropController*) const override
    {
        return DragDrop::TargetResponse::Accepting(data->FindFlavor(kTEXTExternalFlavor));
    }
};

/// The levels at which a column of the widget has the colour of a drop line.
std::vector<int32> LineIn(const IControlView* widget, LXReal x = 150,
                          InterfaceColor color = kBrightInsertionLineColor)
{
    // Levels are in the widget's own coordinates; a line two pixels thick yields two of them, and
    // no line an empty vector.
    std::vector<int32> levels;
    for (int32 y = 0; y < widget->GetFrame().Height(); ++y) {
        if (PixelAt(widget, {x, LXReal(y)}) == ToRGB(ColorOf(color)))
            levels.push_back(y);
    }
    return levels;
}

/// A list, in a window of its own, from which text can be dragged to other widgets.
class DragFromList : public ListTest {
protected:
    DragFromList()
    {
        Show({.multipleSelection = true}, kReorderListBoss);
        Peek<IListBoxAttributes>(list)->SetReorderable(/*on=*/true);
        Fill(20);
    }

    static IControlView* ShowBeside(const Widget& widget) { return ShowInWindow(widget, "", {400, 100}); }

    std::vector<LXString> FirstItems(int32 count) const
    {
        std::vector<LXString> items;
        for (int32 i = 0; i < count; ++i)
            items.push_back((*data)[i]);
        return items;
    }
};

using ListDrop = DragFromList;

struct ListTarget : Accepting<CListBoxDragDropTarget> {
    using Accepting::Accepting;
    using Accepting::GetDropBeforeItemNumber;
};

TEST_F(ListDrop, MovesTheSelectedRowsToTheLine)
{
    controller->SetSelected({3, 4, 5});
    user.Click(Row(4));
    user.Idle();
    const Pixels before = SurfaceOf(list).GetPixels();

    user.DragAnd(Row(4), Row(3), [&] {
        const Bytes& bytes = As<ByteData>(TheDragController()->QueryHandler(kTEXTFlavor))->bytes;
        // The space after \xAA ends the hex escape. The bytes add up as 8 + 1 + 1 + 7 + 1 + 8 =
        // 26, so no terminating zero is sent.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Verdanta\xAA Default DropItem");
        EXPECT_EQ(bytes.size(), 26u);
        EXPECT_THAT(LineIn(list), IsEmpty());

        user.MoveTo(Row(1));
        // Row 1 spans 17 to 34 and its middle, 25.5, counts as the lower half, so the line is at
        // the top of row 2.
        EXPECT_THAT(LineIn(list), ElementsAre(2 * kListCellHeight));
        user.MoveTo(POINT{900, 900});
        EXPECT_EQ(SurfaceOf(list).GetPixels(), before);

        user.MoveTo(Row(1));
        user.Release();
    });
    // Dropped before item 2, the block pushes that item behind itself, and the selection goes
    // along from 3, 4, 5 to 2, 3, 4.
    EXPECT_THAT(FirstItems(6), ElementsAre("Item 0", "Item 1", "Item 3", "Item 4", "Item 5", "Item 2"));
    EXPECT_THAT(Selected(), ElementsAre(2, 3, 4));
    EXPECT_THAT(LineIn(list), IsEmpty());
}

TEST_F(ListDrop, OffersNoPlaceInOrBesideTheDraggedBlock)
{
    const auto* target = Put<ListTarget>(list);
    controller->SetSelected({2, 3});
    user.DragAnd(Row(2), Row(0), [&] {
        // The half of the row under the pointer decides: 2 gives place 0, and 8 already gives
        // place 1. At 25 the place would be 2 and at 60 it would be 4, the two edges of the
        // dragged rows, where a drop changes nothing, so both give -1. Place 5 has its line at 5 *
        // 17 = 85, but place 0 has it at 1 instead of 0.
        const struct {
            LXReal y;
            int32 place;
            std::vector<int32> line;
        } stops[] = {{2, 0, {1}}, {8, 1, {17}}, {25, -1, {}}, {42, -1, {}}, {60, -1, {}}, {76, 5, {85}}};
        for (const auto& [y, place, line] : stops) {
            user.MoveTo({list, {20, y}});
            EXPECT_EQ(target->GetDropBeforeItemNumber(), place) << y;
            EXPECT_EQ(LineIn(list), line) << y;
        }
        user.Release();
    });
    EXPECT_EQ(target->GetDropBeforeItemNumber(), 5);
}

TEST_F(ListDrop, ScrollsUpToEightPixelsBeyondItsEdges)
{
    user.DragAnd(Row(0), Row(3), [&] {
        // The list is 100 high, so 107 is the eighth pixel below it and -8 the eighth above. The
        // moves to 104, 107 and -8 scroll by one row each, while 108 and -9 are out of reach and
        // leave the first row as it was. The line shows only at 50, inside the list.
        const std::pair<LXReal, int32> stops[] = {{104, 1}, {107, 2}, {108, 2}, {50, 2}, {-8, 1}, {-9, 1}};
        for (const auto& [y, firstRow] : stops) {
            user.MoveTo({list, {20, y}});
            EXPECT_EQ(controller->GetFirstVisibleItem(), firstRow) << y;
            EXPECT_EQ(LineIn(list).empty(), y != 50) << y;
        }
        user.Release();
    });
}

TEST_F(ListDrop, LineFollowsTheBorderAndTheThemeAndEscapeTakesItAway)
{
    Peek<IListBoxAttributes>(list)->Init({.borderWidth = 1, .hasVerticalScrollBar = true});
    The<Theme>().isBright = false;
    user.DragAnd(Row(4), Row(1), [&] {
        // The place is again 34, but with a border the line also covers the level above.
        EXPECT_THAT(LineIn(list, 150, kDarkInsertionLineColor), ElementsAre(33, 34));
        user.Key(kVirtualEscapeKey);
        EXPECT_THAT(LineIn(list, 150, kDarkInsertionLineColor), IsEmpty());
        user.Release();
    });
    EXPECT_EQ((*data)[4], "Item 4");
}

TEST_F(ListDrop, NeedsAReorderableList)
{
    Peek<IListBoxAttributes>(list)->SetReorderable(/*on=*/false);
    user.DragAnd(Row(4), Row(1), [&] {
        EXPECT_THAT(LineIn(list), IsEmpty());
        user.Release();
    });
    EXPECT_EQ((*data)[4], "Item 4");
}

struct TreeTarget : Accepting<CTreeViewDragDropTarget> {
    using Accepting::Accepting;
    using Accepting::LastSeenOverScrollArea;

    std::string Place() const
    {
        if (!fHilitedRow)
            return "nowhere";
        return (fHilitePosition == kAboveRow ? "above " : "below ") +
               NodeOfRow(fHilitedRow)->GetDescription().ToUTF8();
    }

    ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::eCommandType) override
    {
        // Notes the place while the mark is still set and leaves the tree alone, so a drop moves
        // no node.
        dropped = Place();
        return kSuccess;
    }

    std::string dropped;
};

/// The rows, 20 high: Front matter, Chapters (Harbour (Boats, Nets), Market), Index.
class TreeDrop : public DragFromList {
protected:
    void ShowOutline(LXReal height)
    {
        outline = ShowBeside(Tree(kOutlineBoss, kUnnamedWidgetID, {30, 40, 230, 40 + height}));
        // Opening Chapters with its descendants gives seven rows, 140 in all: a view 180 high has
        // empty room below them, one 100 high can scroll.
        Peek<ITreeViewMgr>(outline)->ExpandNode(StringNodeID::Create("Chapters"), /*withDescendants=*/true);
        target = Put<TreeTarget>(outline);
    }

    IControlView* outline = nullptr;
    TreeTarget* target = nullptr;
};

TEST_F(TreeDrop, MarksThePlaceAtTheDepthThatThePointerPicks)
{
    ShowOutline(180);
    // One line can stand for two places. Nets ends at 100, where Market, a level higher, begins:
    // at 95 and at 105 alike, x 100 picks "below Nets" and x 2 "above Market". At 30, the lower
    // half of the open Chapters, the place is before its first child. At 160 there is no row and
    // so no place. The last stop gets the drop.
    const struct {
        LXPoint point;
        const char* place;
        std::vector<int32> line;
    } stops[] = {
        {{100, 15}, "below Front matter", {19, 20}}, {{100, 29}, "above Chapters", {19, 20}},
        {{100, 30}, "above Harbour", {39, 40}},      {{100, 95}, "below Nets", {99, 100}},
        {{2, 95}, "above Market", {99, 100}},        {{100, 105}, "below Nets", {99, 100}},
        {{2, 105}, "above Market", {99, 100}},       {{100, 160}, "nowhere", {}},
        {{100, 135}, "below Index", {139, 140}},
    };
    user.DragAnd(Row(0), outline, [&] {
        for (const auto& [point, place, line] : stops) {
            user.MoveTo({outline, point});
            EXPECT_EQ(target->Place(), place) << point.y;
            EXPECT_EQ(LineIn(outline), line) << place;
        }
        user.Release();
    });
    EXPECT_EQ(target->dropped, "below Index");
    EXPECT_THAT(LineIn(outline), IsEmpty());
}

TEST_F(TreeDrop, ScrollsByAsMuchAsThePointerIsOutside)
{
    ShowOutline(100);
    user.DragAnd(Row(0), {outline, {100, 95}}, [&] {
        // The line below Nets would be at 99 and 100, and 100 is already outside the view.
        EXPECT_THAT(LineIn(outline), ElementsAre(97, 98)) << "lifted at the bottom edge";

        // Each move adds its distance from the edge: 103 is 3 below 100, 107 adds 7 for 10, and -4
        // takes 4 off for 6. At 50 nothing scrolls and the line returns.
        for (const auto& [y, offset] : {std::pair{103.0, 3}, {107.0, 10}, {-4.0, 6}, {50.0, 6}}) {
            user.MoveTo({outline, {100, y}});
            EXPECT_EQ(Peek<ITreeViewMgr>(outline)->GetVisibleContentBounds().top, offset) << y;
            EXPECT_EQ(target->LastSeenOverScrollArea(), y != 50) << y;
            EXPECT_EQ(LineIn(outline).empty(), y != 50) << y;
        }
        user.Release();
    });
}

struct ButtonWithoutHelpers : Accepting<CButtonDragDropTarget_Extensible> {
    using Accepting::Accepting;
    // With no service to look up there are no helpers, so acceptance rests on CouldAcceptTypes.
    ServiceID GetFlavorHelperServiceID() const override { return kInvalidService; }
};

using ButtonDrop = DragFromList;

TEST_F(ButtonDrop, LightsTheButtonWhileTheDragIsOverIt)
{
    const IControlView* button = ShowBeside({.boss = kPushButtonBoss, .frame = {0, 0, 80, 24}});
    const auto dragOver = [&](bool convertsText) {
        user.DragAnd(Row(0), button, [&] {
            EXPECT_TRUE(button->IsHilited());
            // Called directly while the pointer hovers: the plain button target leaves a current
            // data handler behind, the extensible one does not.
            Peek<IDragDropTarget>(button)->ProcessDragDropCommand(TheDragController(), DragDrop::kAtTarget);
            EXPECT_EQ(TheDragController()->QueryCurrentHandler() != nullptr, convertsText);
            user.Release();
        });
        EXPECT_FALSE(button->IsHilited());
    };
    Put<Accepting<CButtonDragDropTarget>>(button);
    dragOver(/*convertsText=*/true);
    Put<ButtonWithoutHelpers>(button);
    dragOver(/*convertsText=*/false);
}

TEST_F(ButtonDrop, IsOutOfReachBehindAModalDialog)
{
    const IControlView* button = ShowBeside({.boss = kPushButtonBoss, .frame = {0, 0, 80, 24}});
    Put<Accepting<CButtonDragDropTarget>>(button);
    // Leaves the button's window behind the list's, so that the modal state puts it out of reach.
    QueryEnclosing<IWindow>(list)->BringToFront();
    TheDragController()->SetModalDialogRunning(/*running=*/true);

    user.DragAnd(Row(0), button, [&] {
        EXPECT_FALSE(button->IsHilited());
        user.Release();
    });
}

} // namespace
