/*
 * Wraps the drop operations of a widget in the steps common to all targets. HandleCouldAcceptTypes
 * prepares the target, asks CouldAcceptTypes and lets the session's veto overrule the answer,
 * which is then kept as the cached response. The enter, within and leave handlers first let the
 * target give its feedback and then tell the registered callbacks.
 */
#include "lists/dragdrop/CDragDropTarget.h"

#include "platform/host/Session.h"
#include "platform/host/VetoService.h"

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this source.
const DragDrop::TargetResponse DragDrop::kInvalidTargetResponse{};
const DragDrop::TargetResponse DragDrop::kWontAcceptTargetResponse{};

DragDrop::TargetResponse CDragDropTarget::HandleCouldAcceptTypes(DataObjectIterator* data,
                                                                 const IDragDropSource* source,
                                                                 const IDragDropController* controller)
{
    // Preparation comes before the test for modifiability, so a target that refuses at once has
    // still been reset.
    PrepareTargetForDrag();
    if (!IsTargetModifiable())
        return fCachedResponse = DragDrop::kWontAcceptTargetResponse;

    fCachedResponse = CouldAcceptTypes(data, source, controller);
    if (IsVetoed(data, source))
        fCachedResponse = DragDrop::kWontAcceptTargetResponse;
    return fCachedResponse;
}

void CDragDropTarget::HandleDoDragEnter()
{
    DoDragEnter();
    NotifyTargetCallbacks(IDropTargetCallback::kEntered, kZeroPoint);
}

void CDragDropTarget::HandleDoDragWithin(const LXPoint& point)
{
    DoDragWithin(point);
    NotifyTargetCallbacks(IDropTargetCallback::kWithin, point);
}

void CDragDropTarget::HandleDoDragLeave()
{
    DoDragLeave();
    NotifyTargetCallbacks(IDropTargetCallback::kLeft, kZeroPoint);
}

ErrorCode CDragDropTarget::HandleProcessDragDropCommand(IDragDropController* controller,
                                                        DragDrop::eCommandType type)
{
    return ProcessDragDropCommand(controller, type);
}

bool16 CDragDropTarget::SameAsDragSource(const IDragDropSource* source) const
{
    // The comparison is with the source interface of this same object, so it holds only when a
    // widget is dragged onto itself. A null source does not match.
    return source && source == Peek<IDragDropSource>(this);
}

bool16 CDragDropTarget::AffectsSameDataAsDragSource(const IDragDropSource* source) const
{
    const IDataBase* dataBase = source ? source->GetSourceDataBase() : nullptr;
    // Two unknown databases do not count as the same one. As GetTargetDataBase answers null by
    // default, a target must override it before this can be true.
    return dataBase && dataBase == GetTargetDataBase();
}

void CDragDropTarget::RegisterTargetCallback(IDropTargetCallback* callback)
{
    // Null and repeated registrations are ignored, so a callback registered twice is told once and
    // needs a single release.
    if (callback && IndexIn(fCallbacks, callback) == kNotFound)
        fCallbacks.push_back(Hold(callback));
}

void CDragDropTarget::ReleaseTargetCallback(IDropTargetCallback* callback)
{
    const int32 index = IndexIn(fCallbacks, callback);
    if (index == kNotFound)
        return;

    // The callback may end with this reference, and must find the list whole when it does.
    const auto leaving = std::move(fCallbacks[index]);
    fCallbacks.erase(fCallbacks.begin() + index);
}

void CDragDropTarget::NotifyTargetCallbacks(IDropTargetCallback::eCallbackState state, const LXPoint& point)
{
    const LXRect bounds = HandleGetDragDataBounds();
    // The loop runs over a copy, because a callback may change fCallbacks while it is told, which
    // would invalidate the iteration. The copy also holds each callback, so one released halfway
    // through is still told this time.
    for (const auto& callback : CallbackList{fCallbacks})
        callback->DragChanged(state, point, bounds);
}

bool CDragDropTarget::IsVetoed(DataObjectIterator* data, const IDragDropSource* source) const
{
    const auto veto = QuerySessionService<IVetoService>();
    // Without a veto service nothing is refused.
    return veto && veto->JudgeDrop(this, data, source) == IVetoService::kDropRefused;
}
