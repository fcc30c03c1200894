#pragma once

#include "platform/host/DragDrop.h"

// Service providers by which a plug-in adds a kind of data to another plug-in's source or target. Each does
// for the source or target that it is given what the operation of the same name does there.

class IDragDropSourceContentHelper : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7528};

    virtual DragDrop::eHelperType GetHelperType() = 0;
    virtual bool16 WillDrag(const IDragDropSource* source, IEvent* event) const = 0;
    virtual CursorSpec GetDragCursor(const IDragDropSource* source, DragDrop::eTargetResponse response,
                                     bool16 isOverTarget) const = 0;
    virtual HRGN DoMakeDragOutlineRegion(const IDragDropSource* source) const = 0;
    virtual bool16 DoAddDragContent(IDragDropSource* source, IDragDropController* controller) = 0;
    virtual ErrorCode ProcessDragDropCommand(IDragDropSource* source, IDragDropController* controller,
                                             DragDrop::eCommandType type) = 0;
};

class IDragDropTargetFlavorHelper : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7529};

    virtual DragDrop::eHelperType GetHelperType() = 0;
    /// Whether the helper, in place of the target, hears of entering, moving and leaving, and gives the bounds.
    virtual bool16 HelperWillDoDragTracking() const = 0;
    virtual DragDrop::TargetResponse HandleCouldAcceptTypes(const IDragDropTarget* target,
                                                            DataObjectIterator* data,
                                                            const IDragDropSource* source,
                                                            const IDragDropController* controller) const = 0;
    /// A closer look at the data as the drag enters; false makes the drop fail. The controller may be null.
    virtual bool16 DoDragEnter_PreflightDragData(IDragDropTarget* target, IDragDropController* controller) = 0;
    virtual void DoDragEnter(IDragDropTarget* target) = 0;
    virtual void DoDragWithin(IDragDropTarget* target, const LXPoint& point) = 0;
    virtual void DoDragLeave(IDragDropTarget* target) = 0;
    virtual ErrorCode ProcessDragDropCommand(IDragDropTarget* target, IDragDropController* controller,
                                             DragDrop::eCommandType type) = 0;
    virtual LXRect GetDragDataBounds() = 0;
};
