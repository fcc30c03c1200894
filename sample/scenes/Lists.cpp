/*
 * Plays a reorderable list and an outline tree side by side in one panel. The tree is opened with
 * the keyboard, then a range of the list is selected and dragged to a new place. The drag relies
 * on the selection made just before it, and the last check relies on the order in which the names
 * were added.
 */
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/lists/Outline.h"
#include "sample/lists/ReorderList.h"
#include "sample/scenes/Scenes.h"

using namespace standin;

namespace {

constexpr WidgetID kStylesID{101};
constexpr WidgetID kOutlineID{102};

} // namespace

void sample::PlayLists(Stage& stage)
{
    const IControlView* panel = ShowInWindow(
        {.boss = kPanelBoss,
         .frame = {0, 0, 420, 186},
         .children = {Tree(kReorderListBoss, kStylesID, {16, 16, 202, 170}, {.multipleSelection = true}),
                      Tree(kOutlineBoss, kOutlineID, {218, 16, 404, 170})}},
        "Lists and trees");
    const IControlView* styles = FindDescendant(panel, kStylesID);
    const IControlView* outline = FindDescendant(panel, kOutlineID);

    Peek<IStringListBoxControlData>(styles)->Add({"Title", "Subtitle", "Heading", "Body", "Body indented",
                                                  "Quote", "Caption", "Footnote", "Sidebar", "Table head",
                                                  "Table cell", "Running head", "Folio", "Index entry"});
    stage.user.Idle();

    // The click hits the middle of the second row. Right opens the selected node and Down steps to
    // its first child, and the second pair of keys does the same one level deeper.
    stage.user.Click({outline, {80, 1.5 * kOutlineRowHeight}});
    for (const VirtualKey key :
         {kVirtualRightArrowKey, kVirtualDownArrowKey, kVirtualRightArrowKey, kVirtualDownArrowKey})
        stage.user.Key(key);
    Require(Peek<ITreeViewController>(outline)->IsSelected(StringNodeID::Create("Boats")),
            "the arrow keys open two levels of the tree");

    // Half cells hit the middle of a row: 3.5 is row 3, "Body", and 5.5 is row 5, "Quote".
    stage.user.Click({styles, {80, 3.5 * kListCellHeight}});
    stage.user.Click({styles, {80, 5.5 * kListCellHeight}}, kShiftModifier);
    R8Vector<int32> selected;
    Peek<IListBoxController>(styles)->GetSelected(selected);
    Require(selected == R8Vector<int32>{3, 4, 5}, "a click with Shift selects a range");

    Peek<IListBoxAttributes>(styles)->SetReorderable(/*on=*/true);
    // The drag starts on row 4, inside the selection, so rows 3 to 5 move together. The button is
    // still down when the callback runs, which lets the picture show the drag under way.
    stage.user.DragAnd({styles, {80, 4.5 * kListCellHeight}}, {styles, {80, 1.5 * kListCellHeight}}, [&] {
        stage.TakePicture();
        stage.user.Release();
    });
    // The rows land between "Subtitle" and "Heading", so "Body" goes from index 3 to 2.
    Require((*Peek<IStringListBoxControlData>(styles))[2] == LXString{"Body"}, "the rows drop at the line");
}
