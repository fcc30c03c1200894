#pragma once

#include "platform/host/DataExchange.h"
#include "platform/host/Events.h"

class ICommandSequence;
class IDataBase;
class IDocument;
class IDragDropController;
struct CursorSpec;

namespace DragDrop {

/// What a target would do with the dragged data.
enum eTargetResponse : int32 { kRefuses = 0, kCopies = 1, kMoves = 2 };

/// Whose half of a drop is to be done.
enum eCommandType : int32 { kAtSource = 0, kAtTarget = 1 };

/// How strongly a helper claims a drag that others would take too.
enum eHelperType : int32 { kOrdinaryHelper = 0, kPreferredHelper = 1, kOverridingHelper = 2 };

/// A target's answer to a drag. Left as it is made, all zero, it refuses.
struct TargetResponse : DataExchangeResponse {
    eTargetResponse kind = kRefuses;
    int32 hostHilitesTarget = 0;
    int32 hostSetsCursor = 0;
    int32 options = 0;

    /// The usual answer to data that is on offer: the target copies it, and shows the drop place itself.
    static constexpr TargetResponse Accepting(const DataExchangeResponse& offer)
    {
        return {offer, kCopies, /*hostHilitesTarget=*/false, /*hostSetsCursor=*/true};
    }

    bool operator==(const TargetResponse&) const = default;
};

/// Answered in place of a region by whoever has none to show. It is never deleted.
inline const HRGN kNoRegion = reinterpret_cast<HRGN>(-1);

} // namespace DragDrop

/// A widget from which something can be dragged.
class IDragDropSource : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7502};

    /// Whether a drag may start with this press.
    virtual bool16 WillDrag(IEvent* event) const = 0;
    virtual CursorSpec GetDragCursor(DragDrop::eTargetResponse response, bool16 isOverTarget) const = 0;
    /// The outline that follows the pointer, which the caller deletes; or DragDrop::kNoRegion.
    virtual HRGN DoMakeDragOutlineRegion() const = 0;
    /// Hands the controller the data and its items. Answering false calls the drag off.
    virtual bool16 DoAddDragContent(IDragDropController* controller) = 0;
    /// Does the source's half of a drop, such as deleting what has been moved away.
    virtual ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) = 0;
    /// Where the dragged data lives; may be null.
    virtual IDataBase* GetSourceDataBase() const = 0;
};

/// Watches the drags over a target with which it is registered.
class IDropTargetCallback : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDropTargetCallback");

    enum eCallbackState : int32 { kEntered = 0, kWithin = 1, kLeft = 2 };

    /// The point is kZeroPoint unless the state is kWithin.
    virtual void DragChanged(eCallbackState state, const LXPoint& point, const LXRect& dataBounds) = 0;
};

