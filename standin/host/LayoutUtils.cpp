/*
 * Answers questions about layout views: which is in front, which spreads and items lie at a place,
 * and how points convert and snap. Views carry optional data under interface IDs, and without it
 * points stay unadjusted and no frames are added for refreshing. The front view and the workspace
 * come from the session's active context, while the spread and hit queries work on the view or
 * graphics context passed in.
 */
#include "standin/host/LayoutUtils.h"

#include "platform/host/Preferences.h"
#include "platform/host/Window.h"
#include "platform/host/documents/Presentations.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/tracking/Snapping.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/host/Documents.h"
#include "standin/host/Session.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/layout/Picking.h"

namespace standin {

InterfacePtr<IWorkspaceObject> LayoutUtils::QueryCurrentWorkspace() const
{
    return QueryPreferences<IWorkspaceObject>(Session()->GetActiveContext());
}

bool LayoutUtils::IsLayoutPresentation(IDocumentPresentation* presentation) const
{
    return HasInterface(presentation, kLayoutPresentationMarkerIID);
}

IDocument* LayoutUtils::GetFrontDocument() const
{
    return ActiveDocument();
}

InterfacePtr<IControlView> LayoutUtils::QueryFrontView() const
{
    const ILXUnknown* view = Session()->GetActiveContext()->GetContextInterface(IControlView::kIID);
    // Going through ILayoutData leaves out a view that shows no layout, so the answer is then
    // null.
    return InterfacePtr<IControlView>{Peek<ILayoutData>(view)};
}

LXPoint LayoutUtils::GlobalToPasteboard(POINT globalPoint, const IControlView* view) const
{
    const LXPoint point{globalPoint};
    // Without a view there is no transform, and the global coordinates come back unchanged.
    return view ? view->GlobalToContentTransform(point) : point;
}

InterfacePtr<IPointAdjuster> LayoutUtils::QueryFirstAdjuster(const IControlView* view) const
{
    return InterfacePtr<IPointAdjuster>{view, kFirstAdjusterIID};
}

InterfacePtr<IPointAdjuster> LayoutUtils::QuerySecondAdjuster(const IControlView* view) const
{
    return InterfacePtr<IPointAdjuster>{view, kSecondAdjusterIID};
}

LXPoint LayoutUtils::AdjustPoint(const LXPoint& point, const IPointAdjuster* first,
                                 const IPointAdjuster* second, const LXMatrix& contentToWindow) const
{
    const LXPoint scale = contentToWindow.GetScale();
    // The first adjuster serves only x and the second only y, each with the scale of its own axis;
    // a missing one leaves its coordinate as it is.
    return {first ? first->Adjust(point.x, scale.x) : point.x,
            second ? second->Adjust(point.y, scale.y) : point.y};
}

UIDList LayoutUtils::GetSpreadsIn(const IControlView* view, const LXRect& area) const
{
    // The list takes its database from the spread shown, so it has one even if no spread overlaps
    // the area.
    UIDList spreads{SpreadShownIn(view).dataBase};
    for (const Node* spread : SpreadsIn(view)) {
        if (Peek<IShape>(spread)->GetPaintedBounds({}, {}).Overlaps(area))
            spreads.push_back(GetUID(spread));
    }
    return spreads;
}

UIDList LayoutUtils::GetVisibleSpreads(const IControlView* view) const
{
    return GetSpreadsIn(view, view->GetShownContent());
}

void LayoutUtils::DrawPasteboard(IGraphicsContext* context, IDocument*, const LXRect& area,
                                 const UIDList&) const
{
    const SavedPortState saved{context->GetPort()};
    FillPasteboard(context->GetPort(), area);
}

void LayoutUtils::CollectFramesToRefresh(const IControlView* view, int32, UIDList& frames) const
{
    // Appends to what the caller already has in the list, without looking for duplicates.
    if (const InterfacePtr<IUIDListData> stale{view, kStaleFramesIID})
        frames.insert(frames.end(), stale->Get().begin(), stale->Get().end());
}

bool16 LayoutUtils::TestViewMode(const ILXUnknown* view) const
{
    return HasInterface(view ? view : QueryFrontView().Get(), kShowsAsPrintedMarkerIID);
}

InterfacePtr<IWindow> LayoutUtils::QueryWindowOfView(const IControlView* view) const
{
    return QueryEnclosing<IWindow>(view);
}

InterfacePtr<IControlView> LayoutUtils::QueryViewInWindow(const IWindow* window) const
{
    for (auto widgets = ChildrenOf(window); !widgets.empty();) {
        // Takes the last widget and later puts its children at the end, so the search goes deep
        // before it turns to siblings, and visits later children first. The window itself is not
        // tested.
        const auto widget = widgets.back();
        if (HasInterface(widget, ILayoutData::kIID))
            return widget;
        widgets.pop_back();
        std::ranges::move(ChildrenOf(widget), std::back_inserter(widgets));
    }
    return nullptr;
}

/// The device of a view's context is its window.
UIDList LayoutUtils::QueryHitResult(IGraphicsContext* context, const UIDList& items, const LXPoint& devicePoint,
                                    ClassID handlerClass, const HitTestSettings& settings) const
{
    UIDList hits{items.GetDataBase()};
    const auto handler = NewBoss(handlerClass);
    IControlView* view = context ? context->GetView() : nullptr;
    if (!handler || !view)
        return hits;

    // An empty rectangle at the point is grown by the tolerance, so a near miss can count as a
    // hit.
    const LXRect hitRect = LXRect{devicePoint, devicePoint}.Grown(settings.tolerance);
    for (int32 i = 0; i < items.Length(); ++i) {
        const auto item = Instantiate<Node>(items.GetRef(i));
        if (!item)
            continue;
        // The setting firstHitOnly matters twice: here within one item, and below to stop at the
        // first item with a hit, so the order of the items decides.
        for (const UID hit :
             HitTest(view, item, handler, hitRect, settings.firstHitOnly ? Hits::kFirst : Hits::kAll))
            hits.push_back(hit);
        if (settings.firstHitOnly && !hits.empty())
            break;
    }
    return hits;
}

UIDRef LayoutUtils::QueryItemAtPoint(const IControlView* view, const LXPoint& point, bool16 onBadge) const
{
    return LockedItemAt(view, point, onBadge);
}

void InstallLayoutUtils()
{
    DefineBoss(kUtilsBoss).With<LayoutUtils>();
}

} // namespace standin
