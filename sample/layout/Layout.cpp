/*
 * Builds a document window in which items can be selected and dragged, and gives its view
 * scrolling, presses and a selection. A press goes to LayoutEH, which asks the handle shapes of
 * the selected items first and then QueryToolTracker. DragWith decides what the latter finds,
 * through the chosen tool and the tracker registry. DefineLayout has to run before a LayoutWindow
 * is made, since it supplies the panorama that the constructor looks up on the view.
 */
#include "sample/layout/Layout.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "core/selection/CConcreteSelection.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sprites/handles/CRectHandleShape.h"
#include "sprites/handles/PathHandleShape.h"
#include "sprites/hittest/BaseHitTestHandlerImpl.h"
#include "standin/host/DataBase.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "tools/toolbox/CTool.h"
#include "tools/tracking/CResizeTrackerData.h"
#include "tools/tracking/CTrackerEventHandler.h"
#include "windows/panorama/CPanorama.h"

using namespace standin;

namespace sample {

namespace {

/// During a drag it scrolls toward a pointer that has left the view, by a line at the most.
class LayoutPanorama : public CPanorama {
public:
    explicit LayoutPanorama(ILXUnknown* boss) : CPanorama(boss, /*pushTransform=*/false) {}

    // Joins the painted areas of the spreads; without a spread the default rectangle is the
    // answer.
    LXRect GetBounds() const override
    {
        LXRect bounds;
        for (const Node* spread : SpreadsIn(this))
            bounds = UnionOfAreas(bounds, Peek<IShape>(spread)->GetPaintedBounds({}, {}));
        return bounds;
    }

    // The delta is the way from the nearest shown point to the pointer, so it is zero inside the
    // view. Each axis is limited by itself: if the shown area ends at x = 400 and the line is 10,
    // a pointer at 430 gives 30, cut to 10.
    LXPoint GetAutoScrollDelta(const LXPoint& point) const override
    {
        LXRect shown;
        GetBoundsForAutoScroll(shown);
        LXPoint nearest = point;
        nearest.ConstrainTo(shown);

        LXPoint delta = point - nearest;
        delta.ConstrainTo({-GetPanoramaDelta(), GetPanoramaDelta()});
        return delta;
    }

protected:
    // Supplies the area in which GetAutoScrollDelta answers zero.
    void GetBoundsForAutoScroll(LXRect& bounds) const override
    {
        const InterfacePtr<IControlView> view{this};
        bounds = view->GetShownContent();
    }
};

class LayoutSelection : public CConcreteSelection {
public:
    using CConcreteSelection::CConcreteSelection;

    // DeselectAll and SelectAll make their lists in this database, so they belong between Startup
    // and Shutdown.
    void Startup(IDataBase* dataBase, const UIDRef& owner) override
    {
        fDataBase = dataBase;
        fOwner = owner;
    }

    void Shutdown() override { fDataBase = nullptr; }
    // Replacing the selection with an empty list is what clears it.
    void DeselectAll() override { Items()->Select(UIDList{fDataBase}, IItemSelection::kReplace); }
    bool16 SelectionExists() const override { return !Items()->Items().empty(); }

    /// The items of the current layer.
    void SelectAll(IActiveContext*) override
    {
        const InterfacePtr<ILayoutData> layout{Items()->view.Get()};
        UIDList all{fDataBase};
        // Takes the layer's direct children, so a group counts as one item. If no layer is found,
        // the list stays empty and the selection is cleared.
        if (const auto layer = Instantiate<Node>({fDataBase, layout->GetCurrentLayerUID()}))
            std::ranges::transform(layer->Children(), std::back_inserter(all), GetUID);
        Items()->Select(all, IItemSelection::kReplace);
    }

    InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID& suite) const override
    {
        // The suites are looked for on the selection's own boss.
        return InterfacePtr<ILXUnknown>{this, suite};
    }

    void UpdateSelectionChangedBroadcastData() override
    {
        // Marks the change as pending and sends nothing itself.
        Peek<ISelectionMessageQueue>(this)->SetChangePending(true);
    }

private:
    // The cast needs an ItemSelection on the same boss as this object.
    ItemSelection* Items() const { return As<ItemSelection>(this); }
};

class LayoutEH : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    bool16 LButtonDn(IEvent* event) override
    {
        const InterfacePtr<IControlView> view{this};
        const LXPoint where =
            UtilsBoss::QueryUtils<ILayoutUtils>()->GlobalToPasteboard(event->GetGlobalPoint(), view);
        // Handles are asked first because they can lie over an item, where the tool's tracker
        // would otherwise get the press.
        const auto tracker = QueryHandleTracker(view, where);
        return BeginDrag(tracker ? tracker : QueryToolTracker(view), event);
    }

private:
    static InterfacePtr<ITracker> QueryHandleTracker(IControlView* view, const LXPoint& where)
    {
        NonMarkingRVXGraphicsContext context{view};
        GraphicsDataPtr graphics{&context};
        // The point is converted to window coordinates before it is grown, so the tolerance is the
        // same at each zoom. Grown before the conversion, it would be four times as wide at a zoom
        // of 4.
        const LXRect hitRect = view->ContentToWindowTransform(LXRect{where, where}).Grown(1);
        for (const auto& shape : QuerySelectedHandleShapes(view)) {
            // The first shape that is hit decides, with the selector that its HitTest filled in.
            // If it gives no tracker, the remaining shapes are not tried, and LButtonDn turns to
            // the tool.
            if (PointSelector hit; shape->HitTest(graphics, hitRect, &hit, /*testTextFramePorts=*/true))
                return shape->QueryTracker(view, where, /*flags=*/0, hit);
        }
        return nullptr;
    }
};

