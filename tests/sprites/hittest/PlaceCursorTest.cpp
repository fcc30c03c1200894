/*
 * Checks which cursor is shown while a graphic is placed or dropped, and how a point in a table is
 * classed against the edges of cells and of the table's frame. The cursor tests turn layout points
 * into global ones and ask the place behaviour for a cursor, with changing items, modifier keys
 * and utilities beneath it. The table tests call the table's hit test with both policies and
 * compare the position it names, across zooms and writing directions. Both fixtures build their
 * items on a sample layout window, which must exist before the other members.
 */
#include "platform/host/Edition.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sample/layout/Layout.h"
#include "sprites/hittest/CGraphicPlaceBehaviorUI.h"
#include "sprites/hittest/TableHitTestPolicies.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Table.h"
#include "tests/support/HostTest.h"
#include "windows/panorama/CPanorama.h"

namespace {

struct PlaceCursor : HostTest {
    CursorID At(const LXPoint& point, uint32 modifiers = 0) const
    {
        return placing->GetCursor(Place{layout.view, point}.globalPoint, modifiers).id;
    }

    CursorID DropAt(const LXPoint& point, uint32 modifiers = 0) const
    {
        return placing->GetDropCursor(Place{layout.view, point}.globalPoint, modifiers).id;
    }

    // The two points stand for the two basic cases: a frame without content, and one that already
    // holds an image.
    static constexpr LXPoint kOnEmptyFrame{50, 50};
    static constexpr LXPoint kOnPicture{150, 50};

