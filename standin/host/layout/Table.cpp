/*
 * Makes a frame behave as a table of equal cells. AddTable puts the table and its helper parts on
 * one boss, and the helpers reach the row count, direction and cell state through that shared
 * Table instead of keeping copies. Cell rectangles are computed from the frame's current box, and
 * HitTest builds on them before it lets the caller's policies classify the hit.
 */
#include "standin/host/layout/Table.h"

#include "platform/host/layout/Placing.h"
#include "standin/host/layout/Layout.h"

namespace standin {

namespace {

struct TableModel : CLXUnknown<ITableModel> {
    using CLXUnknown::CLXUnknown;

    Direction GetDirection() const override { return As<Table>(this)->direction; }

    GridID GetGridID(const GridAddress& address) const override
    {
        // Cells are numbered along the rows from 0: with 4 columns, row 1 and column 2 give 1 * 4
        // + 2 = 6. The same numbers are the keys of graphicCells.
        return address.row * As<Table>(this)->columns + address.column;
    }
};

struct TableOwnerLink : CLXUnknown<ITableObjectLink> {
    using CLXUnknown::CLXUnknown;

    UIDRef GetOwnerRef() const override { return GetUIDRef(this); }
};

struct EmptyGraphicCell : CLXUnknown<ICellContent> {
    using CLXUnknown::CLXUnknown;

    bool16 AcceptsGraphic() const override { return true; }
};

struct TablePlaceBar : CLXUnknown<ITablePlaceBar> {
    using CLXUnknown::CLXUnknown;

    bool16 IsLocked(bool16) const override { return As<Table>(this)->barsPlacing; }
};

struct CellContentLookup : CLXUnknown<ICellContentLookup> {
    using CLXUnknown::CLXUnknown;

    ClassID GetContentClass(GridID cell) const override
    {
        return As<Table>(this)->graphicCells.contains(cell) ? kGraphicCellContentBoss : kInvalidClass;
    }

    InterfacePtr<ICellContent> QueryContent(GridID cell) const override
    {
        return CreateObject<ICellContent>(GetContentClass(cell));
    }
};

} // namespace

InterfacePtr<ITextFrame> Table::QueryTextFrame() const
{
    return InterfacePtr<ITextFrame>{As<Node>(this)->FindOwnOrEnclosing(ITextFrame::kIID)};
}

std::optional<LXRect> Table::GetCellRect(const GridAddress& address, CellRectKind kind) const
{
    if (address.row < 0 || address.row >= rows || address.column < 0 || address.column >= columns)
        return std::nullopt;

    const LXRect box = GetBounds();
    const LXPoint size{box.Width() / columns, box.Height() / rows};
    const LXPoint corner = box.LeftTop() + LXPoint{address.column * size.x, address.row * size.y};
    // The inset applies to all four sides. In a box 200 wide with 4 columns, column 2 runs from
    // 100 to 150, and its content from 106 to 144.
    const LXReal inset = kind == kContentRect ? kCellMargin : kind == kInsideStrokesRect ? kCellStroke : 0;
    return LXRect{corner, corner + size}.Grown(-inset);
}

std::unique_ptr<ITableFrame::HitTestData> Table::HitTest(const LXPoint& point,
                                                         const HitTestPolicyCallback& framePolicy,
                                                         const HitTestPolicyCallback& cellPolicy) const
{
    const LXRect box = GetBounds();
    const bool isRightToLeft = direction == ITableModel::kRightToLeft;
    auto hit = std::make_unique<HitTestData>();
    // The clamp gives a point outside the box the nearest cell, so the address is valid as long as
    // there is at least one row and one column; the dereference of GetCellRect below relies on
    // that. With 4 columns in a width of 200, an offset of 130 gives 130 * 4 / 200 = 2.6, so
    // column 2. Columns count from the left in either direction; only the flags for before and
    // after swap.
    hit->address = {std::clamp(Saturate((point.y - box.top) * rows / box.Height()), 0, rows - 1),
                    std::clamp(Saturate((point.x - box.left) * columns / box.Width()), 0, columns - 1)};
    hit->isInCell = GetCellRect(hit->address, kInsideStrokesRect)->PointIn(point);
    hit->isOnCellStroke = !hit->isInCell && box.PointIn(point);
    (isRightToLeft ? hit->isAfterColumns : hit->isBeforeColumns) = point.x < box.left;
    (isRightToLeft ? hit->isBeforeColumns : hit->isAfterColumns) = point.x > box.right;
    hit->isAboveRows = point.y < box.top;
    hit->isBelowRows = point.y > box.bottom;

    // The frame policy goes first, and the cell policy is asked only if the position is still
    // unclassified. Both see the geometry filled in above.
    framePolicy(point, this, hit.get());
    if (hit->position == HitTestData::kUnclassified)
        cellPolicy(point, this, hit.get());
    return hit;
}

Table* AddTable(Node* parent, const LXRect& box, int32 rows, int32 columns)
{
    Node* frame = AddFrame(parent, box);
    TakeAway(frame, IPlaceBehavior::kIID);
    // The parts put on here cast their boss to Table when asked, so they can't be used until the
    // last line has added it.
    Put<TableModel>(frame);
    Put<TableOwnerLink>(frame);
    Put<TablePlaceBar>(frame);
    Put<CellContentLookup>(frame);
    return Put<Table>(frame, Table::kIID, rows, columns);
}

Table* ContinueTable(Node* parent, const LXRect& box, const Table* table)
{
    Table* next = AddTable(parent, box, table->rows, table->columns);
    // Takes the reference that the given frame shows, not the frame itself, so a third frame made
    // from the second still refers to the first.
    next->table = table->GetTableRef();
    return next;
}

void InstallTables()
{
    // Only the cell content needs a boss of its own; the other parts are put on single frames by
    // AddTable.
    DefineBoss(kGraphicCellContentBoss).With<EmptyGraphicCell>();
}

} // namespace standin
