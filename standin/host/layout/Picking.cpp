/*
 * Answers what lies under a point of a layout view, and keeps the items highlighted while the
 * mouse is over them. Points come in content coordinates and are turned into window coordinates
 * where a tolerance or a badge must keep its size at any zoom. DrawRollover and EraseRollover only
 * edit the shared list in Rollovers and invalidate the view; the frames are painted when
 * Rollovers::Draw runs. The comparison at the end puts items in stacking order.
 */
#include "standin/host/layout/Picking.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/Window.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/Picking.h"
#include "platform/host/layout/Spread.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutView.h"

#include <ranges>

namespace standin {

namespace {

LXRect BoundsOf(const UIDRef& item)
{
    return UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(item, {});
}

const Node* LockedItemIn(const Node* parent, const std::function<bool(const LXRect& bounds)>& isHit)
{
    // The search goes from the top down and into the children before the child itself, so the
    // innermost locked item of the topmost branch wins. The node passed in first is not tested
    // itself.
    for (const Node* child : std::views::reverse(parent->Children())) {
        if (const Node* inner = LockedItemIn(child, isHit))
            return inner;
        if (InterfacePtr<IItemLock> lock{child};
            lock && lock->IsLocked(false) && isHit(BoundsOf(GetUIDRef(child))))
            return child;
    }
    return nullptr;
}

/// The index of each node among its siblings, from the spread down.
std::vector<int32> PlaceInStack(const Node* node)
{
    if (!node || !node->Parent())
        return {};

    std::vector<int32> place = PlaceInStack(node->Parent());
    place.push_back(IndexIn(node->Parent()->Children(), node));
    return place;
}

struct ItemOwnerUtils : CLXUnknown<IItemOwnerUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryOwner(const IHierarchy* item) const override
    {
        // Only the direct parent is asked; an item whose parent has no IFrameData gets null.
        return InterfacePtr<ILXUnknown>{item ? Peek<IFrameData>(item->QueryParent()) : nullptr};
    }
};

struct RolloverUtils : CLXUnknown<IRolloverUtils> {
    using CLXUnknown::CLXUnknown;

    int32 GetPortNumber(const PointSelector& hit) const override
    {
        const bool isPort = hit.path == PointSelector::kNone &&
                            (hit.point == PointSelector::kInPort || hit.point == PointSelector::kOutPort);
        return isPort ? hit.point : kNoPort;
    }

    bool16 AllowsFrameHit(uint32 keyState) const override { return !(keyState & ICursorMgr::kCommandKeyState); }

    /// A picture is grabbed by the middle of its frame.
    FrameHit HitTestFrames(const IControlView* view, const LXPoint& point) const override
    {
        constexpr int32 kGrabberRadius = 8;
        const InterfacePtr<IPageItemHitTest> test{view};
        const auto item = test->QueryItemAt(point, kDirectSelectionHitTestBoss, kPageItemMarkerIID,
                                            IPageItemHitTest::kExactly);
        // Anything but an image gives an empty hit. For an image, frame and item are returned even
        // when the point is off the handle, and the last value tells which it was.
        if (GetClass(item) != kImageBoss)
            return {};

        const auto frame = UtilsBoss::QueryUtils<IItemOwnerUtils>()->QueryOwner(Peek<IHierarchy>(item));
        const auto centers = UtilsBoss::QueryUtils<ICenterHandleUtils>();
        return {frame, item,
                centers->IsOnCenterHandle(view, Peek<IItemGeometry>(frame), point, kGrabberRadius)};
    }

    void DrawRollover(IControlView* view, const Effects& items) override
    {
        // An item passed twice is listed twice, but EraseRollover removes all its entries at once.
        // The effect is not used.
        for (const auto& [item, effect] : items)
            The<Rollovers>().highlighted.push_back(item);
        view->Invalidate();
    }

    void EraseRollover(IControlView* view, const Effects& items, bool16) override
    {
        ++The<Rollovers>().eraseCount;
        for (const auto& [item, effect] : items)
            std::erase(The<Rollovers>().highlighted, item);
        view->Invalidate();
    }

    bool16 IsWindowValid(const UIDRef& windowRef) const override
    {
        const auto window = Instantiate<IWindow>(windowRef);
        return window && window->IsVisible();
    }

    bool16 IsSuppressed() const override { return The<Rollovers>().isSuppressed; }
};

} // namespace

LXRect HitRectAround(const IControlView* view, const LXPoint& point, int32 tolerance)
{
    // Growing comes after the transform, so the tolerance is in window units. A point that lands
    // at (100, 50) with a tolerance of 3 gives 97 to 103 across and 47 to 53 down.
    return view->ContentToWindowTransform(LXRect{point, point}).Grown(tolerance);
}

Probe::Probe(IControlView* view, const LXPoint& point, int32 tolerance)
    : Probe(view, HitRectAround(view, point, tolerance))
{
}

// The rectangle must already be in window coordinates, as HitRectAround returns it to the other
// constructor.
Probe::Probe(IControlView* view, const LXRect& hitRect)
    : context(Peek<IViewPort>(QuerySessionService<IMeasuringPortProvider>()->QueryMeasuringObject()), view,
              /*clip=*/nullptr),
      hitRect(hitRect)
{
}

void Rollovers::Draw(const IControlView* view, IGraphicsPort* port) const
{
    const SavedPortState saved{port};
    port->SetRGBColor(kRolloverColor);
    port->SetLineWidth(2 / view->GetContentToWindowMatrix().GetScale().x);
    for (const UIDRef& item : highlighted) {
        // The list is shared by all views, so items of other documents are passed over.
        if (item.dataBase == SpreadShownIn(view).dataBase)
            port->StrokeRect(BoundsOf(item));
    }
}

UIDRef LockedItemAt(const IControlView* view, const LXPoint& point, bool onBadge)
{
    const auto isHit = [&](const LXRect& bounds) {
        // The badge hangs right and down from the item's top left corner and is measured in the
        // window, so zooming does not change its size. The bounds are compared in content
        // coordinates instead.
        const LXPoint corner = view->ContentToWindowTransform(bounds.LeftTop());
        const LXRect badge{corner, corner + LXPoint{kLockBadgeSize, kLockBadgeSize}};
        return onBadge ? badge.PointIn(view->ContentToWindowTransform(point)) : bounds.PointIn(point);
    };
    const Node* spread = As<Node>(UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point));
    // No spread at the point and no locked item there give the same answer.
    return GetUIDRef(spread ? LockedItemIn(spread, isHit) : nullptr);
}

// This has to run before HitTestFrames is used, which finds IItemOwnerUtils through kUtilsBoss.
void InstallPicking()
{
    DefineBoss(kUtilsBoss).With<ItemOwnerUtils>().With<RolloverUtils>();
}

} // namespace standin

bool16 Arranger::IsLessThan(UID first, UID second) const
{
    using namespace standin;
    // Vectors compare element by element, and a shorter one comes before its continuation. So {0,
    // 2} is less than {0, 2, 1}, a parent before its child, and both are less than {1}, which is
    // higher in the stack.
    return PlaceInStack(Instantiate<Node>({fDataBase, first})) <
           PlaceInStack(Instantiate<Node>({fDataBase, second}));
}
