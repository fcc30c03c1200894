/*
 * Draws a layout view, tells what lies at a point in it, and gives it its selection. ShowSpread
 * sets the spread and, the first time, makes the selection; MakeFrontView then makes view and
 * selection the active ones. Drawing goes through the spreads of SpreadsIn and puts the handles of
 * the selected items on top. A hit test picks a spread from that same list, then sends a Visitor
 * down its nodes, and a handler boss carries the hit rectangle in and the hits out.
 */
#include "standin/host/layout/LayoutView.h"

#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/toolkit/Views.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Holder.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/layout/Offscreens.h"
#include "standin/host/layout/Picking.h"
#include "standin/host/layout/SmartGuides.h"
#include "standin/host/selection/Selection.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/Window.h"

namespace standin {

namespace {

/// The pasteboard, the spreads, and over them the handles of the selection.
class LayoutView : public AbstractControlView {
public:
    using AbstractControlView::AbstractControlView;

    /// Its offscreen is kept as fresh as the screen.
    void Draw(IViewPort* viewPort, HRGN updateRegion) override
    {
        const ViewOffscreens* offscreens = As<ViewOffscreens>(this);
        // The offscreen gets the content alone. Rollovers and handles are drawn only to the screen
        // below, so the kept picture stays without them.
        if (IViewPort* picture = offscreens ? offscreens->FindPicture() : nullptr) {
            ViewGraphicsContext offscreen{picture, this, updateRegion};
            DrawContent(&offscreen);
        }

        ViewGraphicsContext context{viewPort, this, updateRegion};
        DrawContent(&context);
        The<Rollovers>().Draw(this, context.GetPort());
        const auto suite = QueryViewSelectionInterface<ICursorSuite>(this);
        if (suite && !suite->AreHandlesOff(GraphicsDataPtr{&context}))
            QueryViewSelectionInterface<ISelectionHighlighter>(this)->HighlightSelection(&context, nullptr);
    }

    void InvalidateTransform() override
    {
        if (auto* offscreens = As<ViewOffscreens>(this))
            offscreens->FollowScroll();
    }

private:
    void DrawContent(IGraphicsContext* context) const
    {
        FillPasteboard(context->GetPort(), GetShownContent());
        for (const Node* spread : SpreadsIn(this))
            Peek<IDrawMgr>(context->GetPort())->Draw(spread, context, /*flags=*/0);
    }
};

struct HandleHighlighter : CLXUnknown<ISelectionHighlighter> {
    using CLXUnknown::CLXUnknown;

    void HighlightSelection(IGraphicsContext* context, const LXRect*) override
    {
        const IControlView* view = context->GetView();
        GraphicsDataPtr graphics{context};
        // Without a selection there are no shapes, so ItemSelectionOf is not null inside the loop.
        for (const auto& shape : QuerySelectedHandleShapes(view))
            shape->DrawHandleShape(graphics, Peek<IConcreteSelection>(ItemSelectionOf(view)),
                                   IHandleShape::kNoDrawFlags);
    }

    void ChangeHighlighting(IControlView* view, ISelectionHighlightMessage*) override { view->Invalidate(); }
    void InvalidateSelection(IControlView* view) override { view->Invalidate(); }
};

/// It keeps nothing of its own: what a scroll uncovers is invalid in the window, like all else.
class ViewInvalidation : public CLXUnknown<IViewInvalidation> {
public:
    using CLXUnknown::CLXUnknown;

    // The area comes in window coordinates, while the view's Invalidate is given content
    // coordinates.
    void InvalidateArea(const LXRect& area, bool16) override
    {
        const LXRect content = View()->WindowToContentTransform(area);
        View()->Invalidate(&content);
    }

    void InvalidateContent(const LXRect& area, bool16) override { InvalidateArea(area, /*withContent=*/true); }

    LXRect GetInvalidBounds() const override
    {
        RECT box{};
        if (const ScopedRegion region = CopyInvalidRegion())
            GetRgnBox(region.get(), &box);
        return LXRect{box};
    }

    // Cuts the window's invalid region down to the visible box of this view; null when they do not
    // meet. The box's region is both source and target of CombineRgn, so the window's own region
    // is not changed.
    ScopedRegion CopyInvalidRegion() const override
    {
        ScopedRegion region = MakeRegion(VisibleBoxOf(View()));
        if (CombineRgn(region.get(), region.get(), SurfaceOf(this).GetInvalidRegion(), RGN_AND) == NULLREGION)
            return nullptr;
        return region;
    }

