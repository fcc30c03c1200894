#include "sample/editing/RubberBandTracker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/layout/LayoutData.h"
#include "sample/layout/Layout.h"
#include "sample/layout/NewItems.h"
#include "tools/toolbox/CTool.h"

using namespace standin;

namespace sample {

namespace {

/// In device pixels: how far beside the band's edge its hairline may mark.
constexpr LXReal kHairlineReach = 2;

/// Nothing behind the band needs drawing afresh, so the tracker wants no hold timer, whose flag would ask it.
constexpr int32 kShowFlags = CSprite::kNoFlags;

/// The rectangle with those corners, whichever way round they are.
LXRect Between(const LXPoint& a, const LXPoint& b)
{
    LXRect rect{a, b};
    rect.Normalize();
    return rect;
}

struct RubberBandTool : CTool {
    explicit RubberBandTool(ILXUnknown* boss)
        : CTool(boss, /*toolKinds=*/0, /*isCreationTool=*/true, /*isSelectionTool=*/false)
    {
        // The type of the tools that act on a press in a layout view.
        SetToolType(kSelectionToolBoss);
    }
};

} // namespace

bool16 RubberBandSprite::CreateSprite(IGraphicsContext* context, std::unique_ptr<UIDList> items,
                                      const LXPoint& start, bool16 drawHandles)
{
    fAnchorPoint = start;
    // Until the first show the band is that point, and not where the last drag left it.
    fCurrentPoint = start;
    return CSprite::CreateSprite(context, std::move(items), start, drawHandles);
}

LXRect RubberBandSprite::GetTrackerBounds(IGraphicsContext* context, int32)
{
    return context ? context->GetTransform().Transform(Band()).Grown(kHairlineReach) : kZeroRect;
}

void RubberBandSprite::DrawTrackerExtra(IGraphicsContext* context, int32 flags)
{
    IGraphicsPort* port = context->GetPort();
    IPortExtension* extension = context->GetPortExtension();
    const SavedPortState saved{port};
    const bool16 wasXor = extension->SetXorMode((flags & kXorFlag) != 0);
    if (fHiliteColor.size() >= kRGBComponentCount)
        port->SetRGBColor({fHiliteColor[0], fHiliteColor[1], fHiliteColor[2]});
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->StrokeRect(Band());
    extension->SetXorMode(wasXor);
}

LXRect RubberBandSprite::Band() const
{
    return Between(fAnchorPoint, fCurrentPoint);
}

bool16 RubberBandTracker::DoBeginTracking(IEvent*)
{
    if (!CurrentLayer().IsValid())
        return false;

    NonMarkingRVXGraphicsContext context{fControlView};
    Peek<ISprite>(this)->CreateSprite(&context, /*items=*/nullptr, fStartPoint, /*drawHandles=*/false);
    return true;
}

void RubberBandTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    if (moved)
        ShowBandTo(point);
}

bool16 RubberBandTracker::DoEndTracking(IEvent*)
{
    TakeBandAway();
    const LXRect band = Between(fStartPoint, fCurrentPoint);
    if (!HasLeftThePress() || band.IsEmpty())
        return true;

    const CmdUtils::SequenceContext step{"Draw Rectangle"};
    MakeRectangleItem(CurrentLayer(), band, INewItemCmdData::kPlainPath);
    return true;
}

void RubberBandTracker::AbortTracking(IEvent* event)
{
    TakeBandAway();
    CTracker::AbortTracking(event);
}

LXPoint RubberBandTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    const LXPoint scrolled = CTracker::AutoScroll(delta, point);
    NonMarkingRVXGraphicsContext context{fControlView};
    Peek<ISprite>(this)->Scroll(&context, scrolled, kShowFlags, /*matrix=*/nullptr);
    // The scroll has shown the band again, but to the origin.
    ShowBandTo(point);
    return scrolled;
}

UIDRef RubberBandTracker::CurrentLayer() const
{
    const InterfacePtr<ILayoutData> layout{fControlView};
    IDataBase* dataBase = layout ? GetDataBase(layout->GetDocument()) : nullptr;
    return dataBase ? UIDRef{dataBase, layout->GetCurrentLayerUID()} : kInvalidUIDRef;
}

/// A click whose pointer slips a little is still a click.
bool RubberBandTracker::HasLeftThePress()
{
    const LXPoint way = PasteboardToGlobal(fCurrentPoint) - PasteboardToGlobal(fStartPoint);
    return std::abs(way.x) > kGlobalDragThreshold || std::abs(way.y) > kGlobalDragThreshold;
}

void RubberBandTracker::ShowBandTo(const LXPoint& corner)
{
    NonMarkingRVXGraphicsContext context{fControlView};
    Peek<ISprite>(this)->Show(&context, corner, kShowFlags, /*matrix=*/nullptr);
}

void RubberBandTracker::TakeBandAway()
{
    ISprite* sprite = Peek<ISprite>(this);
    if (!sprite->ValidSprite())
        return;

    NonMarkingRVXGraphicsContext context{fControlView};
    sprite->Hide(&context, /*keep=*/false, /*matrix=*/nullptr);
    sprite->DestroySprite(&context);
}

void DefineRubberBandTracker()
{
    DefineBoss(kRubberBandToolBoss).With<RubberBandTool>();
    DefineBoss(kRubberBandTrackerBoss).Like(kTrackerBoss).With<RubberBandTracker>().With<RubberBandSprite>();
    The<Tracking>().Register(kLayoutViewBoss, kRubberBandToolBoss, kRubberBandTrackerBoss);
}

} // namespace sample
