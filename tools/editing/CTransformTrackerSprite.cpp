#include "tools/editing/CTransformTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/Sprite.h"

namespace {

// The corners of a box, clockwise from the left top.
constexpr LXRect::PointIndex kBoxCorners[] = {LXRect::kLeftTop, LXRect::kRightTop, LXRect::kRightBottom,
                                              LXRect::kLeftBottom};

/// Appends those of the paths that have points to the sprite's, on the pasteboard, and answers where each path
/// stands among the sprite's; a path without points has no place.
std::vector<int32> AppendOutlines(const IPathGeometry* paths, IPathGeometry* spritePaths)
{
    const LXMatrix toPasteboard = InnerToPasteboardMatrix(paths);
    std::vector<int32> places(paths->GetPathCount(), PointSelector::kNone);
    for (int32 path = 0; path < paths->GetPathCount(); ++path) {
        if (paths->GetPointCount(path) == 0)
            continue;

        const int32 added = spritePaths->AddPath(paths->GetPointCount(path));
        for (int32 point = 0; point < paths->GetPointCount(path); ++point) {
            LXPathPoint moved = paths->GetPoint(path, point);
            moved.TransformPoints(toPasteboard);
            spritePaths->AppendPoint(added, moved);
        }
        spritePaths->SetPathOpen(added, paths->IsPathOpen(path));
        places[path] = added;
    }
    return places;
}

} // namespace

void CTransformTracker::CreateSprite(IGraphicsContext* context, bool16 drawHandles)
{
    const InterfacePtr<ISprite> sprite{this};
    if (!sprite)
        return;

    const auto selection = QueryViewSelection(fControlView);
    const bool16 pointMode = IsPointMode(selection);
    UIDList items = GetMovableItems(/*filter=*/!pointMode, /*byPoints=*/pointMode);
    sprite->CreateSprite(context, std::make_unique<UIDList>(std::move(items)), kZeroPoint, drawHandles);
}

/// Locked items stay where they are, unless it is their duplicates that move.
UIDList CTransformTracker::GetMovableItems(bool16 filter, bool16 byPoints)
{
    UIDList items = GetItemsToTransform(filter);
    if (HasDuplicated())
        return items;

    FilterLockedItems(items);
    if (byPoints)
        FilterByPointSelection(items, QueryViewSelection(fControlView));
    return items;
}

void CTransformTracker::ShowSprite(IGraphicsContext* context, const LXMatrix& matrix)
{
    if (const InterfacePtr<ISprite> sprite{this})
        sprite->Show(context, kZeroPoint, GetTimerFlags(), &matrix);
}

void CTransformTracker::EraseSprite(IGraphicsContext* context, const LXMatrix& matrix)
{
    if (const InterfacePtr<ISprite> sprite{this})
        sprite->Erase(context, kZeroPoint, GetTimerFlags(), &matrix);
}

void CTransformTracker::DestroySprite(const LXMatrix& matrix)
{
    const InterfacePtr<ISprite> sprite{this};
    if (!sprite)
        return;

    NonMarkingRVXGraphicsContext context{fControlView};
    sprite->Hide(&context, /*keep=*/false, &matrix);
    sprite->DestroySprite(&context);
}

void CTransformTracker::InitializePathSprite(bool16 withSelection)
{
    const auto points = QueryViewPathPointSelection(fControlView);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    if (!points || !spritePaths)
        return;

    const UIDList items = GetMovableItems(/*filter=*/false, /*byPoints=*/true);
    spritePaths->RemoveAllPaths();
    const InterfacePtr<IPathPointData> spriteSelection{this};
    if (withSelection && spriteSelection)
        spriteSelection->Clear();

    const bool16 allWhole = std::none_of(items.begin(), items.end(), [&](UID item) {
        const UIDRef ref{items.GetDataBase(), item};
        return !points->IsWholeItemSelected(ref) && points->IsItemInPointSelection(ref);
    });

    for (int32 index = 0; index < items.Length(); ++index) {
        const UIDRef item = items.GetRef(index);
        const auto paths = Instantiate<IPathGeometry>(item);
        const bool hasPaths = paths && paths->GetPathCount() > 0 && points->HasSelectedPoints(item);
        if (hasPaths)
            AddPathOutlines(item, withSelection);
        if (!hasPaths || allWhole)
            AddBoxOutline(item, withSelection || allWhole);
    }
}

/// Adds those of the item's paths that have points, and marks its selected points on them.
void CTransformTracker::AddPathOutlines(const UIDRef& item, bool16 withSelection)
{
    const auto paths = Instantiate<IPathGeometry>(item);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    const std::vector<int32> places = AppendOutlines(paths, spritePaths);

    const InterfacePtr<IPathPointData> spriteSelection{this};
    if (!withSelection || !spriteSelection)
        return;

    // The points to show as selected are those that the transform command moves.
    const InterfacePtr<IPathPointData> commandPoints{QueryTransformCommand()};
    if (!commandPoints)
        return;
    const UIDRef anyItem{item.dataBase, kInvalidUID};
    for (PointSelector selector : commandPoints->GetPointSelectors(item)) {
        if (selector.path < 0 || selector.path >= LengthOf(places) || places[selector.path] < 0)
            continue;
        selector.path = places[selector.path];
        spriteSelection->AddPointSelector(anyItem, selector);
    }
}

/// Adds the item's box as a closed path, and with withSelection marks its corners.
void CTransformTracker::AddBoxOutline(const UIDRef& item, bool16 withSelection)
{
    const auto geometry = Instantiate<IItemGeometry>(item);
    const InterfacePtr<IPathGeometry> spritePaths{this};
    if (!geometry)
        return;

    const LXRect box = geometry->GetBoundingBox();
    const LXMatrix toPasteboard = InnerToPasteboardMatrix(geometry);
    const int32 added = spritePaths->AddPath(int32{std::size(kBoxCorners)});
    for (const LXRect::PointIndex corner : kBoxCorners)
        spritePaths->AppendPoint(added, LXPathPoint::Plain(toPasteboard.Transform(box.GetPoint(corner))));
    spritePaths->SetPathOpen(added, false);

    const InterfacePtr<IPathPointData> spriteSelection{this};
    if (withSelection && spriteSelection) {
        for (int32 corner = 0; corner < int32{std::size(kBoxCorners)}; ++corner)
            spriteSelection->AddPointSelector({item.dataBase, kInvalidUID},
                                              {added, corner, kAnchorPoint, kInvalidClass});
    }
}