/// A widget on which something can be dropped.
///
/// When a drag reaches it, the controller asks HandleCouldAcceptTypes. One that accepts hears of the entering
/// and of each move, perhaps of the drop, and last of the leaving. An LXPoint is in the widget's content
/// coordinates, and a POINT in its window's.
class IDragDropTarget : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDragDropTarget");

    /// What the host hilites for the target, which the caller deletes; or DragDrop::kNoRegion.
    virtual HRGN DoMakeDropHiliteRegion() const = 0;
    /// The source is null for a drag from another application.
    virtual DragDrop::TargetResponse HandleCouldAcceptTypes(DataObjectIterator* data,
                                                            const IDragDropSource* source,
                                                            const IDragDropController* controller) = 0;
    virtual void HandleDoDragEnter() = 0;
    virtual void HandleDoDragWithin(const LXPoint& point) = 0;
    virtual void HandleDoDragLeave() = 0;
    virtual ErrorCode HandleProcessDragDropCommand(IDragDropController* controller,
                                                   DragDrop::eCommandType type) = 0;

    /// Where dropped data would go; may be null.
    virtual IDataBase* GetTargetDataBase() const = 0;
    /// Whether the source is that of the target's own boss.
    virtual bool16 SameAsDragSource(const IDragDropSource* source) const = 0;
    /// Whether both have a database, and it is the same.
    virtual bool16 AffectsSameDataAsDragSource(const IDragDropSource* source) const = 0;
    /// Whether the target keeps a drag that has left its widget for this point.
    virtual bool16 HitTest_OutsideBounds(const POINT& point) const = 0;
    /// A target inside this one that takes the drag in its place, with the point as that one sees it; or null.
    virtual InterfacePtr<IDragDropTarget> QueryInternalDropTarget(const POINT& point, LXPoint& internalPoint,
                                                                  DataObjectIterator* data,
                                                                  const IDragDropSource* source,
                                                                  const IDragDropController* controller) = 0;
    virtual LXMatrix GetInternalTransform() = 0;
    virtual void SetInternalTransform(const LXMatrix& transform) = 0;

    /// The target holds each callback, once, until it is released.
    virtual void RegisterTargetCallback(IDropTargetCallback* callback) = 0;
    virtual void ReleaseTargetCallback(IDropTargetCallback* callback) = 0;

    virtual void DrawTargetOutline() = 0;
    virtual void SetActiveContext() = 0;
    virtual void SetDocument(IDocument* document) = 0;
    virtual void ResetActiveContext() = 0;
    /// A target that is not refuses every drag.
    virtual bool16 IsTargetModifiable() const = 0;

    // The target's own part of each Handle... operation above.
    virtual DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                                      const IDragDropController* controller) const = 0;
    virtual void DoDragEnter() = 0;
    virtual void DoDragWithin(const LXPoint& point) = 0;
    virtual void DoDragLeave() = 0;
    virtual ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) = 0;
};

/// One of the things that are being dragged.
class IDragItem : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDragItem");
    static constexpr uint32 kNoFlavorOptions = 0;

    /// Offers the item to targets in that flavor.
    virtual void DeclareFlavor(LXFlavor flavor, uint32 options = kNoFlavorOptions) = 0;
};

/// The session's service that runs a drag, and knows how dragging is to look.
class IDragDropController : public IDataExchangeController {
public:
    static constexpr LXIID kIID{0x7501};
    static constexpr uint32 kNoDragOptions = 0;
    static constexpr uint32 kFirstItem = 1;

    /// Runs the drag that the press begins, and returns when it is over.
    virtual void StartDrag(IDragDropSource* source, IEvent* event, uint32 options = kNoDragOptions) = 0;
    /// Told as each modal dialog begins and ends. Meanwhile the other windows take no drops.
    virtual void SetModalDialogRunning(bool16 running) = 0;

    // For the source, while it adds its content.
    virtual void AddDataHandler(IDataExchangeHandler* handler) = 0;
    virtual InterfacePtr<IDragItem> CreateDragItem(uint32 itemNumber) = 0;

    // For the target, at the drop.
    /// Takes data that is offered in one flavor into the handler of another, which becomes the current one.
    virtual ErrorCode ConvertData(LXFlavor offered, LXFlavor wanted) = 0;
    /// In global coordinates.
    virtual POINT GetDropPoint() const = 0;
    /// The sequence in which the drop runs; null when the controller has opened none.
    virtual ICommandSequence* GetCommandSequence() const = 0;

    /// Whether items that are dragged over a layout may be refreshed on the way.
    virtual bool16 AllowsLiveRedraw() const = 0;
    /// Whether the shapes under a drag's feedback are drawn afresh on the way.
    virtual bool16 RedrawsShapesLive() const = 0;
    /// Whether a view begins to scroll a little before the pointer has left it.
    virtual bool16 UsesAutoScrollInsets() const = 0;
};

/// The controller's name among those who only ask how dragging is to look.
using ISessionViewPrefs = IDragDropController;

/// Follows the pointer from a press until it has moved far enough for a drag, or the button comes up.
/// The cursor, if there is one, shows meanwhile.
bool16 IsUserStartingDrag(IEvent* press, bool16& wasReleased, const CursorSpec* cursor = nullptr);
