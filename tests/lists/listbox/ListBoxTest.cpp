/*
 * Drives list boxes through user input and through their controller, then compares selection,
 * scroll offset, messages and the row widgets in view. The numbers follow from the layout: rows
 * are 17 high and 184 wide and the view is 100 high, so five rows fit whole and a sixth in part,
 * with the scroll bar to the right of x = 184. Twenty rows make 340, which puts the greatest
 * offset at 240. After changing the data directly, several tests call Idle or Refresh before they
 * read the widgets.
 */
#include "lists/tree/TreeViewEventHandler.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/TypeAhead.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/Window.h"
#include "tests/lists/ListTest.h"

namespace {

using enum IListBoxController::eScrollDirection;
using enum IListBoxController::eListBoxPart;

class ListBox : public ListTest {
protected:
    // Reads the texts from the row widgets, top to bottom, so the result covers the rows in view
    // and not the whole data.
    std::vector<LXString> ShownTexts(bool onlyHilited = false) const
    {
        std::vector<LXString> texts;
        for (const auto& row : RowWidgets()) {
            if (!onlyHilited || row->IsHilited())
                texts.push_back(TextOf(FindDescendant(row, kRowTextWidgetID)));
        }
        return texts;
    }
};

TEST_F(ListBox, TakesManyStringsAsOneChangeAndMakesWidgetsOnlyForThoseInView)
{
    Show();
    // The row shows the translation, so a string is translated on its way to the widget.
    The<Resources>().AddTranslation("Item 1", "Second");
    Listener listener{list, IListControlData::kIID};
    Fill(20);

    EXPECT_THAT(listener.Take(), ElementsAre(kListItemsAddedMsg));
    EXPECT_THAT(ShownTexts(), ElementsAre("Item 0", "Second", "Item 2", "Item 3", "Item 4", "Item 5"));
    // Whole rows count here: 100 / 17 gives 5, though it takes six widgets to cover the view.
    EXPECT_EQ(controller->GetMaximumVisibleItems(), 5);

    data->Clear();
    data->Add("New");
    user.Idle();
    EXPECT_THAT(listener.Take(), ElementsAre(kListItemsRemovedMsg, kListItemsAddedMsg));
    EXPECT_THAT(ShownTexts(), ElementsAre("New"));
    // The first twenty strings took the IDs 0 to 19, and clearing them does not free those.
    EXPECT_EQ(data->GetIDAt(0), 20) << "an ID is never given out again";
}

TEST_F(ListBox, AnIndexThatNamesNoItemChangesNothing)
{
    Show();
    Fill(3);
    // Selected before the listener exists, so that this change is not among the messages it hears.
    controller->Select(1);
    Listener listener{list, IListControlData::kIID};

    // Three items have the indexes 0 to 2. Both values miss those, and 4 also lies past 3, the
    // position just after the last item.
    for (const int32 index : {-1, 4}) {
        data->Add("Stray", index);
        data->Replace("Stray", index);
        data->Remove(index);
        controller->Select(index);
        controller->Deselect(index);
        EXPECT_EQ((*data)[index], "");
    }
    EXPECT_THAT(listener.Take(), IsEmpty());
    EXPECT_EQ(data->Length(), 3);
    EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(ListBox, ClicksSelectRowsAndRanges)
{
    Show({.multipleSelection = true});
    Fill(5);
    Listener listener{list, IListControlData::kIID};

    user.Click(Row(3));
    EXPECT_THAT(listener.Take(), ElementsAre(kListSelectionChangedByUserMsg));
    // Shift extends from row 3 up to row 1. Command then takes row 2 out and adds row 4, leaving
    // 1, 3 and 4; making 3 the master item moves it to the front of the result.
    user.Click(Row(1), kShiftModifier);
    EXPECT_THAT(Selected(), ElementsAre(1, 2, 3));
    user.Click(Row(2), kCommandModifier);
    user.Click(Row(4), kCommandModifier);
    controller->SetMasterItem(3);
    EXPECT_THAT(Selected(), ElementsAre(3, 1, 4));

    user.Idle();
    // y = 25 lies in row 1 (17 to 34), which is selected, and y = 42 in row 2 (34 to 51), which is
    // not.
    EXPECT_EQ(PixelAt(list, {150, 25}), ToRGB(ColorOf(kHiliteFillColor)));
    EXPECT_EQ(PixelAt(list, {150, 42}), ToRGB(ColorOf(kFieldFillColor)));

    user.Click({list, {192, 95}});
    // GetSelected gives the lowest selected row, 1, although 3 is the master item.
    EXPECT_EQ(controller->GetSelected(), 1) << "the scroll bar leaves the selection alone";
    // Five rows end at 85, so y = 95 is below them but still in the view.
    user.Click({list, {20, 95}});
    EXPECT_THAT(Selected(), IsEmpty()) << "the background clears it";
}

TEST_F(ListBox, OnlySelectKeepsToASingleSelection)
{
    Show();
    Fill(4);

    controller->Select(1);
    // Select replaces the selection in a single-selection list, but SetSelected and SelectAll are
    // not held to one item: 0 joins the selected 3, while 9 names no item and is dropped.
    controller->Select(3);
    EXPECT_THAT(Selected(), ElementsAre(3));
    controller->SetSelected({0, 9});
    EXPECT_THAT(Selected(), ElementsAre(0, 3));
    controller->SelectAll();
    controller->Deselect(2);
    EXPECT_THAT(Selected(), ElementsAre(0, 1, 3));
}

TEST_F(ListBox, KeysSelectAndScroll)
{
    Show({.multipleSelection = true});
    Fill(20);
    user.Click(Row(4));

    // The list scrolls no further than it must: row 5 ends at 6 * 17 = 102, two beyond the view,
    // hence 2, and row 6 ends at 119, hence 19. Row 4 is in view from there, so 19 stays. Page
    // keys move by five rows, 85, and leave the selection alone; End stops at 340 - 100 = 240.
    const struct {
        VirtualKey key;
        Modifiers modifiers;
        R8Vector<int32> selected;
        LXReal offset;
    } strokes[] = {
        {kVirtualDownArrowKey, kNoModifiers, {5}, 2},    {kVirtualDownArrowKey, kShiftModifier, {5, 6}, 19},
        {kVirtualUpArrowKey, kNoModifiers, {4}, 19},     {kVirtualDownArrowKey, kCommandModifier, {4}, 19},
        {kVirtualPageDownKey, kNoModifiers, {4}, 104},   {kVirtualEndKey, kNoModifiers, {19}, 240},
        {kVirtualDownArrowKey, kNoModifiers, {19}, 240}, {kVirtualPageUpKey, kNoModifiers, {19}, 155},
        {kVirtualHomeKey, kNoModifiers, {0}, 0},         {kVirtualUpArrowKey, kNoModifiers, {0}, 0},
    };
    for (const auto& stroke : strokes) {
        // Names a failing stroke by its position in the table.
        SCOPED_TRACE(&stroke - strokes);
        user.Key(stroke.key, stroke.modifiers);
        EXPECT_EQ(Selected(), stroke.selected);
        EXPECT_EQ(ScrollOffset(), stroke.offset);
    }

    // The marker on the window makes it a selectable dialog, where Page Down moves the selection
    // from 0 to 1.
    Put<Marker>(QueryEnclosing<IWindow>(list), ISelectableDialogSwitcher::kIID);
    user.Key(kVirtualPageDownKey);
    EXPECT_THAT(Selected(), ElementsAre(1)) << "in a selectable dialog a page key is an arrow";
}

TEST_F(ListBox, KeysSelectNothingInAnEmptyList)
{
    Show();
    Fill(1);
    // Clicked while there is still a row, so that the list is in use when it becomes empty.
    user.Click(Row(0));
    data->Clear();

    for (const VirtualKey key : {kVirtualEndKey, kVirtualHomeKey, kVirtualDownArrowKey}) {
        user.Key(key);
        EXPECT_TRUE(Peek<ITreeViewController>(list)->GetSelectedItems().empty());
    }
    // With nothing to select, the list declines the key focus.
    EXPECT_FALSE(Peek<IEventHandler>(list)->CanHaveKeyFocus());
}

/// A list's type-ahead, which searches the list's strings.
struct ItemTexts : CLXUnknown<ITreeViewTypeAhead> {
    using CLXUnknown::CLXUnknown;

    LXString GetStringForNode(const NodeID& node) const override
    {
        const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
        // The adapter turns the node into its position among the root's children, which is also
        // its index in the string data.
        const int32 index = adapter->GetChildIndex(adapter->GetRootNode(), node);
        return (*Peek<IStringListBoxControlData>(this))[index];
    }
    LXIID GetTableIID() const override { return kInvalidInterfaceID; }
};

TEST_F(ListBox, TypingSelectsAnItemOnceTheListHasATypeAhead)
{
    Show();
    Fill(20);
    user.Click(Row(0));
    user.Type("item 3");
    EXPECT_THAT(Selected(), ElementsAre(0)) << "without a type-ahead";

    Put<ItemTexts>(list);
    Listener observers{list, IListControlData::kIID};
    // Matching ignores case. The first letters fit Item 0, which is selected already and causes no
    // message; "item 1" then moves to Item 1 and "item 17" to Item 17.
    user.Type("item 17");
    EXPECT_THAT(Selected(), ElementsAre(17));
    // Row 17 ends at 18 * 17 = 306, so the list scrolls just far enough to make it the last row
    // shown.
    EXPECT_EQ(ShownTexts().back(), "Item 17");
    EXPECT_THAT(observers.Take(), ElementsAre(kListSelectionChangedByUserMsg, kListSelectionChangedByUserMsg))
        << "once as Item 1 is chosen, and once as Item 17 is";
}

TEST_F(ListBox, AListOfOnesOwnWithTheLibrarysHandlerHasTypeAhead)
{
    constexpr ClassID kOwnListBoss = ClassID::Named("OwnListBoss");
    // The class has to be defined before Show creates an instance of it. It takes over the
    // library's string list and adds the tree's event handler and the source of texts, which
    // together give type-ahead.
    DefineBoss(kOwnListBoss).Like(kStringListBoxBoss).With<TreeViewEventHandler>().With<ItemTexts>();
    Show({}, kOwnListBoss);
    Fill(20);
    user.Click(Row(0));

    user.Type("ITEM 12");
    EXPECT_THAT(Selected(), ElementsAre(12));
    user.Key(kVirtualDownArrowKey);
    EXPECT_THAT(Selected(), ElementsAre(13)) << "the arrows still move the selection";
}

TEST_F(ListBox, TheWheelAndTheScrollBarScroll)
{
    Show({.horizontalScrollBar = true});
    Fill(20);
    // Makes the content wider than the view; without it there would be nothing to scroll sideways.
    data->Add("A name that is a good deal too long to fit into the width of this list");

    // One wheel step is a row, so two give 34. With Shift a step is ten rows, which adds 170.
    user.Wheel(Row(0), {0, -2});
    EXPECT_EQ(ScrollOffset(), 34);
    user.Wheel(Row(0), {0, -1}, kShiftModifier);
    EXPECT_EQ(ScrollOffset(), 204);
    // A click near the top of the scroll bar goes back one row, to 187 = 11 * 17, so Item 11
    // leads.
    user.Click({list, {192, 5}});
    EXPECT_EQ(ScrollOffset(), 187);
    EXPECT_EQ(ShownTexts().front(), "Item 11");

    // Command turns the wheel sideways by 20, and a step to the right adds another 20, so the rows
    // then start at -40.
    user.Wheel(Row(0), {0, 1}, kCommandModifier);
    EXPECT_EQ(tree->GetVisibleContentBounds().LeftTop(), LXPoint(20, 187));
    controller->ScrollList(kScrollRight);
    EXPECT_EQ(RowWidgets().front()->GetFrame().left, -40);
}

TEST_F(ListBox, TheSelectionFollowsItsTexts)
{
    Show({.multipleSelection = true});
    Fill(20);
    controller->SetSelected({1, 3, 4});

    // Removing index 0 shifts the selected items 1, 3 and 4 to 0, 2 and 3. Index 2 is now Item 3,
    // so the second removal takes a selected item away and Item 4 moves to 2. Two strings added in
    // front push Item 1 to 2 and Item 4 to 4, where it is renamed without losing its selection.
    data->Remove(0);
    data->Remove(2);
    data->Add("First", 0);
    data->Add("Second", 1);
    data->Replace("Renamed", 4);
    data->Refresh();

    EXPECT_THAT(Selected(), ElementsAre(2, 4));
    EXPECT_THAT(ShownTexts(), ElementsAre("First", "Second", "Item 1", "Item 2", "Renamed", "Item 5"));
    EXPECT_THAT(ShownTexts(/*onlyHilited=*/true), ElementsAre("Item 1", "Renamed"));
}

TEST_F(ListBox, ScrollsByStepsAndPages)
{
    Show();
    Fill(20);
    // The answer is the direction asked about when a move that way is possible, and kNoScroll at
    // the end of the range.
    EXPECT_EQ(controller->CheckScrollDirection(kScrollUp), kNoScroll);
    EXPECT_EQ(controller->CheckScrollDirection(kScrollDown), kScrollDown);

    // The offsets build on one another: a page is 85 and a step 17, so 85 + 17 = 102, a page back
    // gives 17, and a step up 0.
    const std::pair<IListBoxController::eScrollDirection, LXReal> moves[] = {
        {kScrollPageDown, 85}, {kNoScroll, 85}, {kScrollDown, 102}, {kScrollPageBack, 17}, {kScrollUp, 0}};
    for (auto [direction, offset] : moves) {
        controller->ScrollList(direction);
        EXPECT_EQ(ScrollOffset(), offset) << direction;
    }

    controller->ScrollItemIntoView(19);
    // At offset 240 row 14 (238 to 255) is cut off at the top, so the answer is 15, the first
    // whole row.
    EXPECT_EQ(controller->GetFirstVisibleItem(), 15);
    EXPECT_EQ(controller->CheckScrollDirection(kScrollPageUp), kScrollPageUp);
    EXPECT_EQ(controller->CheckScrollDirection(kScrollDown), kNoScroll);
}

TEST_F(ListBox, KnowsWhatIsAtAPoint)
{
    Show();
    Fill(20);
    // A negative amount moves the content up, so the offset becomes 34 and row 2 is at the top.
    tree->ScrollBy(-34, /*vertical=*/true);

    LXRect bounds;
    controller->GetVisibleItemBounds(2, bounds);
    // The bounds are relative to the view and one short of the row height, 16 and not 17.
    EXPECT_EQ(bounds, LXRect(0, 0, 184, 16));
    EXPECT_EQ(controller->GetFirstVisibleItem(), 2);

    // The row is (y + 34) / 17 cut toward zero: -8 gives 26 / 17, row 1, and -40 gives -6 / 17,
    // which still counts as row 0, but -51 gives -1. Far past the last item the answer is -1 too.
    // A point 8 above or 1 below the view scrolls by a step, one 40 above or 17 below by a page.
    // The top band inside the view scrolls up, but not at x = 190, over the scroll bar.
    const struct {
        LXPoint point;
        int32 row;
        IListBoxController::eListBoxPart part;
        IListBoxController::eScrollDirection scroll;
    } cases[] = {
        {{50, -51}, -1, kOutsidePart, kScrollPageUp},
        {{50, -40}, 0, kOutsidePart, kScrollPageUp},
        {{50, -8}, 1, kOutsidePart, kScrollUp},
        {{50, 2}, 2, kTopBandPart, kScrollUp},
        {{50, 17}, 3, kItemPart, kNoScroll},
        {{190, 2}, 2, kScrollBarPart, kNoScroll},
        {{50, 101}, 7, kOutsidePart, kScrollDown},
        {{50, 117}, 8, kOutsidePart, kScrollPageDown},
        {{50, 1e30}, -1, kOutsidePart, kScrollPageDown},
    };
    for (const auto& [point, row, part, scroll] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(controller->FindRowHit(point), row);
        EXPECT_EQ(controller->ClickedWhichPart(point), part);
        EXPECT_EQ(controller->CheckDragScroll(point), scroll);
    }
}

TEST_F(ListBox, RowsWithoutHeightMeasureAsAnEmptyList)
{
    Show();
    Fill(2);
    // Two rows end at 34, so this is the first point beneath them.
    EXPECT_EQ(controller->ClickedWhichPart({50, 34}), kEmptyPart);

    // A height of 0 leaves no way to divide a position into rows, so the answers are those for a
    // list without items.
    Peek<IListBoxAttributes>(list)->SetCellHeight(0);
    EXPECT_EQ(controller->GetFirstVisibleItem(), -1);
    EXPECT_EQ(controller->FindRowHit({50, 10}), -1);
    EXPECT_EQ(controller->ClickedWhichPart({50, 10}), kEmptyPart);
}

TEST_F(ListBox, SearchPrefersAStartToAMatchInside)
{
    Show();
    data->Add({"Alphabet", "", "beta", "Gamma"});

    // "be" is inside Alphabet at index 0, yet beta wins because it starts with it. A start matches
    // in either case, a match inside needs the same case: "amm" finds Gamma and "AMM" finds
    // nothing.
    const std::pair<const char*, int32> cases[] = {
        {"BE", 2}, {"be", 2}, {"amm", 3}, {"AMM", -1}, {"betas", -1}};
    for (auto [text, index] : cases)
        EXPECT_EQ(controller->Search(text), index) << text;
}

TEST_F(ListBox, ItsTreeHasNoChildOutsideItsItems)
{
    Show();
    Fill(2);
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{list};
    const NodeID root = adapter->GetRootNode();
    const NodeID item = adapter->GetNthChild(root, 1);

    EXPECT_EQ(adapter->GetChildIndex(root, item), 1);
    // The values on either side of the valid range 0 to 1 give an invalid node.
    for (const int32 n : {-1, 2})
        EXPECT_FALSE(adapter->GetNthChild(root, n).IsValid()) << n;
    EXPECT_FALSE(adapter->GetNthChild(item, 0).IsValid());
}

TEST_F(ListBox, ShowsAndOwnsViews)
{
    Show({}, kViewListBoxBoss);
    const InterfacePtr<IViewListBoxControlData> views{list};
    const auto first = Build({.boss = kStaticTextBoss});
    const auto second = Build({.boss = kStaticTextBoss, .frame = {0, 0, 10, 12}});
    views->Add({first.Get(), second.Get()});
    user.Idle();
    // A view built without a frame ends up at the row height, 17, while one with a height of its
    // own keeps its 12. Both are stretched to the row's width.
    EXPECT_EQ(first->GetFrame(), LXRect(0, 0, 184, 17));
    EXPECT_EQ(second->GetFrame(), LXRect(0, 0, 184, 12));

    // The click lands on the view itself and still selects the row that holds it.
    user.Click(second);
    EXPECT_THAT(Selected(), ElementsAre(1));

    Listener listener{list, IListControlData::kIID};
    // Putting back the view that is already there is no change and sends nothing. A different view
    // releases the old one, which leaves the test with the last reference to it.
    views->Replace(first, 0);
    EXPECT_THAT(listener.Take(), IsEmpty());
    views->Replace(Build({.boss = kStaticTextBoss}), 0);
    views->Refresh();
    EXPECT_THAT(listener.Take(), ElementsAre(kListItemReplacedMsg));
    EXPECT_EQ(ReferenceCount(first), 1);
    EXPECT_EQ(Peek<IPanelControlData>(RowWidgets().front())->GetWidget(0), (*views)[0]);

    views->Remove(1);
    user.Idle();
    // second was clicked earlier; after its removal and a click on the other row, the test holds
    // the last reference to it.
    user.Click(Row(0));
    EXPECT_EQ(ReferenceCount(second), 1);
}

} // namespace
