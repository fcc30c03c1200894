/*
 * Gathers the lookups and drawing steps that the sprites share, from views, spreads and guide data
 * to arrows built out of plain vectors. Several lookups report a missing object as null or as an
 * empty optional, so callers must test the result. AddLine and DrawSpacingArrow only add to the
 * port's path; clearing and stroking it is the caller's part. DrawBracket and XorScope tie a
 * port's mode to a C++ scope, so that it ends on an early return too.
 */
#include "sprites/feedback/SpriteSupport.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/Preferences.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/swatches/ColorUtils.h"
#include "platform/host/tracking/Snapping.h"
#include "sprites/feedback/CSprite.h"

InterfacePtr<IControlView> QueryFrontView()
{
    return UtilsBoss::QueryUtils<ILayoutUtils>()->QueryFrontView();
}

bool IsFrontView(const IControlView* view)
{
    // Without the first test, a null view would equal a null front view and count as being in
    // front.
    return view && QueryFrontView() == view;
}

IDocument* DocumentShownIn(const IControlView* view)
{
    const InterfacePtr<ILayoutData> layout{view};
    return layout ? layout->GetDocument() : nullptr;
}

InterfacePtr<IViewDrawHelper> QueryViewDrawHelper(const IControlView* view)
{
    auto helper = QueryOwnOrEnclosing<IViewDrawHelper>(view);
    return helper ? helper : QueryOwnOrEnclosing<IViewDrawHelper>(QueryFrontView());
}

DrawBracket::DrawBracket(InterfacePtr<IViewDrawHelper> helper, IPortExtension* port)
    : fHelper(std::move(helper)), fPort(port)
{
    if (!fHelper)
        return;
    fHelper->Attach(fPort);
    fHelper->Begin();
}

DrawBracket::~DrawBracket()
{
    if (!fHelper)
        return;
    fHelper->Detach(fPort);
    fHelper->End();
}

XorScope::XorScope(IPortExtension* port, int32 flags) : fPort(flags & CSprite::kXorFlag ? port : nullptr)
{
    if (fPort)
        fPort->SetXorMode(true);
}

XorScope::~XorScope()
{
    // Turns the mode off whatever it was before, so an inner scope on the same port also ends the
    // outer one's mode.
    if (fPort)
        fPort->SetXorMode(false);
}

std::optional<RealRVXColor> LayerColorOf(IDataBase* dataBase, UID layer)
{
    const auto info = Instantiate<ILayerInfo>({dataBase, layer});
    if (!info)
        return std::nullopt;
    return UtilsBoss::QueryUtils<IColorUtils>()->GetComponents(dataBase, info->GetColorUID());
}

void UseColor(IGraphicsPort* port, const UIDRef& color)
{
    if (color.IsValid())
        port->SetRGBColor(UtilsBoss::QueryUtils<IColorUtils>()->GetComponents(color.dataBase, color.uid));
}

void AddLine(IGraphicsPort* port, const LXPoint& from, const LXPoint& to)
{
    port->MoveTo(from);
    port->LineTo(to);
}

void DrawSpacingArrow(IGraphicsPort* port, const LXPoint& from, const LXPoint& to)
{
    constexpr LXReal kHeadLength = 6;
    constexpr LXReal kHeadHalfWidth = 2;

    AddLine(port, from, to);
    const auto direction = DirectionBetween(from, to);
    if (!direction)
        return;

    // From (0, 0) to (100, 0), the first head runs (6, 2), (1, 0), (6, -2) and the second (94, 2),
    // (99, 0), (94, -2). The tips stay 1 unit inside the ends.
    const LXPoint aside = Perpendicular(*direction) * kHeadHalfWidth;
    for (const auto& [end, inward] : {std::pair{from, *direction}, std::pair{to, -*direction}}) {
        const LXPoint base = end + inward * kHeadLength;
        AddLine(port, base + aside, end + inward);
        port->LineTo(base - aside);
    }
}

LXReal Distance(const LXPoint& a, const LXPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::optional<LXPoint> DirectionBetween(const LXPoint& from, const LXPoint& to)
{
    const LXReal length = Distance(from, to);
    // Guards the division below. From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8).
    if (RealsEqual(length, 0))
        return std::nullopt;
    return LXPoint{(to.x - from.x) / length, (to.y - from.y) / length};
}

InterfacePtr<ISpread> QuerySpreadOf(const UIDRef& item)
{
    const auto hierarchy = Instantiate<IHierarchy>(item);
    return hierarchy ? Instantiate<ISpread>({item.dataBase, hierarchy->GetSpreadUID()}) : nullptr;
}

bool IsMaster(const ISpread* spread)
{
    return HasInterface(spread, kMasterSpreadMarkerIID);
}

InterfacePtr<ISpread> QueryGuideSpread(const IControlView* view, const LXPoint& point, int32 flags)
{
    // The zero point counts as no point. The view's own spread is then used, as it is when no
    // spread lies at the point.
    if (view && point != kZeroPoint && !(flags & CSprite::kSpreadFromViewFlag)) {
        if (auto spread = UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point))
            return spread;
    }
    return Instantiate<ISpread>(SpreadShownIn(view));
}

InterfacePtr<ISmartGuideData> QuerySmartGuideData(const ISpread* spread)
{
    // A spread with a snap source is answered from there even if the result is null; the guide
    // holder is asked only without such a source.
    if (const InterfacePtr<ISpreadSnapSource> source{spread})
        return InterfacePtr<ISmartGuideData>{source->QuerySnapTo()};
    return InterfacePtr<ISmartGuideData>{Peek<ILXUnknown>(spread, kSpreadGuideHolderIID)};
}

InterfacePtr<ISmartGuidePrefs> QuerySmartGuidePrefs()
{
    return QueryPreferences<ISmartGuidePrefs>(/*context=*/nullptr);
}
