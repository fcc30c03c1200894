#include "tools/pointer/PageItemRolloverMouseWatcher.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/Window.h"
#include "platform/host/documents/Presentations.h"
#include "platform/host/layout/HandleUtils.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

constexpr uint32 kMillisecondsBetweenLooks = 71;

InterfacePtr<IRolloverUtils> RolloverUtils()
{
    return UtilsBoss::QueryUtils<IRolloverUtils>();
}

bool IsOverAnotherWidget(POINT globalPoint, const IControlView* view)
{
    const auto panel = QueryEnclosing<IPanelControlData>(view);
    const IControlView* widget =
        panel ? panel->FindWidget(ToSys(view->GlobalToWindow(LXPoint{globalPoint}))) : nullptr;
    return widget && widget->GetWidgetID() != view->GetWidgetID();
}

bool Exists(const UIDRef& item)
{
    return item.IsValid() && item.dataBase->GetClass(item.uid).IsValid();
}

} // namespace

UIDRef PageItemRolloverMouseWatcher::fHitItemRef = kInvalidUIDRef;
UIDRef PageItemRolloverMouseWatcher::fHitItemOwner = kInvalidUIDRef;

void PageItemRolloverMouseWatcher::StartWatching()
{
    if (fWatching)
        return;

    CMouseInfoEventWatcher::StartWatching();
    fWatching = true;
}

void PageItemRolloverMouseWatcher::StopWatching()
{
    if (!fWatching)
        return;

    CMouseInfoEventWatcher::StopWatching();
    fWatching = false;
    DropRollover();
}

uint32 PageItemRolloverMouseWatcher::MouseMoved(POINT globalPoint)
{
    DoMouseMove(globalPoint);
    return kMillisecondsBetweenLooks;
}

void PageItemRolloverMouseWatcher::ClearCache()
{
    fHitItemRef = kInvalidUIDRef;
    fHitItemOwner = kInvalidUIDRef;
}

void PageItemRolloverMouseWatcher::DoInvalidateRollover()
{
    if (!fHitItemOwner.IsValid() || !RolloverUtils()->IsWindowValid(fHitItemOwner) || !Exists(fHitItemRef))
        return;
    if (const auto view = QueryActiveContextInterface<IControlView>())
        RolloverUtils()->EraseRollover(view, {{fHitItemRef, kRollOverEffect}}, /*redrawNow=*/false);
}

void PageItemRolloverMouseWatcher::DropRollover()
{
    DoInvalidateRollover();
    ClearCache();
}

void PageItemRolloverMouseWatcher::DoMouseMove(POINT globalPoint)
{
    fLastPoint = globalPoint;

    const auto view = QueryActiveContextInterface<IControlView>();
    const auto window =
        UtilsBoss::QueryUtils<IWindowUtils>()->QueryWindowAt(globalPoint, /*contentOnly=*/false);
    if (!window)
        return DropRollover();
    if (!HasInterface(view, ILayoutData::kIID))
        return;
    if (fHitItemOwner.IsValid() && !RolloverUtils()->IsWindowValid(fHitItemOwner))
        return DropRollover();

    const auto layout = UtilsBoss::QueryUtils<ILayoutUtils>();
    if (layout->QueryWindowOfView(view) != window)
        return DropRollover();
    if (RolloverUtils()->IsSuppressed())
        return;
    if (IsOverAnotherWidget(globalPoint, view))
        return DropRollover();

    const UIDRef item = HitTestItem(view, layout->GlobalToPasteboard(globalPoint, view));
    if (!item.uid.IsValid() || (item == fHitItemRef && !WantsRollover()))
        DropRollover();
    else if (item != fHitItemRef)
        RollOver(item, view, window);
}

void PageItemRolloverMouseWatcher::RollOver(const UIDRef& item, IControlView* view, const IWindow* window)
{
    DropRollover();

    // Without an owner the highlight could never be erased.
    const InterfacePtr<IWindow> owner{
        UtilsBoss::QueryUtils<IPresentationUtils>()->GetPresentationOf(item.dataBase)};
    fHitItemRef = item;
    fHitItemOwner = GetUIDRef(owner ? owner.Get() : window);

    DoInvalidateRollover();
    DoDrawRollover(view);
}

void PageItemRolloverMouseWatcher::DoDrawRollover(IControlView* view)
{
    if (UtilsBoss::QueryUtils<ILayoutUtils>()->TestViewMode(/*view=*/nullptr) || fHitItemRef == kInvalidUIDRef)
        return;
    if (WantsRollover())
        RolloverUtils()->DrawRollover(view, {{fHitItemRef, kRollOverEffect}});
}