struct PlainTool : CTool {
    // The tool's type is that of the selection tool, but trackers are registered for its class,
    // kPlainToolBoss.
    explicit PlainTool(ILXUnknown* boss) : CTool(boss) { SetToolType(kSelectionToolBoss); }
};

} // namespace

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// spread needs the document, the layer the spread, the panorama the view. Reordering them in the
// struct would read members that are not yet set.
LayoutWindow::LayoutWindow(const LXPoint& size, const LXRect& page, const LXString& title, POINT position)
    : document(NewDocument(title)),
      spread(AddSpread(document, page)),
      layer(AddLayer(spread)),
      view(ShowInWindow({.boss = kLayoutViewBoss, .frame = {kZeroPoint, size}}, title, position)),
      panorama(Peek<IPanorama>(view))
{
    // The host knows a document's window by its UID.
    static_cast<DataBase*>(GetDataBase(Application()))->Add(QueryEnclosing<IWindow>(view));
    ShowSpread(view, spread);
    MakeFrontView(view);
}

void LayoutWindow::Select(std::initializer_list<const ILXUnknown*> items) const
{
    UIDList list{GetDataBase(document)};
    std::ranges::transform(items, std::back_inserter(list), GetUID);
    // Leaves the point mode that an earlier SelectPoints may have turned on; otherwise the handles
    // of the points would stay in place of those of the boxes.
    Peek<IPathPointSelection>(ItemSelectionOf(view))->SetPointSelection(false);
    ItemSelectionOf(view)->Select(list, IItemSelection::kReplace);
}

InterfacePtr<ITracker> QueryToolTracker(IControlView* view)
{
    const auto tool = QueryPointerTool();
    // Looks under kLayoutViewBoss and the class of the tool, the same pair that DragWith
    // registers. Without an entry the answer is null, and nothing is set up.
    auto tracker = QuerySessionService<ITrackerRegistry>()->QueryTracker(kLayoutViewBoss, GetClass(tool));
    if (tracker)
        tracker->SetupTracker(view);
    return tracker;
}

std::vector<UID> LayoutWindow::Selected() const
{
    // The UIDs are copied, so the result does not follow later changes of the selection.
    const UIDList& items = ItemSelectionOf(view)->Items();
    return {items.begin(), items.end()};
}

void LayoutWindow::SelectPoints(const ILXUnknown* item, const R8Vector<PointSelector>& points) const
{
    const InterfacePtr<IPathPointSelection> selection{ItemSelectionOf(view)};
    selection->SetPointSelection(true);
    selection->SelectPoints({{GetUIDRef(item), points}}, /*keepItems=*/false);
}

LXRect BoundsOf(const ILXUnknown* item)
{
    // The default MatrixRecord stands for the pasteboard, as in ResizeTracker.
    return UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(item), MatrixRecord{});
}

void DragWith(ClassID trackerBoss)
{
    // Both steps must be done before the press, as the tracker is looked up only then, by the
    // class of the tool chosen at that time.
    The<ToolBox>().Choose(CreateObject<ITool>(kPlainToolBoss));
    The<Tracking>().Register(kLayoutViewBoss, kPlainToolBoss, trackerBoss);
}

void DefineLayout()
{
    // A spline has two handle shapes. The second needs an ID of its own, or the two could not be
    // told apart on one boss.
    DefineBoss(kSplineBoss).With<CRectHandleShape>().With<PathHandleShape>(kPathHandleShapeIID);
    DefineBoss(kGroupBoss).With<CRectHandleShape>();
    DefineBoss(kImageBoss).With<CGraphicHandleShape>();
    for (const ClassID handler :
         {kSelectionHitTestBoss, kDirectSelectionHitTestBoss, kPlaceTargetHitTestBoss,
          kPlaceBehaviorHitTestBoss, kTableHitTestBoss, kTableFrameHitTestBoss, kTextHitTestBoss})
        DefineBoss(handler).Like(kHitTestBoss).With<BaseHitTestHandlerImpl>();

    // The view's boss gets its panorama and event handler here, and the selection is a boss of its
    // own.
    DefineBoss(kLayoutSelectionBoss).With<LayoutSelection>();
    DefineBoss(kLayoutViewBoss).With<LayoutPanorama>().With<LayoutEH>();
    DefineBoss(kPlainToolBoss).With<PlainTool>();
    DefineBoss(kTrackerBoss)
        .With<CTrackerEventHandler>()
        .With<CResizeTrackerData>()
        .With<DynamicTrackerData>()
        .With<Holder<ITrackerKeyData>>();
}

} // namespace sample
