/*
 * Drives a simulated user through drags in a layout window and checks the rectangle shown on the
 * way, the grid that keys make of it and the items left on release. The first fixture installs a
 * frame tracker that hands itself to the test, so its data can be read between press and release.
 * A second fixture swaps in a tracker whose creation hooks write notes, which shows their order
 * for each cell. The third chooses the sample's own tool and looks at the finished items, the
 * selection and the undo steps. The gutters are static members of the tracker class, so they carry
 * over from one drag to the next.
 */
#include "platform/host/layout/SmartGuides.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sample/editing/RectangleTracker.h"
#include "sprites/feedback/NoHandleSprite.h"
#include "standin/host/Holder.h"
#include "standin/host/layout/SmartGuides.h"
#include "standin/host/values/Measurement.h"
#include "tests/tools/tracking/DragTest.h"

namespace {

// Puts itself into the test's `tracker` as soon as it is constructed, which is how a test reaches
// the tracker between press and release.
struct Drawing : RectangleFrameTracker {
    Drawing(ILXUnknown* boss, DragTest* test) : RectangleFrameTracker(boss) { test->tracker = this; }
};

/// Draws frames in a layout window whose spread reaches from (-300, -300) to (900, 1100).
class PathCreation : public DragTest {
protected:
    // The gutters are static and keep what an earlier test left in them, so each test sets both to
    // 9 before its first drag. The expected cells and rectangles are worked out from that number.
    PathCreation()
    {
        UseTracker<Drawing>().With<NoHandleSprite>().With<PathGeometry>().With<Holder<IDragStartedFlag>>();
        CPathCreationTracker::fHSpacing = CPathCreationTracker::fVSpacing = 9;
    }

    /// The rectangle that the drag shows.
    LXRect Shown() const { return Peek<IPathGeometry>(tracker.Get())->GetBoundingBox(); }

    // Empty as long as the drag has one row and one column, so check it before reading through it.
    // The raw settings, which hold the gutters even then, are in DynamicTrackerData::gridSettings.
    std::optional<IDynamicTrackerData::CreationGrid> Grid() const
    {
        return Peek<IDynamicTrackerData>(tracker.Get())->GetGrid();
    }

    /// Those of the items on the layer, on the pasteboard, oldest first.
    std::vector<LXRect> Boxes() const
    {
        std::vector<LXRect> boxes;
        for (const auto& item : layout.layer->Children())
            boxes.push_back(BoundsOf(item));
        return boxes;
    }

    // The UIDs come in the order of the layer's children, so the list can be compared directly
    // with layout.Selected().
    std::vector<UID> Made() const
    {
        std::vector<UID> made;
        std::ranges::transform(layout.layer->Children(), std::back_inserter(made), GetUID);
        return made;
    }