    // Validates the view's visible box only, so that other invalid parts of the window still get
    // drawn.
    void Validate() override { SurfaceOf(this).Validate(MakeRegion(VisibleBoxOf(View())).get()); }
    ScopedRegion CopyUpdateRegion() const override { return CopyInvalidRegion(); }
    void ClearUpdateRegion() override { Validate(); }
    void Reset(bool16, bool16) override { Validate(); }

private:
    IControlView* View() const { return Peek<IControlView>(this); }
};

struct SpreadUtils : CLXUnknown<ISpreadUtils> {
    using CLXUnknown::CLXUnknown;

    /// Where their pasteboards overlap, a page wins.
    InterfacePtr<ISpread> QuerySpreadAt(const IControlView* view, const LXPoint& point) const override
    {
        InterfacePtr<ISpread> found;
        for (const Node* node : SpreadsIn(view)) {
            const InterfacePtr<ISpread> spread{node};
            const LXRect pages = spread->GetPagesBounds({});
            // The search goes on after a pasteboard hit, because a later spread may have a page
            // there: a point in the margin of the first spread and on a page of the second gives
            // the second.
            if (pages.PointIn(point) || (!found && pages.Grown(kPasteboardMargin).PointIn(point)))
                found = spread;
        }
        return found;
    }
};

class Visitor final : public IBaseVisitor {
public:
    // The handler is asked for its area once, here, so InitHandler must have run before.
    Visitor(IBaseHandler* handler, Hits wanted)
        : fHandler(handler), fWanted(wanted), fArea(handler->GetHandlerIntersectionRect())
    {
    }

    IBaseHandler* GetHandler() const override { return fHandler; }
    bool16 WantsEveryHit() const override { return fWanted == Hits::kAll; }

    // Takes the area into the node's inner coordinates and visits only children whose reach
    // overlaps it, the last and so topmost first. With three children, i runs 2, 1, 0, and stops
    // after a hit unless all are wanted. The entries of reach must match those of Children() one
    // for one.
    bool16 VisitChildren(IVisitorHelper* helper) override
    {
        const Node* node = As<Node>(helper);
        const LXRect area = Peek<IGeometry>(node)->GetPasteboardToInnerMatrix().Transform(fArea);
        const std::vector<LXRect>& reach = node->ReachOfChildren();
        bool isHit = false;
        for (std::size_t i = reach.size(); i-- > 0 && (!isHit || fWanted == Hits::kAll);) {
            // Accept stands before isHit, else one hit would keep the remaining children from
            // being visited with Hits::kAll.
            if (reach[i].Overlaps(area))
                isHit = Peek<IVisitorHelper>(node->Children()[i])->Accept(this) || isHit;
        }
        return isHit;
    }

private:
    IBaseHandler* fHandler;
    Hits fWanted;
    LXRect fArea;
};

class HitRectData : public CLXUnknown<IHitRectData> {
public:
    using CLXUnknown::CLXUnknown;

    void SetHitRect(const LXRect& rect) override { fRect = rect; }
    LXRect GetHitRect() const override { return fRect; }

private:
    LXRect fRect;
};

struct PageItemHitTest : CLXUnknown<IPageItemHitTest> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryItemAt(const LXPoint& point, ClassID handlerClass, LXIID iid,
                                         int32 tolerance) const override
    {
        const InterfacePtr<IControlView> view{this};
        const Node* spread = As<Node>(UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point));
        const auto handler = NewBoss(handlerClass);
        if (!spread || !handler)
            return nullptr;

        const LXRect hitRect = HitRectAround(view, point, tolerance);
        const auto item = Instantiate<Node>(HitTest(view, spread, handler, hitRect, Hits::kFirst).GetRef(0));
        // The node hit may lack the interface, so the search goes from it to the nodes around it;
        // null when none has it.
        return InterfacePtr<ILXUnknown>{item ? item->FindOwnOrEnclosing(iid) : nullptr, iid};
    }
};

} // namespace

void FillPasteboard(IGraphicsPort* port, const LXRect& area)
{
    port->SetRGBColor(kPasteboardColor);
    port->FillRect(area);
}

// Takes the last child of the spread as the current layer: with 4 children, the one at index 3.
UID LayoutData::GetCurrentLayerUID() const
{
    const auto node = Instantiate<IHierarchy>(spread);
    return node ? GetUID(InterfacePtr<ILayerInfo>{node->QueryChild(node->GetChildCount() - 1)}) : kInvalidUID;
}

