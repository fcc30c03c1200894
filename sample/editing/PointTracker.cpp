/*
 * Drags one point of an item's path while a sprite shows the whole path. BeginTracking checks the
 * handle, copies the path to the tracker's own geometry in pasteboard coordinates and prepares the
 * command for the item itself. The sprite path is made last, once the base class has agreed to
 * track.
 */
#include "sample/editing/PointTracker.h"

#include "platform/host/layout/ItemCommands.h"
#include "sample/layout/Layout.h"
#include "sprites/feedback/CSprite.h"
#include "standin/host/Holder.h"
#include "standin/host/layout/Nodes.h"

using namespace standin;

namespace sample {

bool16 PointTracker::BeginTracking(IEvent* event)
{
    const InterfacePtr<IResizeTrackerData> data{this};
    const UIDList* items = data ? data->GetItemList() : nullptr;
    const auto item = items && !items->empty() ? Instantiate<IPathGeometry>(items->GetRef(0)) : nullptr;
    const PointSelector handle = data ? data->GetHandleID() : PointSelector{};
    if (!HasPoint(item, handle.path, handle.point))
        return false;

    ShowPathOf(item, handle);
    // PrepareCommand takes the item from this field, so it has to be set first.
    fItemRef = items->GetRef(0);
    fAnchorType = item->GetPoint(handle.path, handle.point).type;
    PrepareCommand(item, handle);

    if (!SplineBaseTracker::BeginTracking(event))
        return false;
    CreateSpritePath(fCurrentPoint);
    return true;
}

// The copy has only one path: path 2 of the item becomes path 0 here, while the point keeps its
// index. Any handle that is not a direction point is marked as the anchor.
void PointTracker::ShowPathOf(IPathGeometry* item, const PointSelector& handle)
{
    // The sprite shows the handle's path on the pasteboard, as path 0.
    const InterfacePtr<IPathGeometry> shown{this};
    shown->RemoveAllPaths();
    const int32 path = shown->AddPath(item->GetPointCount(handle.path));
    for (int32 point = 0; point < item->GetPointCount(handle.path); ++point) {
        LXPathPoint each = item->GetPoint(handle.path, point);
        each.TransformPoints(InnerToPasteboardMatrix(item));
        shown->AppendPoint(path, each);
    }
    shown->SetPathOpen(path, item->IsPathOpen(handle.path));
    const bool isPart = handle.kind == kLeftDirectionPoint || handle.kind == kRightDirectionPoint;
    Peek<IDraggedPoint>(this)->Set({path, handle.point, isPart ? handle.kind : kAnchorPoint, kInvalidClass});
}

// The command uses the item's own path index, not the sprite's. Its matrix leads from the
// pasteboard back to the item's coordinates, or is the identity if there is no inverse.
void PointTracker::PrepareCommand(IPathGeometry* item, const PointSelector& handle)
{
    fCommand = CmdUtils::CreateCommand(kEditPathPointCmdBoss);
    fCommand->SetItemList(UIDList{fItemRef});
    const InterfacePtr<IPathPointCmdData> indexes{fCommand};
    indexes->SetPathIndex(handle.path);
    indexes->SetPointIndex(handle.point);
    indexes->SetFlag(IPathPointCmdData::kOnePointFlag);
    indexes->SetMatrix(InnerToPasteboardMatrix(item).Inverse().value_or(LXMatrix{}));
}

void DefinePointTracker()
{
    DefineBoss(kPointTrackerBoss)
        .Like(kTrackerBoss)
        .With<CSprite>()
        .With<PathGeometry>()
        .With<Holder<IDraggedPoint>>()
        .With<PointTracker>();
}

} // namespace sample