    /// From a place where no handle of what the last drag made is hit.
    void Draw(const LXPoint& from, const LXPoint& to, std::initializer_list<VirtualKey> keys = {},
              Modifiers modifiers = kNoModifiers)
    {
        layout.Select({});
        user.Press(At(from.x, from.y), modifiers);
        user.MoveTo(At(to.x, to.y), modifiers);
        // The keys come after the move and before the release, when the rectangle already has its
        // size and the grid can still change.
        for (const VirtualKey key : keys)
            user.Key(key, modifiers);
        user.Release(modifiers);
    }
};

// The drag starts at (100, 100). Moving to (160, 140) gives 60 by 40, so Shift keeps 40 by 40.
// Moving to (40, 70) goes 60 left and 30 up, and the square of 30 lies on that side of the press,
// from (70, 70) to (100, 100). With Option the press is the centre, so 60 and 40 count to both
// sides and give (40, 60, 160, 140).
TEST_F(PathCreation, ShiftMakesASquareOfTheShorterSideAndAltDrawsFromTheCentre)
{
    const struct {
        Modifiers modifiers;
        LXPoint to;
        LXRect shown;
    } cases[] = {
        {kNoModifiers, {160, 140}, {100, 100, 160, 140}},
        {kShiftModifier, {160, 140}, {100, 100, 140, 140}},
        {kShiftModifier, {130, 180}, {100, 100, 130, 130}},
        {kShiftModifier, {40, 70}, {70, 70, 100, 100}},
        {kOptionModifier, {160, 140}, {40, 60, 160, 140}},
        {kShiftModifier | kOptionModifier, {160, 140}, {60, 60, 140, 140}},
    };
    for (const auto& [modifiers, to, shown] : cases) {
        // The press carries no modifiers. They come with the move alone, so the shape has to
        // follow the modifiers of the step and not those of the press.
        user.Press(At(100, 100));
        user.MoveTo(At(to.x, to.y), modifiers);
        EXPECT_EQ(Shown(), shown) << modifiers;
        EXPECT_EQ(The<Cursors>().Current().id, kCreationCursorID);
        EXPECT_EQ(The<Tracking>().cursorState, CPathCreationTracker::kFrameCursorOption);
        // Escape before the release keeps this case from making an item, so the next case presses
        // on an empty layer again.
        user.Key(kVirtualEscapeKey);
        user.Release();
        ExpectNothingLeftOfTheDrag();
        EXPECT_EQ(The<Tracking>().cursorState, ICursorUtils::kNoTrackingCursorState);
    }
}

// With the space bar down, the move from (160, 140) to (200, 152) shifts the whole 60 by 40
// rectangle by (40, 12). Once the key is up, the corner at (140, 112) stays and only the opposite
// one follows the pointer. The spread's area ends at x = 900, so a pointer at 1000 leaves the
// right edge at 900 - 6 = 894.
TEST_F(PathCreation, TheSpaceBarMovesTheWholeRectangleAndTheSpreadHoldsIt)
{
    layout.Zoom(0.25);
    user.Press(At(100, 100));
    user.MoveTo(At(160, 140));
    user.KeyDown(kVirtualSpaceKey);
    user.MoveTo(At(200, 152));
    EXPECT_EQ(Shown(), LXRect(140, 112, 200, 152));
    user.KeyUp(kVirtualSpaceKey);
    user.MoveTo(At(1000, 152));
    EXPECT_EQ(Shown(), LXRect(140, 112, 894, 152)) << "6 inside the spread's pasteboard";
    user.Key(kVirtualEscapeKey);
    user.Release();
}

// Plain arrows change the counts, Command with arrows changes one gutter by the increment of 4,
// and the page keys change both gutters. Counts stop at 1 and gutters at 0. Right, Left, Left
// gives 2, 1, 1 columns, and three steps down from a gutter of 9 give 5, 1 and then 0 instead of
// -3.
TEST_F(PathCreation, KeysChangeTheGridThatTheSpriteShows)
{
    CurrentIncrementPrefs().increment = 4;
    const struct {
        std::vector<VirtualKey> keys;
        Modifiers modifiers;
        int32 rows;
        int32 columns;
        LXPoint gutters;
    } cases[] = {
        {{kVirtualUpArrowKey, kVirtualUpArrowKey, kVirtualRightArrowKey}, kNoModifiers, 3, 2, {9, 9}},
        {{kVirtualRightArrowKey, kVirtualLeftArrowKey, kVirtualLeftArrowKey, kVirtualUpArrowKey},
         kNoModifiers,
         2,
         1,
         {9, 9}},
        {{kVirtualDownArrowKey, kVirtualRightArrowKey}, kNoModifiers, 1, 2, {9, 9}},
        {{kVirtualRightArrowKey, kVirtualRightArrowKey, kVirtualUpArrowKey}, kCommandModifier, 1, 1, {17, 13}},
        {{kVirtualRightArrowKey, kVirtualDownArrowKey, kVirtualDownArrowKey, kVirtualDownArrowKey},
         kCommandModifier,
         1,
         1,
         {13, 0}},
        {{kVirtualUpArrowKey, kVirtualPageUpKey}, kNoModifiers, 2, 1, {13, 13}},
        {{kVirtualUpArrowKey, kVirtualPageDownKey, kVirtualPageDownKey, kVirtualPageDownKey},
         kNoModifiers,
         2,
         1,
         {0, 0}},
    };
    for (const auto& [keys, modifiers, rows, columns, gutters] : cases) {
        // Gutters outlive a drag, so without this reset each case would start from those that the
        // case before it left.
        CPathCreationTracker::fHSpacing = CPathCreationTracker::fVSpacing = 9;
        user.Press(At(100, 100));
        user.MoveTo(At(200, 200));
        EXPECT_EQ(Grid(), std::nullopt);
        for (const VirtualKey key : keys)
            user.Key(key, modifiers);
        // Read from the settings and not through Grid(), because some cases change only the
        // gutters and stay at one by one, where Grid() is empty.
        const auto& grid = As<DynamicTrackerData>(tracker.Get())->gridSettings;
        EXPECT_EQ(grid.rows, rows) << testing::PrintToString(keys);
        EXPECT_EQ(grid.columns, columns) << testing::PrintToString(keys);
        EXPECT_EQ(LXPoint(grid.horizontalGutter, grid.verticalGutter), gutters) << testing::PrintToString(keys);
        EXPECT_EQ(Grid().has_value(), rows > 1 || columns > 1);
        user.Key(kVirtualEscapeKey);
        user.Release();
    }
}

// The drag is 200 by 80. Two columns would each be (200 - 9) / 2 = 95.5 wide, more than the 80 of
// the height, so the cells shrink to 80 and the whole becomes 80 + 9 + 80 = 169 wide.
TEST_F(PathCreation, ShiftMakesEachCellOfTheGridSquare)
{
    user.Press(At(100, 100));
    user.MoveTo(At(300, 180));
    user.Key(kVirtualRightArrowKey);
    // No move follows the key, so the rectangle has to be worked out anew on the key press itself.
    user.KeyDown(kVirtualShiftKey);
    // Two cells of 80 by 80 with a gutter of 9: the height wins.
    EXPECT_EQ(Shown(), LXRect(100, 100, 269, 180));
    user.KeyUp(kVirtualShiftKey);
    user.Key(kVirtualEscapeKey);
    user.Release();
}

TEST_F(PathCreation, EveryDragStartsWithTheGuttersOfTheDocument)
{
    Put<GridPrefs>(layout.document)->gutter = 10;
    user.Press(At(100, 100));
    user.MoveTo(At(200, 200));
    user.Key(kVirtualRightArrowKey);
    EXPECT_EQ(Grid()->horizontalGutter, 10);
    // The increment is not set in this test, and one step adds 1.
    user.Key(kVirtualRightArrowKey, kCommandModifier);
    EXPECT_EQ(Grid()->horizontalGutter, 11);
    user.Key(kVirtualEscapeKey);
    user.Release();
    EXPECT_EQ(CPathCreationTracker::fHSpacing, 11) << "the gutters outlive the drag";

    // The last drag left 11 in the static gutter. Finding 10 right after the press shows that the
    // press itself takes the document's value again.
    user.Press(At(100, 100));
    EXPECT_EQ(CPathCreationTracker::fHSpacing, 10);
    EXPECT_EQ(CPathCreationTracker::fVSpacing, 10);
    user.Key(kVirtualEscapeKey);
    user.Release();
}

// The neighbour is 50 wide. A drag to x = 147 is 47 wide, 3 short, and is stretched to 150; drawn
// to the left, to 53, its left edge goes to 50 and the press stays fixed. A width of 45 is too far
// off and stays. The height of 42 stays too, though the neighbour is 40 high, as only widths are
// matched.
TEST_F(PathCreation, ASideNearlyAsLongAsThoseOfOtherItemsTakesTheirLength)
{
    struct Switches : CLXUnknown<ISmartDimensionUtils> {
        using CLXUnknown::CLXUnknown;
        bool16 IsEnabled() const override { return true; }
        bool16 MatchesWidths() const override { return true; }
        bool16 MatchesHeights() const override { return false; }
    };
    const Node* neighbor = AddFrame(layout.layer, {300, 20, 350, 60});
    // The width on offer, 50, is entered here by hand together with the item that has it. It must
    // agree with the neighbour's frame above.
    As<SmartDimensionData>(layout.view)->width = {50, {GetUID(neighbor)}};
    const struct {
        LXPoint to;
        bool16 vetoed;
        LXRect shown;
    } cases[] = {
        {{147, 142}, false, {100, 100, 150, 142}},
        {{53, 142}, false, {50, 100, 100, 142}},
        {{145, 142}, false, {100, 100, 145, 142}},
        {{147, 142}, true, {100, 100, 147, 142}},
    };
    Put<Switches>(Utilities());
    // On the workspace of the active context, beside its other preferences.
    auto* veto = Put<Holder<ISmartDimensionVetoPrefs>>(&CurrentIncrementPrefs());
    for (const auto& [to, vetoed, shown] : cases) {
        veto->Set(vetoed);
        user.Press(At(100, 100));
        user.MoveTo(At(to.x, to.y));
        EXPECT_EQ(Shown(), shown);
        user.Key(kVirtualEscapeKey);
        user.Release();
    }
}

/// Makes plain frames through its hooks, and notes each hook that it hears.
struct NotingDrawing : Drawing {
    NotingDrawing(ILXUnknown* boss, DragTest* test) : Drawing(boss, test), test(test) {}

