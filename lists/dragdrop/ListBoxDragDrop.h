#pragma once

#include "lists/dragdrop/CDragDropSource.h"
#include "lists/dragdrop/CDragDropTarget.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/Nodes.h"

/// The source of a list box's rows. It offers the default content, and shows no outline.
class GIZMOTRAY_EXPORT CListBoxDragDropSource : public CDragDropSource {
public:
    using CDragDropSource::CDragDropSource;

    HRGN DoMakeDragOutlineRegion() const override { return CDragDropSource::DoMakeDragOutlineRegion(); }
};

/// The target of a list box. In a reorderable list it draws a line below the row under the pointer, except
/// in and beside the selected block that is being dragged; at the list's edges it scrolls.
///
/// It accepts nothing itself. A subclass calls this CouldAcceptTypes from its own, and at the drop reads the
/// place from GetDropBeforeItemNumber.
class GIZMOTRAY_EXPORT CListBoxDragDropTarget : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

    bool16 HitTest_OutsideBounds(const POINT& point) const override;

protected:
    /// Notes in fIsDragFromSelf where the drag comes from, and refuses it.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                              const IDragDropController* controller) const override;
    void DoDragEnter() override;
    void DoDragWithin(const LXPoint& point) override;
    void DoDragLeave() override;

    /// Finds the unselected rows on either side of the clicked one, which may be kNoItem.
    virtual void CalculateCanInsertRange(int32 clickedRow);
    /// Whether the line may go between this row and the next; -1 asks about the place above the first row.
    virtual bool16 CanInsertBefore(int32 row) const;
    /// Answer false to have the place tracked without a line.
    virtual bool16 ShouldDrawInsertionGraphic() const { return true; }
    /// The row before which the last line stood, even once the drag has left; kNoItem when the pointer was
    /// last over a row where nothing may be inserted.
    virtual int32 GetDropBeforeItemNumber() const { return fDropBeforeAnswer; }
    /// The bounds are those of the row below the line.
    virtual void DrawInsertionGraphic(const LXRect& rowBounds);
    virtual void RemoveInsertionGraphic(const LXRect& rowBounds);

    /// Draws the list, and then the line over it.
    bool DoDirectDrawingForTargetHilite(ksaui::ui::UI_Node* node, ksaui::inkrig::Inkrig* canvas);
    bool DirectDrawHilite(ksaui::ui::UI_Node* node, ksaui::inkrig::Inkrig* canvas);

    /// Whether the drag that was last tested comes from the source on the list's own boss.
    mutable int32 fIsDragFromSelf = false;

private:
    enum LinePosition : int32 { kBetweenRows = 0, kAtTopOfView = 1, kAtBottomOfView = 2 };
    /// Unlike kNoItem, not even the row above it can be under the pointer.
    static constexpr int32 kNoLine = -2;

    void ShowLineBefore(int32 row);
    void HideLine();
    bool IsReorderable() const;
    int32 CountRows() const;
    /// The two units across the top edge of the row.
    LXRect BandAbove(const LXRect& rowBounds) const;

    int32 fRowAboveBlock = IListBoxController::kNoItem;
    int32 fRowBelowBlock = IListBoxController::kNoItem;
    bool16 fIsLineShown = false;
    LinePosition fLinePosition = kBetweenRows;
    int32 fDropBeforeRow = 0;
    LXRect fInsertionBounds;
    RECT fInsertionArea{};
    int32 fDropBeforeAnswer = 0;
};
