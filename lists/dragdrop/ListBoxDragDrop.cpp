#include "lists/dragdrop/ListBoxDragDrop.h"

#include "lists/dragdrop/DropLine.h"
#include "platform/toolkit/ListBoxAttributes.h"

#include <boost/bind/bind.hpp>

using ksaui::inkrig::Inkrig;
using ksaui::ui::UI_Node;

namespace {

constexpr int32 kNoItem = IListBoxController::kNoItem;
constexpr int32 kAboveFirstRow = -1;

} // namespace

bool16 CListBoxDragDropTarget::HitTest_OutsideBounds(const POINT& point) const
{
    return IsWithinScrollZones(this, point);
}

DragDrop::TargetResponse CListBoxDragDropTarget::CouldAcceptTypes(DataObjectIterator* data,
                                                                  const IDragDropSource* source,
                                                                  const IDragDropController* controller) const
{
    fIsDragFromSelf = SameAsDragSource(source);
    return CDragDropTarget::CouldAcceptTypes(data, source, controller);
}

void CListBoxDragDropTarget::DoDragEnter()
{
    fIsLineShown = false;
    fDropBeforeRow = kNoLine;
    fDropBeforeAnswer = kNoItem;
    CalculateCanInsertRange(Peek<IListBoxController>(this)->GetClickItem());
}

void CListBoxDragDropTarget::DoDragWithin(const LXPoint& point)
{
    const InterfacePtr<IListBoxController> list{this};
    CalculateCanInsertRange(list->GetClickItem());

    int32 row = list->FindRowHit(point);
    if (list->ClickedWhichPart(point) != IListBoxController::kItemPart) {
        const auto wanted = list->CheckDragScroll(point);
        const auto possible = list->CheckScrollDirection(wanted);
        if (wanted == IListBoxController::kNoScroll || possible != IListBoxController::kNoScroll) {
            HideLine();
            list->ScrollList(possible);
            return;
        }

        // The list can scroll no further. Only at its very top is that a place of its own.
        if (row != 0)
            return;
        row = kAboveFirstRow;
    }

    if (!CanInsertBefore(row)) {
        HideLine();
        fDropBeforeAnswer = kNoItem;
    } else if (row + 1 != fDropBeforeRow) {
        ShowLineBefore(row + 1);
    }
}

void CListBoxDragDropTarget::DoDragLeave()
{
    if (fIsLineShown)
        RemoveInsertionGraphic(fInsertionBounds);
    fIsLineShown = false;
}

void CListBoxDragDropTarget::CalculateCanInsertRange(int32 clickedRow)
{
    fRowAboveBlock = fRowBelowBlock = clickedRow;
    if (clickedRow == kNoItem)
        return;

    const InterfacePtr<IListBoxController> list{this};
    const int32 count = CountRows();
    while (fRowAboveBlock >= 0 && list->IsSelected(fRowAboveBlock))
        --fRowAboveBlock;
    while (fRowBelowBlock < count && list->IsSelected(fRowBelowBlock))
        ++fRowBelowBlock;
}

bool16 CListBoxDragDropTarget::CanInsertBefore(int32 row) const
{
    if (!IsReorderable() || row >= CountRows())
        return false;

    const bool hasBlock = fRowAboveBlock != kNoItem || fRowBelowBlock != kNoItem;
    return !hasBlock || row < fRowAboveBlock || row >= fRowBelowBlock;
}

void CListBoxDragDropTarget::DrawInsertionGraphic(const LXRect& rowBounds)
{
    using namespace boost::placeholders;
    if (!ShouldDrawInsertionGraphic())
        return;

    const auto draw = boost::bind(&CListBoxDragDropTarget::DoDirectDrawingForTargetHilite, this, _1, _2);
    fInsertionArea = DrawDropLine(this, BandAbove(rowBounds), draw);
}

void CListBoxDragDropTarget::RemoveInsertionGraphic(const LXRect&)
{
    if (ShouldDrawInsertionGraphic())
        EraseDropLine(this, fInsertionArea);
}

bool CListBoxDragDropTarget::DoDirectDrawingForTargetHilite(UI_Node* node, Inkrig* canvas)
{
    node->UI_Draw(canvas);
    return DirectDrawHilite(node, canvas);
}

bool CListBoxDragDropTarget::DirectDrawHilite(UI_Node*, Inkrig* canvas)
{
    LXRect line = BandAbove(fInsertionBounds);
    const bool fillsWholeBand = Peek<IListBoxAttributes>(this)->GetBorderWidth() == 1;
    if (!fillsWholeBand)
        line.top += 1;
    FillDropLine(canvas, line);
    return true;
}

void CListBoxDragDropTarget::ShowLineBefore(int32 row)
{
    fDropBeforeRow = row;
    if (fIsLineShown)
        RemoveInsertionGraphic(fInsertionBounds);
    fIsLineShown = false;

    const InterfacePtr<IListBoxController> list{this};
    list->GetVisibleItemBounds(row, fInsertionBounds);
    if (!IsReorderable())
        return;

    const int32 first = list->GetFirstVisibleItem();
    const int32 end = first + list->GetMaximumVisibleItems();
    fLinePosition = row == first ? kAtTopOfView : row == end ? kAtBottomOfView : kBetweenRows;
    DrawInsertionGraphic(fInsertionBounds);
    fIsLineShown = true;
    fDropBeforeAnswer = row;
}

void CListBoxDragDropTarget::HideLine()
{
    if (!fIsLineShown)
        return;

    RemoveInsertionGraphic(fInsertionBounds);
    fDropBeforeRow = kNoLine;
    fIsLineShown = false;
}

bool CListBoxDragDropTarget::IsReorderable() const
{
    return Peek<IListBoxAttributes>(this)->GetReorderable();
}

int32 CListBoxDragDropTarget::CountRows() const
{
    return Peek<IListControlData>(this)->Length();
}

LXRect CListBoxDragDropTarget::BandAbove(const LXRect& rowBounds) const
{
    // At the top, half of the band would be out of view.
    const LXReal y = rowBounds.top + (fLinePosition == kAtTopOfView ? 1 : 0);
    return {rowBounds.left, y - 1, rowBounds.right - 1, y + 1};
}
