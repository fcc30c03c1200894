#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Cursors.h"
#include "platform/host/DragDropHelpers.h"

/// Lets a widget be dragged from. As it is, every press may start a drag, which carries one fixed text;
/// a subclass overrides DoAddDragContent to offer data of its own.
class GIZMOTRAY_EXPORT CDragDropSource : public CLXUnknown<IDragDropSource> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 WillDrag(IEvent*) const override { return true; }
    CursorSpec GetDragCursor(DragDrop::eTargetResponse, bool16) const override { return {}; }
    HRGN DoMakeDragOutlineRegion() const override { return DragDrop::kNoRegion; }
    /// False when the controller has no handler of text.
    bool16 DoAddDragContent(IDragDropController* controller) override;
    ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::eCommandType) override { return kFailure; }
    IDataBase* GetSourceDataBase() const override { return nullptr; }
    virtual ~CDragDropSource() = default;
};

/// A source that leaves each drag to one of the content helpers that plug-ins have registered for it.
///
/// WillDrag chooses among the helpers that would drag: the first overriding one, else the last preferred one,
/// else the last ordinary one. The source holds that helper, the active one, until the next WillDrag.
class GIZMOTRAY_EXPORT CDragDropSource_Extensible : public CLXUnknown<IDragDropSource> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 WillDrag(IEvent* event) const override;
    CursorSpec GetDragCursor(DragDrop::eTargetResponse response, bool16 isOverTarget) const override;
    HRGN DoMakeDragOutlineRegion() const override;
    bool16 DoAddDragContent(IDragDropController* controller) override;
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) override;
    IDataBase* GetSourceDataBase() const override { return nullptr; }
    virtual ~CDragDropSource_Extensible() = default;

    /// The service under which the helpers are registered; kInvalidService for none.
    virtual ServiceID GetContentHelperServiceID() const = 0;

    /// The helper may be null.
    void SetActiveContentHelper(IDragDropSourceContentHelper* helper) { fActiveHelper = Hold(helper); }
    IDragDropSourceContentHelper* GetActiveContentHelper() const { return fActiveHelper; }
    InterfacePtr<IDragDropSourceContentHelper> QueryActiveContentHelper() const { return fActiveHelper; }

    // What the helpers answer, for a subclass that overrides the operation itself.
    bool16 Delegate_WillDrag(IEvent* event) const;
    CursorSpec Delegate_GetDragCursor(DragDrop::eTargetResponse response, bool16 isOverTarget) const;
    HRGN Delegate_DoMakeDragOutlineRegion() const;

private:
    InterfacePtr<IDragDropSourceContentHelper> ChooseHelper(IEvent* event) const;

    mutable InterfacePtr<IDragDropSourceContentHelper> fActiveHelper;
};
