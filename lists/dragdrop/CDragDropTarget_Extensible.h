#pragma once

#include "lists/dragdrop/CDragDropTarget.h"
#include "platform/host/DragDropHelpers.h"

/// A target that leaves each drag to one of the flavor helpers that plug-ins have registered for it.
///
/// Of the helpers that accept, each type is represented by the first with the highest priority. An overriding
/// helper wins; a preferred one wins only with a higher priority than the ordinary one, or than 0. The target
/// holds the winner, the active helper, until the next acceptance test. Without one its own CouldAcceptTypes
/// is asked, and a subclass that accepts there must also override ProcessDragDropCommand.
class GIZMOTRAY_EXPORT CDragDropTarget_Extensible : public CDragDropTarget {
public:
    /// An overriding helper that wins with this priority keeps the drag from every helper, itself included.
    static constexpr uint16 kBlockingPriority = 300;

    using CDragDropTarget::CDragDropTarget;

    DragDrop::TargetResponse HandleCouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                                    const IDragDropController* controller) override;
    void HandleDoDragEnter() override;
    void HandleDoDragWithin(const LXPoint& point) override;
    void HandleDoDragLeave() override;
    ErrorCode HandleProcessDragDropCommand(IDragDropController* controller,
                                           DragDrop::eCommandType type) override;
    /// Fails without an active helper, and when the preflight has answered false.
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) override;
    /// Lets go of the active helper.
    void PrepareTargetForDrag() override;
    LXRect HandleGetDragDataBounds() override;

    /// Called as a drag enters; its answer becomes that of CanHandleDragData. The controller may be null.
    virtual bool16 HandleDoDragEnter_PreflightDragData(IDragDropController* controller);
    /// The service under which the helpers are registered; kInvalidService for none.
    virtual ServiceID GetFlavorHelperServiceID() const = 0;

    /// Makes the winning helper the active one, and answers its response. Without a winner nothing changes.
    DragDrop::TargetResponse Delegate_CouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                                       const IDragDropController* controller);

    /// The target can then handle the drag's data, unless the helper is null.
    void SetActiveFlavorHelper(IDragDropTargetFlavorHelper* helper);
    IDragDropTargetFlavorHelper* GetActiveFlavorHelper() const { return fActiveHelper; }
    InterfacePtr<IDragDropTargetFlavorHelper> QueryActiveFlavorHelper() const { return fActiveHelper; }
    void SetCanHandleDragData(bool16 canHandle) { fCanHandleDragData = canHandle; }
    bool16 CanHandleDragData() const { return fCanHandleDragData; }

protected:
    /// The preflight of a drag that no helper has taken.
    virtual bool16 DoDragEnter_PreflightDragData(IDragDropController*) { return true; }

private:
    /// The active helper if it tracks the drag, else null.
    InterfacePtr<IDragDropTargetFlavorHelper> QueryTrackingHelper() const;

    InterfacePtr<IDragDropTargetFlavorHelper> fActiveHelper;
    bool16 fCanHandleDragData = false;
};