void ShowSpread(IControlView* view, const Node* spread)
{
    As<LayoutData>(view)->spread = GetUIDRef(spread);
    view->Invalidate();
    // The selection is made once and kept when another spread is shown later.
    if (ItemSelectionOf(view))
        return;

    const auto items = CreateObject<IConcreteSelection>(kLayoutSelectionBoss);
    Require(items, "a plug-in has defined the concrete selection of page items");
    // The view holds the selection, so the selection refers back through a WeakPtr only.
    // NoteChange needs it to redraw.
    As<ItemSelection>(items)->view = view;
    const auto selection = NewSelectionManager(GetDataBase(spread));
    selection->Add(items);
    As<ViewSelectionOwner>(view)->SetSelection(selection);
}

// ShowSpread must have run before, since the document is found through the database of the shown
// spread.
void MakeFrontView(IControlView* view)
{
    auto* context = As<ActiveContext>(Session()->GetActiveContext());
    context->SetContextInterface(IDocument::kIID, QueryDocumentOf(SpreadShownIn(view).dataBase));
    context->SetContextInterface(IControlView::kIID, view);
    SetActiveSelection(QueryViewSelection(view));
}

// A master spread is shown alone; otherwise all spreads of the document but the masters are. Draw
// and QuerySpreadAt share this list, so a spread that is not drawn is not found at a point either.
std::vector<Node*> SpreadsIn(const ILXUnknown* view)
{
    const auto isMaster = [](const Node* spread) { return HasInterface(spread, kMasterSpreadMarkerIID); };
    const auto shown = Instantiate<Node>(SpreadShownIn(view));
    if (isMaster(shown))
        return {shown};

    std::vector<Node*> spreads = SpreadsOf(QueryDocumentOf(GetDataBase(shown)));
    std::erase_if(spreads, isMaster);
    return spreads;
}

// Items without a shape for the current mode are skipped, so the result can be shorter than the
// selection and its indexes need not match those of Items().
std::vector<InterfacePtr<IHandleShape>> QuerySelectedHandleShapes(const IControlView* view)
{
    std::vector<InterfacePtr<IHandleShape>> shapes;
    const ItemSelection* selection = ItemSelectionOf(view);
    if (!selection)
        return shapes;

    const bool forPoints = Peek<IPathPointSelection>(selection)->IsPointSelection();
    for (int32 i = 0; i < selection->Items().Length(); ++i) {
        if (auto shape = UtilsBoss::QueryUtils<IHandleShapeUtils>()->QueryHandleShape(
                forPoints, selection->Items().GetRef(i)))
            shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The boss must carry the handler, the hit rectangle and the hit list. Rectangle and list are set
// before InitHandler, which also removes hits of an earlier run, and the Visitor is made after it,
// because its constructor reads the handler's area.
UIDList HitTest(IControlView* view, const Node* start, const ILXUnknown* handlerBoss, const LXRect& hitRect,
                Hits wanted)
{
    Probe probe{view, hitRect};
    const InterfacePtr<IBaseHandler> handler{handlerBoss};
    const InterfacePtr<IUIDListData> hits{handlerBoss};
    Peek<IHitRectData>(handlerBoss)->SetHitRect(hitRect);
    hits->Set(UIDList{GetDataBase(start)});

    handler->InitHandler(probe.graphics, Peek<IShape>(start));
    Visitor visitor{handler, wanted};
    Peek<IVisitorHelper>(start)->Accept(&visitor);
    handler->TerminateHandler();
    return hits->Get();
}

void InstallLayoutView()
{
    DefineBoss(kLayoutViewBoss)
        .Like(kWidgetBoss)
        .With<LayoutView>()
        .With<LayoutData>()
        .With<ViewSelectionOwner>()
        .With<ViewInvalidation>()
        .With<ViewOffscreens>()
        .With<SmartDimensionData>()
        .With<ViewMoveData>()
        .With<PageItemHitTest>();
    // Draw asks the view's selection for the highlighter, so it belongs on the manager. The hit
    // test boss gets the two data interfaces that HitTest writes to.
    DefineBoss(kSelectionManagerBoss).With<HandleHighlighter>();
    DefineBoss(kHitTestBoss).With<HitRectData>().With<Holder<IUIDListData>>();
    DefineBoss(kUtilsBoss).With<SpreadUtils>();
}

} // namespace standin
