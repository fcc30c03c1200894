#pragma once

#include "lists/dragdrop/CDragDropTargetFlavorHelper.h"
#include "platform/host/DataHolders.h"

/// Lets an extensible target take one swatch, of a document or of a library, or a colour.
/// A subclass applies it in ProcessSwatchDrop.
class GIZMOTRAY_EXPORT CDDTargetSwatchFlavorHelper : public CLXUnknown<CDragDropTargetFlavorHelper> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 HelperWillDoDragTracking() const override { return true; }
    DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget* target, DataObjectIterator* data,
                                              const IDragDropSource* source,
                                              const IDragDropController* controller) const override;
    ErrorCode ProcessDragDropCommand(IDragDropTarget* target, IDragDropController* controller,
                                     DragDrop::eCommandType type) override;

    /// The data is the IUIDListData of swatches, or the IUIDData of a colour, which may be null. The swatch is
    /// null for a colour that has none. That of a library is by now a copy in the database of the target's
    /// boss; a failure takes the copy back, unless the controller runs the command sequence.
    virtual ErrorCode ProcessSwatchDrop(IDragDropTarget* target, IDragDropController* controller,
                                        POINT dropPoint, ILXUnknown* data, const UIDRef& swatch) = 0;

protected:
    // Each succeeds for exactly one swatch that is neither internal nor a group.
    ErrorCode CheckDropSwatchesError(const IUIDListData* swatches) const;
    ErrorCode CheckForSingleSwatch(const IDragDropController* controller, LXFlavor flavor) const;

    /// Sets the global error code, and answers null, for what is neither a colour nor a gradient.
    UIDRef ConvertLibSwatchToDocSwatch(IDragDropTarget* target, ILXUnknown* data, const UIDRef& swatch);
    /// Finds or makes the swatch's counterpart in the database.
    ErrorCode GetTargetRenderingObjectUID(IDataBase* dataBase, const UIDRef& swatch, UID& counterpart);

    ErrorCode ProcessDragDropSwatchCommand(IDragDropTarget* target, IDragDropController* controller);
    ErrorCode ProcessDragDropColorObjectCommand(IDragDropTarget* target, IDragDropController* controller);
    ErrorCode ProcessDragDropSwatchLibSwatchCommand(IDragDropTarget* target, IDragDropController* controller);
};
