/*
 * Runs the drag sprite over a page and reads back the pixels of its smart guides, gap markers and
 * dimension markers. The tests write the findings or dimensions by hand, so they check how a match
 * is drawn and not how it is found. A drag is shown in several steps, and its last step stays on
 * the screen after the drag object is gone, until an idle repaint clears it. Markers are green and
 * the dragged outline is red, so a search for one colour tells them apart. Boxes of pixels include
 * their last row and column.
 */
#include "platform/host/layout/Spread.h"
#include "sprites/feedback/FindMasterItemsIterator.h"
#include "sprites/feedback/NoHandleSprite.h"
#include "standin/host/Holder.h"
#include "standin/host/swatches/Swatches.h"
#include "tests/sprites/feedback/FeedbackTest.h"

namespace {

/// A spread on which the items of a master show, at an offset.
struct SpreadWithMaster : NodeShape {
    SpreadWithMaster(ILXUnknown* boss, Node* master, LXPoint offset)
        : NodeShape(boss), master(master), offset(offset)
    {
    }

    void IterateDrawOrder(const LXMatrix& matrix, ICallback* callback, int32 flags) override
    {
        // The master's items go first, so that those of the spread itself are drawn over them.
        Peek<IShape>(master)->IterateDrawOrder(LXMatrix::Translation(offset) * matrix, callback, flags);
        NodeShape::IterateDrawOrder(matrix, callback, flags);
    }

    Node* master;
    LXPoint offset;
};

struct ResizedTo : CLXUnknown<IResizePolygon> {
    ResizedTo(ILXUnknown* boss, LXRect frame) : CLXUnknown(boss), frame(frame) {}

    // Gives the same box however far the drag has moved.
    std::optional<LXPolygon4> GetPolygon() const override { return LXPolygon4{frame}; }

    LXRect frame;
};

class SmartGuides : public FeedbackTest {
protected:
    UID AddItem(const LXRect& box) { return GetUID(AddFrame(layout.layer, box)); }

    /// An item of a master that shows in that box.
    UID AddMasterItem(const LXRect& box)
    {
        const LXPoint offset{70, 30};
        Node* master = AddSpread(layout.document, {0, 0, 800, 600}, /*isMaster=*/true);
        // The master lies far from the spread that shows it, so where an item shows follows from
        // the offset and not from the master's own place.
        master->SetInnerToParent(LXMatrix::Translation({0, 5000}));
        Put<SpreadWithMaster>(layout.spread, IShape::kIID, master, offset);
        // The offset is taken off here because the spread adds it when it shows the master: a box
        // at {300, 500} is stored at {230, 470}.
        return GetUID(AddFrame(AddLayer(master), box - offset));
    }

    /// The second frame of a drag, in which only what the sprite made room for can show.
    void DragFrameTo(const LXPoint& leftTop, ClassID trackerClass = kTrackerBoss)
    {
        user.Idle();
        DragFeedback drag{layout, {frame}, trackerClass};
        // The frame starts at {100, 100}, so bringing it to {300, 300} takes an offset of {200,
        // 200}.
        for (const LXPoint& offset : {LXPoint{1, 1}, LXPoint{2, 2}, leftTop - LXPoint{100, 100}})
            drag.ShowMoved(offset);
    }

