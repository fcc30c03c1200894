#pragma once

#include "core/plugin/Export.h"
#include "platform/host/DragDrop.h"

namespace DragDrop {

// Both are all zero, and so refuse: the name only tells the reader why.
/// Nothing could be decided.
extern GIZMOTRAY_EXPORT const TargetResponse kInvalidTargetResponse;
/// The target does not want the data.
extern GIZMOTRAY_EXPORT const TargetResponse kWontAcceptTargetResponse;

} // namespace DragDrop

/// Lets things be dropped on a widget. As it is, it accepts nothing.
///
/// A subclass says what it takes in CouldAcceptTypes, shows the drop place in DoDragEnter, DoDragWithin and
/// DoDragLeave, and takes the data in ProcessDragDropCommand. The Handle... operations around these consult
/// the session's veto and tell the registered callbacks.
class GIZMOTRAY_EXPORT CDragDropTarget : public CLXUnknown<IDragDropTarget> {
public:
    using CLXUnknown::CLXUnknown;

    HRGN DoMakeDropHiliteRegion() const override { return DragDrop::kNoRegion; }
    DragDrop::TargetResponse HandleCouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                                    const IDragDropController* controller) override;
    void HandleDoDragEnter() override;
    void HandleDoDragWithin(const LXPoint& point) override;
    void HandleDoDragLeave() override;
    ErrorCode HandleProcessDragDropCommand(IDragDropController* controller,
                                           DragDrop::eCommandType type) override;

    IDataBase* GetTargetDataBase() const override { return nullptr; }
    bool16 SameAsDragSource(const IDragDropSource* source) const override;
    bool16 AffectsSameDataAsDragSource(const IDragDropSource* source) const override;
    bool16 HitTest_OutsideBounds(const POINT&) const override { return false; }
    InterfacePtr<IDragDropTarget> QueryInternalDropTarget(const POINT&, LXPoint&, DataObjectIterator*,
                                                          const IDragDropSource*,
                                                          const IDragDropController*) override
    {
        return nullptr;
    }
    LXMatrix GetInternalTransform() override { return fInternalTransform; }
    void SetInternalTransform(const LXMatrix& transform) override { fInternalTransform = transform; }

    void RegisterTargetCallback(IDropTargetCallback* callback) override;
    void ReleaseTargetCallback(IDropTargetCallback* callback) override;

    void DrawTargetOutline() override {}
    void SetActiveContext() override {}
    void SetDocument(IDocument*) override {}
    void ResetActiveContext() override {}
    bool16 IsTargetModifiable() const override { return true; }

    ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::eCommandType) override { return kFailure; }
    virtual ~CDragDropTarget() = default;

protected:
    using CallbackList = R8Vector<InterfacePtr<IDropTargetCallback>>;

    /// Not called for a target that is not modifiable. The veto can still refuse what this accepts.
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator*, const IDragDropSource*,
                                              const IDragDropController*) const override
    {
        return DragDrop::kWontAcceptTargetResponse;
    }
    void DoDragEnter() override {}
    void DoDragWithin(const LXPoint&) override {}
    void DoDragLeave() override {}

    /// Called at the start of each acceptance test.
    virtual void PrepareTargetForDrag() {}
    /// Tells those that are registered now, in their order; each may register and release callbacks meanwhile.
    virtual void NotifyTargetCallbacks(IDropTargetCallback::eCallbackState state, const LXPoint& point);
    virtual LXRect HandleGetDragDataBounds() { return GetDragDataBounds(); }
    /// The extent of the dragged data, which the callbacks are given.
    virtual LXRect GetDragDataBounds() { return kEmptyRect; }

    /// The outcome of the last acceptance test.
    DragDrop::TargetResponse& GetCachedResponse() { return fCachedResponse; }
    const DragDrop::TargetResponse& GetCachedResponse() const { return fCachedResponse; }
    CallbackList& GetTargetCallbackList() { return fCallbacks; }
    /// Whether the session's veto service refuses the drop.
    bool IsVetoed(DataObjectIterator* data, const IDragDropSource* source) const;

private:
    DragDrop::TargetResponse fCachedResponse;
    LXMatrix fInternalTransform;
    CallbackList fCallbacks;
};