    // Members are built in the order of declaration, and each item below needs the layer or the
    // frame declared before it.
    LayoutWindow layout;
    Node* empty = AddFrame(layout.layer, {10, 10, 90, 90});
    Node* picture = AddFrame(layout.layer, {110, 10, 190, 90});
    Node* image = AddImage(picture, {110, 10, 190, 90});
    InterfacePtr<CGraphicPlaceBehaviorUI> placing = Make<CGraphicPlaceBehaviorUI>();
};

TEST_F(PlaceCursor, ShowsWhetherTheGraphicWouldGoIntoAFrameOrACell)
{
    // Two columns in a width of 100 make cells 50 wide, so after the shift the graphic cell 1
    // covers x 250 to 300 in the first row. That makes (276, 210) the graphic cell, (226, 210) the
    // text cell beside it and (302, 210) a point just past the table.
    Table* table = AddTable(layout.layer, {0, 0, 100, 40}, /*rows=*/2, /*columns=*/2);
    As<Node>(table)->SetInnerToParent(LXMatrix::Translation({200, 200}));
    table->graphicCells = {1};
    layout.Zoom(0.5);

    EXPECT_EQ(At({700, 50}), kPlaceCursorID);
    EXPECT_EQ(At(kOnEmptyFrame), kPlaceIntoCursorID);
    EXPECT_EQ(At(kOnPicture), kPlaceCursorID);
    EXPECT_EQ(At({276, 210}), kPlaceIntoCursorID);
    EXPECT_EQ(At({226, 210}), kPlaceCursorID);
    EXPECT_EQ(At({302, 210}), kPlaceCursorID) << "near the table, but not in it";
    // The table can refuse as a whole, which overrides the graphic cell.
    table->barsPlacing = true;
    EXPECT_EQ(At({276, 210}), kPlaceCursorID);

    // The frame with the picture does have a place behaviour, so the plain cursor there comes from
    // its content and not from a missing behaviour.
    EXPECT_EQ(GetUID(placing->QueryPlaceBehaviorAt(kOnPicture)), GetUID(picture));
    EXPECT_FALSE(placing->QueryPlaceBehaviorAt({700, 50}));

    // The companion edition has its own plain cursor and offers to place into a frame that already
    // holds a picture, with no key pressed.
    The<Resources>().locale = {kCompanionFamily, LXLocaleId::kEnglish};
    EXPECT_EQ(At({700, 50}), kCompanionPlaceCursorID);
    EXPECT_EQ(At(kOnPicture), kPlaceIntoCursorID);
}

TEST_F(PlaceCursor, OptionAloneReplacesAPictureWithWhatCanBePlacedInto)
{
    // Stands for the loaded place cursor. The item is a field so that one object can offer first a
    // frame and then an image.
    struct Loaded : CLXUnknown<IDocumentPlaceData> {
        using CLXUnknown::CLXUnknown;
        UID GetItemToPlace() const override { return item; }
        bool16 ForbidsDrawingFromCenter() const override { return false; }
        UID item;
    };
    // Without data about a loaded item, Option changes nothing. Next a frame is loaded, which
    // cannot replace a picture; the image can.
    EXPECT_EQ(At(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceCursorID);
    auto* loaded = Put<Loaded>(layout.document);
    loaded->item = GetUID(empty);
    EXPECT_EQ(At(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceCursorID);
    loaded->item = GetUID(image);
    EXPECT_EQ(At(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceIntoCursorID);
    EXPECT_EQ(At(kOnPicture, ICursorMgr::kOptionKeyState | ICursorMgr::kShiftKeyState), kPlaceCursorID);

    // The text frame is added last and covers the picture, so it is what the point now finds, and
    // it takes no graphic.
    AddTextFrame(layout.layer, {110, 10, 190, 90});
    EXPECT_EQ(At(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceCursorID);
}

TEST_F(PlaceCursor, ADropLooksAtWhatIsDraggedAndAtTheDropMode)
{
    struct Dragged : CLXUnknown<IDraggedItemsUtils> {
        using CLXUnknown::CLXUnknown;
        UIDList GetDraggedItems() const override { return items; }
        UIDList items;
    };
    struct PlainDrops : CLXUnknown<IDropModeUtils> {
        using CLXUnknown::CLXUnknown;
        int32 GetDropMode() const override { return kPlainPlacing; }
    };
    // Nothing says yet what is dragged, so Option has no effect, as with a placement that has
    // nothing loaded.
    EXPECT_EQ(DropAt(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceCursorID);
    auto* dragged = Put<Dragged>(Utilities());
    dragged->items = UIDList{GetUIDRef(image)};
    EXPECT_EQ(DropAt(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceIntoCursorID);
    // The same image listed twice is enough to lose the replacing cursor: the list must hold a
    // single item.
    dragged->items.push_back(GetUID(image));
    EXPECT_EQ(DropAt(kOnPicture, ICursorMgr::kOptionKeyState), kPlaceCursorID);

    EXPECT_EQ(DropAt(kOnEmptyFrame), kPlaceIntoCursorID);
    // In plain placing mode even an empty frame does not take the drop, though the line before
    // shows that it did.
    Put<PlainDrops>(Utilities());
    EXPECT_EQ(DropAt(kOnEmptyFrame), kPlaceCursorID);
}

using Hit = ITableFrame::HitTestData;

struct TablePolicies : HostTest {
    // Runs the frame's policy and the cell's policy in one hit test, so the expected values show
    // which of the two had the final say.
    Hit::Position At(const LXPoint& point) const
    {
        return table->HitTest(point, FrameHitTestPolicyCallback{}, CellHitTestPolicyCallback{})->position;
    }

    LayoutWindow layout;
    Node* text = As<Node>(AddTextFrame(layout.layer, {0, 0, 150, 90})->QueryChild(0));
    /// Its middle cell is (50, 30, 100, 60).
    Table* table = AddTable(text, {0, 0, 150, 90}, /*rows=*/3, /*columns=*/3);
};

TEST_F(TablePolicies, NameTheEdgesOfCellsAndOfTheFrameInBothDirections)
{
    // The first nine points lie in the middle cell, one unit inside an edge or a corner. The rest
    // are near the table's outer edge, where the frame decides: (51, 1) is also one unit from its
    // cell's left edge, yet the answer is kAbove and not kAboveBefore. At (75, 95), five units
    // below the table, nothing applies.
    const struct {
        LXPoint point;
        Hit::Position position;
    } cases[] = {
        {{75, 45}, Hit::kInside},       {{75, 31}, Hit::kAbove},       {{99, 45}, Hit::kAfter},
        {{75, 59}, Hit::kBelow},        {{51, 45}, Hit::kBefore},      {{51, 31}, Hit::kAboveBefore},
        {{99, 31}, Hit::kAboveAfter},   {{51, 59}, Hit::kBelowBefore}, {{99, 59}, Hit::kBelowAfter},
        {{51, 1}, Hit::kAbove},         {{1, 31}, Hit::kBefore},       {{-1, -1}, Hit::kAboveBefore},
        {{151, 1}, Hit::kAboveAfter},   {{1, 91}, Hit::kBelowBefore},  {{151, 91}, Hit::kBelowAfter},
        {{75, 95}, Hit::kUnclassified},
    };
    for (const auto& [point, position] : cases) {
        table->direction = ITableModel::kLeftToRight;
        EXPECT_EQ(At(point), position) << testing::PrintToString(point);
        table->direction = ITableModel::kRightToLeft;
        // The table is 150 wide and its columns are equal, so reflecting x and reversing the
        // direction must give the same name: (99, 45) is kAfter, and so is (51, 45) from right to
        // left.
        EXPECT_EQ(At({150 - point.x, point.y}), position) << testing::PrintToString(point) << ", mirrored";
    }
}

TEST_F(TablePolicies, MeasureInPixelsWithinLimits)
{
    const struct {
        LXReal zoom;
        LXReal cellEdge;
        // Both widths are in layout units. The cell's edge is 2.5 pixels: 2.5 at zoom 1 and 1.25
        // at zoom 2, but not below 0.5 at zoom 10 (0.25 by division) and not above 10 at zoom 0.1
        // (25 by division). The side band is 2 pixels with an upper limit of 3.
        LXReal sideBand;
    } cases[] = {{1, 2.5, 2}, {2, 1.25, 1}, {10, 0.5, 0.2}, {0.5, 0.66 * 6, 3}, {0.1, 10, 3}};

    for (const auto& [zoom, cellEdge, sideBand] : cases) {
        SCOPED_TRACE(zoom);
        layout.Zoom(zoom);
        // The width counts from half a unit inside the cell's border at x 50. At zoom 1 the edge
        // therefore ends at 53: there the point is inside, and at 52.99 it is still kBefore.
        EXPECT_EQ(At({50.5 + cellEdge, 45}), Hit::kInside);
        EXPECT_EQ(At({50.49 + cellEdge, 45}), Hit::kBefore);
        // Just inside the band the frame names the side alone. At the band's end the cell takes
        // over and sees its top edge at y 30 as well.
        EXPECT_EQ(At({sideBand - 0.01, 30.1}), Hit::kBefore);
        EXPECT_EQ(At({sideBand, 30.1}), Hit::kAboveBefore) << "here the cell decides";
    }

    struct Vertical : CLXUnknown<ITableBandTest> {
        using CLXUnknown::CLXUnknown;
        bool16 IsVertical() const override { return true; }
    };
    layout.Zoom(1);
    Put<Vertical>(Peek<ITextFrame>(text)->QueryStory());
    // In a horizontal story the band at zoom 1 ends at 2, so 2.9 would be kAboveBefore. Vertical
    // text gets a wider band.
    EXPECT_EQ(At({2.9, 30.1}), Hit::kBefore);
}

TEST_F(TablePolicies, TakeAScaleOfZeroForOne)
{
    struct Unscaled : CPanorama {
        explicit Unscaled(ILXUnknown* boss) : CPanorama(boss, /*pushTransform=*/false) {}
        LXRect GetBounds() const override { return {}; }
        LXReal GetXScaleFactor(uint32) const override { return 0; }
    };
    layout.Zoom(2);
    Put<Unscaled>(layout.view);
    // The edge ends at 53, as at zoom 1. With the window's real zoom of 2 it would end at 51.75,
    // and 52.99 would already be inside.
    EXPECT_EQ(At({53, 45}), Hit::kInside);
    EXPECT_EQ(At({52.99, 45}), Hit::kBefore);
}

} // namespace
