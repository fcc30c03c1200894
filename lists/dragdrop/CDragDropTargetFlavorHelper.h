#pragma once

#include "lists/dragdrop/CDragDropTarget.h"
#include "platform/host/DragDropHelpers.h"

/// The base of the helpers that teach a CDragDropTarget_Extensible a kind of data.
///
/// It keeps no boss: derive from CLXUnknown<CDragDropTargetFlavorHelper>, fill in CouldAcceptTypes and
/// ProcessDragDropCommand, and register the boss under the target's service.
class GIZMOTRAY_EXPORT CDragDropTargetFlavorHelper : public IDragDropTargetFlavorHelper {
public:
    DragDrop::eHelperType GetHelperType() override { return DragDrop::kOrdinaryHelper; }
    bool16 HelperWillDoDragTracking() const override { return false; }
    DragDrop::TargetResponse HandleCouldAcceptTypes(const IDragDropTarget* target, DataObjectIterator* data,
                                                    const IDragDropSource* source,
                                                    const IDragDropController* controller) const override;
    bool16 DoDragEnter_PreflightDragData(IDragDropTarget*, IDragDropController*) override { return true; }

    // For a helper that tracks the drag, these three have the target give its usual feedback.
    void DoDragEnter(IDragDropTarget* target) override;
    void DoDragWithin(IDragDropTarget* target, const LXPoint& point) override;
    void DoDragLeave(IDragDropTarget* target) override;
    LXRect GetDragDataBounds() override { return kEmptyRect; }

    /// Whether the helper takes the data for that target, and with what priority.
    virtual DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget* target, DataObjectIterator* data,
                                                      const IDragDropSource* source,
                                                      const IDragDropController* controller) const = 0;
    virtual ~CDragDropTargetFlavorHelper() = default;
    /// Called before each CouldAcceptTypes.
    virtual void PrepareHelperForDrag() const {}

    /// A note for the subclass's own use.
    void SetCanHandleDragData(bool16 canHandle) { fCanHandleDragData = canHandle; }
    bool16 CanHandleDragData() const { return fCanHandleDragData; }

protected:
    /// What CouldAcceptTypes answered last.
    DragDrop::TargetResponse GetCachedResponse() const { return fCachedResponse; }

private:
    mutable DragDrop::TargetResponse fCachedResponse = DragDrop::kInvalidTargetResponse;
    bool16 fCanHandleDragData = false;
};
