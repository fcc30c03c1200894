#pragma once

#include "lists/dragdrop/CDragDropTarget.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Nodes.h"

/// The target of a tree view. It draws a line above or below the row under the pointer, at the depth to which
/// a drop would go, and scrolls while the pointer is outside the tree.
///
/// It accepts nothing itself. A subclass overrides CouldAcceptTypes, and at the drop reads the place from
/// fHilitedRow and fHilitePosition. Points are in the tree's view coordinates.
class GIZMOTRAY_EXPORT CTreeViewDragDropTarget : public CDragDropTarget {
public:
    /// Where a point or the line is, as seen from a row.
    enum Position : int32 { kBelowRow = -1, kOffRow = 0, kAboveRow = 1 };

    using CDragDropTarget::CDragDropTarget;

    bool16 HitTest_OutsideBounds(const POINT& point) const override;

protected:
    void DoDragEnter() override;
    void DoDragWithin(const LXPoint& point) override;
    void DoDragLeave() override;

    /// The half of the row that the point is level with.
    virtual Position HitTest(IControlView* row, const LXPoint& point);
    /// The row that the line belongs to. Between rows of different depths that may be the neighbour, and the
    /// position then changes to suit it. Answer null to allow no drop here.
    virtual IControlView* GetTarget(IControlView* row, Position& position, const LXPoint& point);
    /// Records the place, and draws its line.
    virtual void DrawHilite(IControlView* row, Position position);
    /// May move the ends of the line, which start as the edges of the row's frame. Only moving the left one
    /// inward shows, unless DirectDrawHilite is overridden too.
    virtual void AdjustHiliteLine(IControlView* /*row*/, LXReal& /*left*/, LXReal& /*right*/) {}
    virtual void RemoveOldHilite();
    /// Scrolls by as much as the point is outside the tree, and answers whether it is.
    virtual bool16 CheckScroll(const LXPoint& point);
    /// What CheckScroll answered last.
    virtual bool16 LastSeenOverScrollArea() { return fLastSeenOverScrollArea; }
    virtual bool DirectDrawHilite(ksaui::ui::UI_Node* node, ksaui::inkrig::Inkrig* canvas);

    /// Draws the tree, and then the line over it.
    bool DoDirectDrawing(ksaui::ui::UI_Node* node, ksaui::inkrig::Inkrig* canvas);

    /// The widget that holds the rows, found as a drag enters. Not counted.
    IControlView* fNodePanel = nullptr;
    /// Null while no line shows. Not counted.
    IControlView* fHilitedRow = nullptr;
    Position fHilitePosition = kOffRow;
    bool16 fScrollsVertically = true;
    bool16 fScrollsHorizontally = false;

private:
    /// The widget of the row on that side; null when there is none in view.
    IControlView* FindNeighbor(const IControlView* row, Position side) const;
    /// From the node panel's coordinates to the tree's.
    LXRect InTree(const LXRect& rowFrame) const;
    /// The frame of the tree, ending one unit short of each scroll bar that it has.
    LXRect GetRowArea() const;
    LXReal GetLineLevel(const LXRect& rowInTree) const;

    RECT fHiliteArea{};
    bool16 fLastSeenOverScrollArea = false;
};