    // Makes the guides green, the colour that the tests look for.
    SmartGuidePrefs* prefs = ColorSmartGuides(layout, {0, 1, 0});
    SmartGuideData* findings = As<SmartGuideData>(layout.spread);
};

TEST_F(SmartGuides, AGuideSpansBothItemsAndMarksTheOtherEdgesThatTheyShare)
{
    using enum ISmartGuideData::GuideKind;
    const UID beside = AddItem({500, 300, 560, 350});
    const UID below = AddMasterItem({300, 500, 400, 520});
    // The dragged frame stands at {300, 300, 400, 350}. Its top guide runs from 300 to the far end
    // of the other item at 560. When guides don't align to edges, or for a centre guide, the top
    // and bottom that both items share are marked too, so the box grows down to 350.
    const struct {
        ISmartGuideData::Guide guide;
        bool alignsToEdges;
        LXRect lines;
    } cases[] = {
        {{{{500, 300}, {560, 300}}, kTopEdgeGuide, beside}, true, {300, 300, 560, 300}},
        {{{{500, 300}, {560, 300}}, kTopEdgeGuide, beside}, false, {300, 300, 560, 350}},
        {{{{500, 350}, {560, 350}}, kBottomEdgeGuide, beside}, false, {300, 300, 560, 350}},
        {{{{500, 325}, {560, 325}}, kCenterGuide, beside}, true, {300, 300, 560, 350}},
        {{{{400, 500}, {400, 520}}, kRightEdgeGuide, below}, true, {400, 300, 400, 520}},
        {{{{300, 500}, {300, 520}}, kLeftEdgeGuide, below}, false, {300, 300, 400, 520}},
    };
    for (const auto& [guide, alignsToEdges, lines] : cases) {
        // Both are cleared so that the guide of the case before isn't drawn again.
        findings->horizontal = findings->vertical = std::nullopt;
        (guide.item == beside ? findings->horizontal : findings->vertical) = guide;
        prefs->alignsToEdges = alignsToEdges;
        DragFrameTo({300, 300});
        EXPECT_EQ(ExtentOf(kGreen), lines) << guide.kind;
    }
    EXPECT_GT(findings->timesDrawn, 0);
    user.Idle();
    EXPECT_FALSE(ExtentOf(kGreen));
}

TEST_F(SmartGuides, APageGuideHasAColorOfItsOwn)
{
    Put<Holder<IPageGuideColorPrefs>>(prefs)->Set(NewPlainColor(GetDataBase(frame), {0, 0, 1}));
    findings->horizontal = {{{0, 300}, {700, 300}}, ISmartGuideData::kPageGuide, GetUID(frame)};
    DragFrameTo({300, 300});
    // The page guide keeps its own length, from 0 to 700, and isn't cut or stretched to the frame.
    EXPECT_EQ(ExtentOf(kBlue), LXRect(0, 300, 700, 300));
    EXPECT_FALSE(ExtentOf(kGreen));
}

TEST_F(SmartGuides, EqualGapsOfAColumnAreMeasuredWhereThereIsRoom)
{
    // The pair leaves a gap of 60, from 240 to 300, and a frame at 400 leaves another, from 340.
    // Lines start 3 beyond an item and end 15 beyond the pair: 403 to 435 on the right. With the
    // pair's right edge at 795 that would leave the page, so they go left, 285 to 297; with no
    // room on either side they stand around x = 400. A gap of 59.2 still counts as equal, one of
    // 60.2 doesn't.
    const struct {
        LXReal left, right, draggedTop;
        std::optional<LXRect> markers;
    } cases[] = {
        {300, 420, 400, LXRect{403, 240, 435, 400}},
        {300, 795, 400, LXRect{285, 240, 297, 400}},
        {5, 795, 400, LXRect{398, 240, 402, 400}},
        {300, 420, 399.2, LXRect{403, 240, 435, 399}},
        {300, 420, 400.2, std::nullopt},
    };
    for (const auto& [left, right, draggedTop, markers] : cases) {
        findings->column = {{AddItem({left, 300, right, 340}), AddItem({left, 200, right, 240})}};
        DragFrameTo({300, draggedTop});
        EXPECT_EQ(ExtentOf(kGreen), markers) << left << ' ' << right << ' ' << draggedTop;
    }
}

TEST_F(SmartGuides, SomeTrackersTakeTheBreadthOfThePair)
{
    findings->column = {{AddItem({300, 300, 420, 340}), AddItem({300, 200, 420, 240})}};
    // The tracker's boss must exist before the drag creates one.
    DefineBoss(kPairModeTrackerBosses.front());
    DragFrameTo({300, 400}, kPairModeTrackerBosses.front());
    // The lines start at 423, which is 3 beyond the pair's edge at 420, and not at 403 beside the
    // dragged frame.
    EXPECT_EQ(ExtentOf(kGreen), LXRect(423, 240, 435, 400));
}

TEST_F(SmartGuides, APairThatLacksAnItemTakesNoRoom)
{
    DragFeedback drag{layout, {frame}};
    drag.ShowMoved({300, 200});
    const auto bounds = [&] {
        return LXRect{drag.sprite->GetDeviceBounds(&drag.context, CSprite::kNoFlags, &drag.matrix)};
    };
    const LXRect withoutPair = bounds();
    // The item that is there lies outside the moved frame, at {400, 300, 500, 350}, so the bounds
    // would grow if it counted.
    findings->column = {{AddItem({600, 400, 700, 450}), kInvalidUID}};
    EXPECT_EQ(bounds(), withoutPair);
}

TEST_F(SmartGuides, ARowIsMeasuredBelowByArrows)
{
    findings->row = {{AddItem({200, 300, 250, 340}), AddItem({450, 300, 500, 360})}};
    DragFrameTo({300, 300});

    // Gaps of 50 lie on both sides of the frame. The lines start 3 below the shallowest item, at
    // 343, and end 15 below the deepest, at 375.
    EXPECT_EQ(ExtentOf(kGreen), LXRect(250, 343, 450, 375));
    // Away from the arrow heads the shaft is one pixel high; near its end, at x = 256, the head is
    // five high.
    EXPECT_EQ(ExtentOf(kGreen, {260, 0, 290, 600}), LXRect(260, 369, 289, 369));
    EXPECT_EQ(ExtentOf(kGreen, {256, 0, 257, 600}), LXRect(256, 367, 256, 371));
    // Under the dragged frame itself, between the two gaps, nothing is drawn.
    EXPECT_EQ(At(350, 369), kWhite);
    EXPECT_EQ(At(425, 369), kGreen);
}

TEST_F(SmartGuides, AnIteratorFindsOnlyMasterItemsAndStartsAfresh)
{
    const UIDList wanted{GetDataBase(frame), {GetUID(frame), AddMasterItem({300, 300, 400, 400})}};
    UIDList found;
    R8Vector<LXMatrix> matrices;
    FindMasterItemsIterator iterator{Peek<ISpread>(layout.spread), &found, &wanted, &matrices};
    iterator.IterateChildren();

    // The second run must replace what the first found, or the item and its matrix would be there
    // twice. The frame is wanted too, but stands on the spread itself and is left out.
    EXPECT_EQ(iterator.IterateChildren(), 1);
    EXPECT_EQ(found.front(), wanted.back());
    EXPECT_THAT(matrices, ElementsAre(LXMatrix::Translation({70, 30})));
}

using SmartDimensions = SmartGuides;

TEST_F(SmartDimensions, ANewFrameAsWideAsOthersIsMarkedWithThem)
{
    As<SmartDimensionData>(layout.view)->width = {
        100, {GetUID(frame), AddItem({600, 550, 700, 650}), AddMasterItem({600, 100, 700, 150})}};
    DragFeedback<NoHandleSprite> drag{layout, {}};
    const auto dragTo = [&](LXReal right) {
        DrawFrameWith(drag.tracker, {300, 300, right, 380});
        drag.ShowMoved(kZeroPoint);
    };
    // Widths of 80 and 90 match nothing; 100 does.
    dragTo(380);
    dragTo(390);
    dragTo(400);
    // A marker stands 5 to 11 below its item: 155 to 161 for a bottom at 150.
    EXPECT_EQ(ExtentOf(kGreen, {0, 0, 250, 600}), LXRect(100, 155, 200, 161));
    EXPECT_EQ(ExtentOf(kGreen, {250, 0, 550, 600}), LXRect(300, 385, 400, 391));
    EXPECT_EQ(ExtentOf(kGreen, {550, 0, 800, 300}), LXRect(600, 155, 700, 161));
    // Below this item, which ends at 650, a marker would leave the view of 600, so it stands
    // above, 5 to 11 over the top at 550.
    EXPECT_EQ(ExtentOf(kGreen, {550, 300, 800, 600}), LXRect(600, 539, 700, 545));
    EXPECT_EQ(ExtentOf(kRed), LXRect(300, 300, 400, 380));
    EXPECT_EQ(At(348, 338), kRed);

    // At 110 the match is gone, and the markers of the step before must be wiped.
    dragTo(410);
    EXPECT_FALSE(ExtentOf(kGreen));
    prefs->matchesDimensions = false;
    dragTo(400);
    EXPECT_FALSE(ExtentOf(kGreen));
}

TEST_F(SmartDimensions, AnEdgeWithoutLengthGetsNoMarkerAndADragNeedsNoItemList)
{
    auto* data = As<SmartDimensionData>(layout.view);
    data->width = {100, {GetUID(frame)}};
    data->height = {0, {AddItem({500, 100, 560, 100})}};
    DragFeedback<NoHandleSprite> drag{layout, {}};
    drag.sprite->CreateSprite(&drag.context, /*items=*/nullptr, kZeroPoint, /*drawHandles=*/true);
    DrawFrameWith(drag.tracker, {300, 300, 400, 300});
    drag.ShowMoved(kZeroPoint);
    // The box holds the width markers of both frames and ends at x = 400, so the item of no height
    // at x = 500 has none.
    EXPECT_EQ(ExtentOf(kGreen), LXRect(100, 155, 400, 311));
}

TEST_F(SmartDimensions, AResizeIsMarkedOnlyInTheDirectionsOfItsHandle)
{
    const LXRect resized{100, 100, 220, 170};
    const UID twin = AddItem(resized + LXPoint{300, 200});
    auto* data = As<SmartDimensionData>(layout.view);
    data->width = {120, {GetUID(frame), twin}};
    data->height = {70, {twin}};

    // A side handle changes one dimension and a corner both. The centre, and a number that is no
    // handle, mark nothing.
    const std::pair<int32, std::string> cases[] = {{LXRect::kLeft, "w"},
                                                   {LXRect::kBottom, "h"},
                                                   {LXRect::kRightTop, "wh"},
                                                   {LXRect::kCenter, ""},
                                                   {12, ""}};
    for (const auto& [handle, marks] : cases) {
        DragFeedback<NoHandleSprite> drag{layout, {frame}};
        DrawFrameWith(drag.tracker, resized);
        Put<ResizedTo>(drag.tracker, IResizePolygon::kIID, resized);
        Peek<IResizeTrackerData>(drag.tracker)->Set(/*items=*/nullptr, {0, handle}, /*hideOriginal=*/false);
        drag.ShowMoved(kZeroPoint);

        // The points lie 8 below and 8 to the right of the resized box, halfway along each side,
        // then at the same places around its twin.
        for (const auto& [dx, dy] : {LXPoint{0, 0}, LXPoint{300, 200}}) {
            const std::string width = At(160 + dx, 178 + dy) == kGreen ? "w" : "";
            EXPECT_EQ(width + (At(228 + dx, 135 + dy) == kGreen ? "h" : ""), marks) << handle;
        }
        // Just below the frame's old box, where a marker would stand if the item being resized
        // were marked at its former size.
        EXPECT_EQ(At(150, 158), kWhite);
    }
}

TEST_F(SmartDimensions, AGridShowsItsCells)
{
    // Three columns in a width of 320 with gutters of 10 are (320 - 20) / 3 = 100 wide, and two
    // are (320 - 10) / 2 = 155. With no columns nothing shows on the sampled row.
    const struct {
        int32 columns;
        bool hasPath;
        std::vector<int32> edges;
    } cases[] = {
        {3, true, {300, 400, 410, 510, 520, 620}},
        {2, false, {300, 455, 465, 620}},
        {0, true, {}},
    };
    const LXRect box{300, 300, 620, 400};
    for (const auto& [columns, hasPath, edges] : cases) {
        // The using declaration makes CreateTrackerPaths callable from the test, which the case
        // without a path needs.
        struct GridSprite : NoHandleSprite {
            using NoHandleSprite::CreateTrackerPaths;
            using NoHandleSprite::NoHandleSprite;
        };
        // Clears the lines that the case before left on the screen.
        user.Idle();
        DragFeedback<GridSprite> drag{layout, {}};
        As<DynamicTrackerData>(drag.tracker)->grid = {.columns = columns, .horizontalGutter = 10, .frame = box};
        if (hasPath) {
            DrawFrameWith(drag.tracker, box);
            drag.ShowMoved(kZeroPoint);
        } else {
            ViewGraphicsContext screen{SurfaceOf(layout.view).GetViewPort(), layout.view, /*clip=*/nullptr};
            // Hairlines give one pixel for each edge, as the list of edges expects.
            screen.GetPort()->SetLineWidth(IGraphicsPort::kHairline);
            drag.sprite->CreateTrackerPaths(&screen);
        }

        std::vector<int32> seen;
        // The row at y = 320 runs inside the box and past both of its sides, so it crosses upright
        // lines but not the top or the bottom.
        for (int32 x = 250; x < 700; ++x) {
            if (At(x, 320) != kWhite)
                seen.push_back(x);
        }
        EXPECT_EQ(seen, edges) << columns;
    }
}

} // namespace