    // The first two points are opposite corners of the cell. The frame is put on the parent here
    // and its reference returned, so the hooks that follow have a real item to work on, though
    // most of them only write a note.
    UIDRef CreatePageItem(const UIDRef& parent, const R8Vector<LXPoint>& points, const IEvent&,
                          IPlaceBehavior::eAfterPlace* afterPlace) override
    {
        *afterPlace = IPlaceBehavior::kNothingAfterPlace;
        const LXRect cell{points[0], points[1]};
        Note("create " + testing::PrintToString(cell));
        return GetUIDRef(AddFrame(Instantiate<Node>(parent), cell));
    }

    void ProcessAdditionalCreationCommands(const UIDRef&, const UIDRef&, const R8Vector<LXPoint>&,
                                           IPlaceBehavior::eAfterPlace) override
    {
        Note("path");
    }
    void AddToHierarchy(const UIDRef&, const UIDRef&) override { Note("parent"); }
    void SetBoundingBox(const UIDRef&, const UIDRef&, const R8Vector<LXPoint>&) override
    {
        Note("bounds");
        // Counts down to the failing item: with 2, the first call leaves 1 and the second reaches
        // 0 and sets the error. The check for zero comes first, so a value of 0 never counts and
        // no item fails.
        if (failsAt && --failsAt == 0)
            ErrorUtils::LXSetGlobalErrorCode(kFailure);
    }
    void ProcessAdditionalSelectionCommands(const UIDRef&) override { Note("select"); }
    void ProcessAddToSelectionCommand(IControlView*, const UIDRef&) override { Note("add"); }

