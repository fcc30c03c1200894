#pragma once

#include "platform/host/layout/Tables.h"
#include "standin/host/layout/Nodes.h"

#include <set>

namespace standin {

/// A table of equal cells that fills the box of a frame. The frame's boss is the table's model and its owner
/// too.
class Table : public CLXUnknown<ITableFrame> {
public:
    // How far inside a cell's edge its strokes end, and its content begins.
    static constexpr LXReal kCellStroke = 0.5;
    static constexpr LXReal kCellMargin = 6;

    Table(ILXUnknown* boss, int32 rows, int32 columns) : CLXUnknown(boss), rows(rows), columns(columns) {}

    InterfacePtr<ITableModel> QueryModel() const override { return InterfacePtr<ITableModel>{this}; }
    InterfacePtr<ITextFrame> QueryTextFrame() const override;
    LXMatrix GetInnerToPasteboardMatrix() const override { return InnerToPasteboardMatrix(this); }
    LXRect GetBounds() const override { return Peek<IItemGeometry>(this)->GetBoundingBox(); }
    /// Its own, unless it shows part of another frame's table.
    UIDRef GetTableRef() const override { return table.IsValid() ? table : GetUIDRef(this); }
    std::optional<LXRect> GetCellRect(const GridAddress& address, CellRectKind kind) const override;
    std::unique_ptr<HitTestData> HitTest(const LXPoint& point, const HitTestPolicyCallback& framePolicy,
                                         const HitTestPolicyCallback& cellPolicy) const override;

    const int32 rows;
    const int32 columns;
    ITableModel::Direction direction = ITableModel::kLeftToRight;
    bool barsPlacing = false;
    UIDRef table;
    /// The cells, counted along the rows, that are waiting for a graphic.
    std::set<GridID> graphicCells;
};

/// The parent may be the text content of a frame.
Table* AddTable(Node* parent, const LXRect& box, int32 rows, int32 columns);
/// A further frame of the table, with as many cells.
Table* ContinueTable(Node* parent, const LXRect& box, const Table* table);

void InstallTables();

} // namespace standin
