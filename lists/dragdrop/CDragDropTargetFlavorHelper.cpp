/*
 * Connects a flavor helper to its target: the acceptance test is prepared, made and cached here,
 * and drag feedback goes back to the target if the helper tracks.
 */
#include "lists/dragdrop/CDragDropTargetFlavorHelper.h"

DragDrop::TargetResponse
CDragDropTargetFlavorHelper::HandleCouldAcceptTypes(const IDragDropTarget* target, DataObjectIterator* data,
                                                    const IDragDropSource* source,
                                                    const IDragDropController* controller) const
{
    PrepareHelperForDrag();
    return fCachedResponse = CouldAcceptTypes(target, data, source, controller);
}

void CDragDropTargetFlavorHelper::DoDragEnter(IDragDropTarget* target)
{
    // This calls the target's DoDragEnter, not HandleDoDragEnter, which in an extensible target
    // would call the helper again without end.
    if (HelperWillDoDragTracking())
        target->DoDragEnter();
}

void CDragDropTargetFlavorHelper::DoDragWithin(IDragDropTarget* target, const LXPoint& point)
{
    if (HelperWillDoDragTracking())
        target->DoDragWithin(point);
}

void CDragDropTargetFlavorHelper::DoDragLeave(IDragDropTarget* target)
{
    if (HelperWillDoDragTracking())
        target->DoDragLeave();
}