    // The callback runs last, after the base class has finished the step, because it may abort
    // this tracker and release it. Nothing here touches the tracker afterwards.
    void ContinueTracking(const LXPoint& point, bool16 moved) override
    {
        Drawing::ContinueTracking(point, moved);
        if (test->onStep)
            test->onStep();
    }

    bool16 SufficientSize(const R8Vector<LXPoint>& points) override
    {
        return acceptsClicks || Drawing::SufficientSize(points);
    }

    // The hooks have no point to report, so an empty one is passed. It is printed as " (0, 0)" at
    // the end of each note, which the expected lists include and Cells() cuts off.
    void Note(const std::string& what) { test->Note(what, {}); }

    // Kept here as well, since the base class uses its test only while it is constructed.
    DragTest* test;
    bool acceptsClicks = false;
    /// The item whose bounds fail, counted from 1.
    int32 failsAt = 0;
};

// The base constructor has already installed Drawing, and the registration made here takes its
// place. Tests may therefore cast `tracker` to NotingDrawing once a press has created it.
class GridOfFrames : public PathCreation {
protected:
    GridOfFrames()
    {
        UseTracker<NotingDrawing>()
            .With<NoHandleSprite>()
            .With<PathGeometry>()
            .With<Holder<IDragStartedFlag>>();
    }

    /// Only the cells that were made.
    std::vector<std::string> Cells()
    {
        std::vector<std::string> cells;
        for (const std::string& heard : Heard()) {
            // Both "create " and the closing " (0, 0)" are 7 characters long, so "create (100,
            // 100, 145.5, 200) (0, 0)" becomes "(100, 100, 145.5, 200)". Heard() returns only the
            // notes since its last call, so Cells() can be asked once for each drag.
            if (heard.starts_with("create "))
                cells.push_back(heard.substr(7, heard.size() - 7 - 7));
        }
        return cells;
    }
};

TEST_F(GridOfFrames, EachCellIsMadeInTurnAndAllButTheFirstAreAddedToTheSelection)
{
    // Three rows and two columns in 100 by 100 with gutters of 9 give cells (100 - 9) / 2 = 45.5
    // wide and (100 - 18) / 3 = 27.333 high. They are made row by row, so the second row begins at
    // 100 + 27.333 + 9 = 136.333.
    Draw({100, 100}, {200, 200}, {kVirtualUpArrowKey, kVirtualUpArrowKey, kVirtualRightArrowKey});
    // The tracker selects the first item of a grid itself.
    EXPECT_THAT(Heard(),
                ElementsAre("create (100, 100, 145.5, 127.333) (0, 0)", "path (0, 0)", "parent (0, 0)",
                            "bounds (0, 0)", "create (154.5, 100, 200, 127.333) (0, 0)", "path (0, 0)",
                            "parent (0, 0)", "bounds (0, 0)", "add (0, 0)",
                            "create (100, 136.333, 145.5, 163.667) (0, 0)", "path (0, 0)", "parent (0, 0)",
                            "bounds (0, 0)", "add (0, 0)", "create (154.5, 136.333, 200, 163.667) (0, 0)",
                            "path (0, 0)", "parent (0, 0)", "bounds (0, 0)", "add (0, 0)",
                            "create (100, 172.667, 145.5, 200) (0, 0)", "path (0, 0)", "parent (0, 0)",
                            "bounds (0, 0)", "add (0, 0)", "create (154.5, 172.667, 200, 200) (0, 0)",
                            "path (0, 0)", "parent (0, 0)", "bounds (0, 0)", "add (0, 0)"));
    // Only the first item is selected, because the hook that would add the others merely notes its
    // call here.
    EXPECT_THAT(layout.Selected(), ElementsAre(Made().front()));

    Draw({100, 100}, {200, 200});
    EXPECT_THAT(Heard(), ElementsAre("create (100, 100, 200, 200) (0, 0)", "path (0, 0)", "parent (0, 0)",
                                     "bounds (0, 0)", "select (0, 0)"));
    ExpectNothingLeftOfTheDrag();
}

// Columns are counted from the side of the press, so a drag to the left makes the right cell
// first. A gutter of 150 does not fit into a width of 100; it is dropped and each of the two cells
// gets 50.
TEST_F(GridOfFrames, CellsBeginInTheCornerOfThePressAndShareTooNarrowAnAreaEvenly)
{
    const struct {
        LXPoint from;
        LXPoint to;
        LXReal gutter;
        std::vector<std::string> cells;
    } cases[] = {
        {{200, 200}, {100, 100}, 9, {"(154.5, 100, 200, 200)", "(100, 100, 145.5, 200)"}},
        {{200, 100}, {100, 200}, 9, {"(154.5, 100, 200, 200)", "(100, 100, 145.5, 200)"}},
        {{100, 200}, {200, 100}, 9, {"(100, 100, 145.5, 200)", "(154.5, 100, 200, 200)"}},
        {{100, 100}, {200, 200}, 150, {"(100, 100, 150, 200)", "(150, 100, 200, 200)"}},
    };
    for (const auto& [from, to, gutter, cells] : cases) {
        CPathCreationTracker::fHSpacing = gutter;
        Draw(from, to, {kVirtualRightArrowKey});
        EXPECT_EQ(Cells(), cells) << testing::PrintToString(from);
    }
}

TEST_F(GridOfFrames, ARowOrColumnCountBelowOneCountsAsOne)
{
    const struct {
        int32 rows;
        int32 columns;
        std::vector<std::string> cells;
    } cases[] = {
        {0, 2, {"(100, 100, 145.5, 200)", "(154.5, 100, 200, 200)"}},
        {2, -3, {"(100, 100, 200, 145.5)", "(100, 154.5, 200, 200)"}},
    };
    for (const auto& [rows, columns, cells] : cases) {
        layout.Select({});
        user.Press(At(100, 100));
        user.MoveTo(At(200, 200));
        user.Key(kVirtualRightArrowKey);
        // Whoever else draws the grid may have changed it.
        auto& grid = As<DynamicTrackerData>(tracker.Get())->grid;
        // Written after the arrow key, because there is no grid to change before a key has made
        // one. The gutter of 9 still applies, so two rows are 45.5 high each.
        grid->rows = rows;
        grid->columns = columns;
        user.Release();
        EXPECT_EQ(Cells(), cells) << rows << " by " << columns;
    }
}

TEST_F(GridOfFrames, AFailureStopsTheGridAndTheStepUndoesItself)
{
    user.Press(At(100, 100));
    // Can be set only after the press, which creates the tracker.
    As<NotingDrawing>(tracker.Get())->failsAt = 2;
    user.MoveTo(At(200, 200));
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualRightArrowKey);
    user.Release();
    // Three columns were asked for. The second frame is created before its bounds fail, so two are
    // noted and the third is never begun.
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_EQ(The<CommandProcessor>().SequenceDepth(), 0);
    // The error code is global, so it is cleared here; otherwise the next test would start with a
    // failure already set.
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
}

TEST_F(GridOfFrames, NothingIsMadeOfAClickOrOfADragAbortedInItsLastStep)
{
    Draw({100, 100}, {103, 97});
    EXPECT_THAT(Cells(), IsEmpty());

    user.Press(At(100, 100));
    user.MoveTo(At(200, 200));
    // In the step that the release makes, the tracker aborts and lets go of itself.
    onStep = [&] {
        tracker.Get()->AbortTracking(nullptr);
        tracker.Get()->Release();
    };
    // The callback was set after the last move, so the step of this release is the first to run
    // it.
    user.Release();
    EXPECT_THAT(Cells(), IsEmpty());
    ExpectNothingLeftOfTheDrag();
}

// The layer is shifted by 100, so cells given in its own coordinates would show at once as wrong
// by that amount. Without a source the grid fills the spread's 1200 units, each column (1200 - 9)
// / 2 = 595.5 wide. With the source it is 600 by 800 and starts at the click, with columns of
// 295.5.
TEST_F(GridOfFrames, AClickMakesItemsOnlyForATrackerThatAcceptsThem)
{
    struct Page : CLXUnknown<IGridSource> {
        using CLXUnknown::CLXUnknown;
        UID GetSourceUID(int32, int32) const override { return GetUID(As<Node>(this)->Children().front()); }
    };
    layout.layer->SetInnerToParent(LXMatrix::Translation({100, 0}));
    // Each press creates a new tracker with acceptsClicks false, so the flag has to be set again
    // after every one.
    const auto press = [&](const LXPoint& at) {
        user.Press(At(at.x, at.y));
        As<NotingDrawing>(tracker.Get())->acceptsClicks = true;
    };

    press({100, 100});
    user.Release();
    EXPECT_THAT(Cells(), ElementsAre("(100, 100, 100, 100)")) << "on the pasteboard, where the click was";

    // A grid fills the spread, or takes the size of its grid source at the click; its cells begin on the
    // spread.
    press({100, 100});
    user.Key(kVirtualRightArrowKey);
    user.Release();
    EXPECT_THAT(Cells(), ElementsAre("(-300, -300, 295.5, 1100)", "(304.5, -300, 900, 1100)"));
    Put<Page>(layout.spread);
    layout.Zoom(0.5);
    press({100, 100});
    user.Key(kVirtualRightArrowKey);
    user.Release();
    EXPECT_THAT(Cells(), ElementsAre("(100, 100, 395.5, 900)", "(404.5, 100, 700, 900)"));
    press({700, 100});
    user.Key(kVirtualRightArrowKey);
    user.Release();
    // The second column would begin at 700 + 295.5 + 9 = 1004.5, beyond the spread's edge at 900,
    // and is left out. The first is made whole, though it reaches past that edge.
    EXPECT_THAT(Cells(), ElementsAre("(700, 100, 995.5, 900)"));
}

/// The sample's rectangle frame tool, chosen as a user chooses it.
class RectangleFrameTool : public PathCreation {
protected:
    RectangleFrameTool() { The<ToolBox>().Choose(CreateObject<ITool>(kRectangleFrameToolBoss)); }

    // Changes the document: afterwards the step is undone and the layer is empty. It expects
    // exactly one step in the history, so call it before a second drag is made.
    void ExpectOneStepThatUndoesItAll()
    {
        EXPECT_EQ(The<CommandProcessor>().UndoStepNames().size(), 1u);
        The<CommandProcessor>().Undo();
        EXPECT_THAT(Boxes(), IsEmpty());
    }
};

TEST_F(RectangleFrameTool, ArrowKeysTurnTheDragIntoAGridOfFrames)
{
    Put<GridPrefs>(layout.document)->gutter = 10;
    // The area is 200 by 100. Three columns with gutters of 10 are (200 - 20) / 3 = 60 wide, and
    // two rows are (100 - 10) / 2 = 45 high.
    Draw({50, 50}, {250, 150}, {kVirtualRightArrowKey, kVirtualRightArrowKey, kVirtualUpArrowKey});
    EXPECT_THAT(Boxes(),
                ElementsAre(LXRect(50, 50, 110, 95), LXRect(120, 50, 180, 95), LXRect(190, 50, 250, 95),
                            LXRect(50, 105, 110, 150), LXRect(120, 105, 180, 150), LXRect(190, 105, 250, 150)));
    EXPECT_EQ(layout.Selected(), Made());
    ExpectNothingLeftOfTheDrag();
    ExpectOneStepThatUndoesItAll();

    user.Press(At(50, 50));
    user.MoveTo(At(250, 150));
    user.Key(kVirtualRightArrowKey);
    user.Key(kVirtualEscapeKey);
    user.Release();
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(The<CommandProcessor>().SequenceDepth(), 0);
    ExpectNothingLeftOfTheDrag();
}

TEST_F(RectangleFrameTool, ADragMakesAFilledFrameOnTheLayerAndAMereClickNothing)
{
    layout.layer->SetInnerToParent(LXMatrix::Translation({100, 0}));
    Draw({150, 150}, {60, 80});
    // Stops the test on a mismatch, as the next line needs a first child. The bounds are those on
    // the pasteboard, unaffected by the layer's shift of 100.
    ASSERT_THAT(Boxes(), ElementsAre(LXRect(60, 80, 150, 150)));
    const Node* frame = layout.layer->Children().front();
    EXPECT_TRUE(Peek<Looks>(frame)->fill.has_value());
    EXPECT_EQ(layout.Selected(), Made());
    ExpectOneStepThatUndoesItAll();

    Draw({150, 150}, {153, 147});
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(The<CommandProcessor>().UndoStepNames(), IsEmpty());
}

TEST_F(RectangleFrameTool, APressOnAnotherSpreadShowsItAndDrawsOnItsLayerInsideIt)
{
    Node* other = AddSpread(layout.document, {1000, 0, 1200, 300});
    Node* otherLayer = AddLayer(other);
    layout.Zoom(0.25);
    // The other spread's box ends at 1200 and its pasteboard 300 further on, at 1500. The right
    // edge is held 6 inside that, at 1494, though the pointer goes to 1600.
    Draw({1100, 100}, {1600, 200});

    EXPECT_EQ(SpreadShownIn(layout.view), GetUIDRef(other));
    ASSERT_EQ(otherLayer->GetChildCount(), 1);
    EXPECT_EQ(BoundsOf(otherLayer->QueryChild(0)), LXRect(1100, 100, 1494, 200));
    EXPECT_THAT(Boxes(), IsEmpty());
    ExpectOneStepThatUndoesItAll();
    EXPECT_EQ(otherLayer->GetChildCount(), 0);
    // Undo also brings back the spread shown before, so the change of spread belongs to the same
    // step as the frame.
    EXPECT_EQ(SpreadShownIn(layout.view), GetUIDRef(layout.spread));
}

TEST_F(RectangleFrameTool, AFailedCommandMakesNothing)
{
    // The failure comes after the drag has begun its work, so both checks matter: no frame may
    // remain on the layer, and no command sequence may stay open.
    The<CommandProcessor>().MakeFail(kSetBoundsCmdBoss);
    Draw({50, 50}, {250, 150}, {kVirtualRightArrowKey});
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(The<CommandProcessor>().SequenceDepth(), 0);
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
}

} // namespace
