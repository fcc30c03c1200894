/*
 * Draws the smart guides and the equal-spacing arrows for a drag, from the findings that the
 * spread's ISmartGuideData holds. DrawSmartGuides builds a GuidePainter for one frame, whose
 * MatchedItems first looks up where the matched items of masters show on the spread. Guides are
 * then stroked in pasteboard coordinates, and the spacing markers after them in device
 * coordinates. The geometry is written once, for horizontal guides and columns, and an Orientation
 * swaps the axes for the other case. Whether anything was stroked is left in fGuidesDrawn.
 */
#include "platform/host/Preferences.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/CSprite.h"
#include "sprites/feedback/FindMasterItemsIterator.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

using Guide = ISmartGuideData::Guide;
using ItemPair = ISmartGuideData::ItemPair;

/// Guides and markers are worked out for a horizontal guide and for a column of items. A vertical guide and a
/// row are the same with x and y swapped, on the way in and on the way out.
struct Orientation {
    bool swapsAxes;
    // Near and far are meant along the turned y axis: near is the top edge there, far the bottom
    // edge.
    ISmartGuideData::GuideKind nearEdgeKind;
    ISmartGuideData::GuideKind farEdgeKind;

    // Swapping twice gives back the original, so the same call turns values on the way in and on
    // the way out.
    LXPoint operator()(const LXPoint& point) const { return swapsAxes ? LXPoint{point.y, point.x} : point; }
    LXRect operator()(const LXRect& rect) const
    {
        // A rectangle from (10, 20) to (30, 60) becomes one from (20, 10) to (60, 30), so its
        // turned height is its real width.
        return {(*this)(rect.LeftTop()), (*this)(rect.RightBottom())};
    }
};

constexpr Orientation kUpright{false, ISmartGuideData::kTopEdgeGuide, ISmartGuideData::kBottomEdgeGuide};
constexpr Orientation kSideways{true, ISmartGuideData::kLeftEdgeGuide, ISmartGuideData::kRightEdgeGuide};

// An invalid cache means that no colour has been read yet. If the preferences cannot be had it
// stays invalid, and the next call tries again.
template <class Prefs>
UIDRef CachedColor(UIDRef& cache)
{
    if (cache.IsValid())
        return cache;
    if (const auto prefs = QueryPreferences<Prefs>(/*context=*/nullptr))
        cache = prefs->Get();
    return cache;
}

UIDRef GetCachedGuideColorRef()
{
    // Being static, this cache is shared by all callers and lives until the program ends.
    static UIDRef cache;
    return CachedColor<ISecondGuideColorPrefs>(cache);
}

LXReal RoundUpToWhole(LXReal value)
{
    // A fraction goes up to the next whole number: 4.2 gives 5, 4 stays 4 and -4.8 gives -4.
    return value > 0 ? std::ceil(value) : std::trunc(value);
}

/// Appends only an item of a master other than the spread itself.
void AppendMatchedGuideItem(UID item, UIDList& list, UID spreadUID)
{
    // Items that are not appended are measured by their own matrix in GetGuideItemBounds.
    const auto home = QuerySpreadOf({list.GetDataBase(), item});
    if (IsMaster(home) && GetUID(home) != spreadUID)
        list.push_back(item);
}

/// Measures the items that the findings name, each where it shows on the spread.
class MatchedItems {
public:
    MatchedItems(const ISpread* spread, const ISmartGuideData* data, const LXRect& dragged)
        : fDataBase(GetDataBase(spread)), fMasterItems(fDataBase)
    {
        UIDList wanted{fDataBase};
        // This runs while fMasterItems is still empty, so the bounds come from the item's own
        // place and only their size is used. An item of another height that shares one edge with
        // the drag cannot share the opposite one, so it need not be looked up.
        const auto wantIfAsHigh = [&](const std::optional<Guide>& guide, const Orientation& turn) {
            const auto bounds = guide ? GetGuideItemBounds(guide->item) : std::nullopt;
            if (bounds && RealsEqual(turn(*bounds).Height(), turn(dragged).Height()))
                AppendMatchedGuideItem(guide->item, wanted, GetUID(spread));
        };
        wantIfAsHigh(data->GetHorizontalGuide(), kUpright);
        wantIfAsHigh(data->GetVerticalGuide(), kSideways);
        for (const auto& pair : {data->GetVerticalSpacingPair(), data->GetHorizontalSpacingPair()}) {
            for (const UID item : pair.value_or(ItemPair{}))
                AppendMatchedGuideItem(item, wanted, GetUID(spread));
        }
        // One walk over the spread serves all findings, and it is skipped when no master item
        // matters.
        if (!wanted.empty())
            FindMasterItemsIterator{spread, &fMasterItems, &wanted, &fMatrices}.IterateChildren();
    }

    /// On the pasteboard. Nothing for an item that is not there.
    std::optional<LXRect> GetGuideItemBounds(UID item) const
    {
        const auto geometry = Instantiate<IItemGeometry>({fDataBase, item});
        if (!geometry)
            return std::nullopt;
        // The index serves both lists. All four corners are transformed, so a rotated item gets
        // the upright rectangle around it: 10 by 20 turned by a right angle measures 20 by 10.
        if (const int32 index = fMasterItems.Location(item); index != kNotFound)
            return LXPolygon4{geometry->GetBoundingBox()}.Transformed(fMatrices[index]).GetContainingRect();
        return geometry->GetBoundingBox(InnerToPasteboardMatrix(geometry));
    }

private:
    // Declared first, because fMasterItems is built from it.
    IDataBase* fDataBase;
    // Runs in step with fMatrices: the matrix at an index belongs to the item at that index.
    UIDList fMasterItems;
    R8Vector<LXMatrix> fMatrices;
};

/// Adds the guide's line, and a line along each further edge that the matched item shares with the dragged one.
void AddGuideLines(IGraphicsPort* port, const Orientation& turn, const Guide& guide,
                   const LXRect& draggedBounds, const MatchedItems& items)
{
    const LXLineSeg line{turn(guide.segment.from), turn(guide.segment.to)};
    const LXRect dragged = turn(draggedBounds);
    // The line spans both the guide's segment and the dragged bounds. A segment from 50 to 80 and
    // a drag from 20 to 60 give a line from 20 to 80.
    const LXReal left = RealLess(dragged.left, line.Left()) ? dragged.left : line.Left();
    const LXReal right = RealLess(line.Right(), dragged.right) ? dragged.right : line.Right();
    const auto addLineAt = [&](LXReal y) { AddLine(port, turn(LXPoint{left, y}), turn(LXPoint{right, y})); };
    addLineAt(line.Top());

    const auto prefs = QuerySmartGuidePrefs();
    const auto itemBounds = items.GetGuideItemBounds(guide.item);
    if (!prefs || !itemBounds)
        return;

    const LXRect item = turn(*itemBounds);
    const bool isOnTop = RealsEqual(line.Top(), dragged.top);
    const bool isOnBottom = RealsEqual(line.Top(), dragged.bottom);
    // A guide through the middle can bring out both outer edges. With item and drag both from 10
    // to 30 and a centre guide at 20, lines at 10 and 30 join the one at 20.
    const bool marksBoth =
        guide.kind == ISmartGuideData::kCenterGuide && !isOnTop && !isOnBottom && prefs->AlignsToCenters();
    // An edge guide can add only the opposite edge, as its own has just been drawn, and does so
    // only while the preferences do not align to edges.
    const bool marksTop = guide.kind == turn.farEdgeKind && isOnBottom && !prefs->AlignsToEdges();
    const bool marksBottom = guide.kind == turn.nearEdgeKind && isOnTop && !prefs->AlignsToEdges();
    if ((marksBoth || marksTop) && RealsEqual(item.top, dragged.top))
        addLineAt(item.top);
    if ((marksBoth || marksBottom) && RealsEqual(item.bottom, dragged.bottom))
        addLineAt(item.bottom);
}

using Column = std::array<LXRect, 3>;

Column SortedFromTop(Column column)
{
    // Neighbours change places only when one is clearly lower, so that ties keep their order.
    for (const std::size_t i : {0, 1, 0}) {
        // Comparing the pairs at 0, 1 and 0 is enough for three items: tops of 30, 20, 10 become
        // 20, 30, 10, then 20, 10, 30, then 10, 20, 30.
        if (RealLess(column[i + 1].top, column[i].top))
            std::swap(column[i], column[i + 1]);
    }
    return column;
}

/// Adds an arrow over each gap of the column: beside it if the view has room, and else through it.
void AddGapMarkers(IGraphicsPort* port, const Orientation& turn, const Column& column, const LXRect& view)
{
    constexpr LXReal kRoomForLane = 12;
    constexpr LXReal kArrowDistance = 9;
    constexpr LXReal kExtensionLineGap = 3;

    const auto& [first, second, third] = column;
    // The side is a member pointer so that one lambda serves both lanes. The gap is negative on
    // the left, where the lines run the other way.
    const auto addExtensionLines = [&](LXReal LXRect::*side, LXReal gap, LXReal end) {
        const std::pair<const LXRect&, LXReal> edges[] = {
            {first, first.bottom}, {second, second.top}, {second, second.bottom}, {third, third.top}};
        for (const auto& [item, y] : edges)
            AddLine(port, turn(LXPoint{item.*side + gap, y}), turn(LXPoint{end, y}));
    };

    const LXReal left = std::min({first.left, second.left, third.left});
    const LXReal right = std::max({first.right, second.right, third.right});
    LXReal x = second.Center().x;
    // The right side is tried first. With the column ending at 100 and the view at 120, 100 is
    // less than 108, so the arrows stand at 109. If neither side has room, x stays at the middle
    // of the second item and there are no extension lines.
    if (RealLess(right, view.right - kRoomForLane)) {
        addExtensionLines(&LXRect::right, kExtensionLineGap, right + kSpacingLaneWidth);
        x = right + kArrowDistance;
    } else if (RealLess(view.left + kRoomForLane, left)) {
        addExtensionLines(&LXRect::left, -kExtensionLineGap, left - kSpacingLaneWidth);
        x = left - kArrowDistance;
    }
    DrawSpacingArrow(port, turn(LXPoint{x, first.bottom}), turn(LXPoint{x, second.top}));
    DrawSpacingArrow(port, turn(LXPoint{x, second.bottom}), turn(LXPoint{x, third.top}));
}

bool HasEqualGaps(const Column& column)
{
    // Gaps are compared in whole units, so 4.2 and 4.9 both count as 5 and match. The absolute
    // value makes an overlap count like a gap of the same size.
    return RealsEqual(RoundUpToWhole(std::abs(column[1].top - column[0].bottom)),
                      RoundUpToWhole(std::abs(column[2].top - column[1].bottom)));
}

} // namespace

/// Draws the findings of one frame.
class CSprite::GuidePainter {
public:
    GuidePainter(CSprite& sprite, IGraphicsContext* context, const ISpread* spread, const ISmartGuideData* data,
                 const LXRect& dragged)
        : fSprite(sprite),
          fContext(context),
          fPort(context->GetPort()),
          fDragged(dragged),
          fItems(spread, data, dragged)
    {
    }

    void DrawGuide(const std::optional<Guide>& guide, const Orientation& turn)
    {
        if (!guide || !guide->item.IsValid())
            return;

        fPort->NewPath();
        AddGuideLines(fPort, turn, *guide, fDragged, fItems);
        Stroke(ColorOf(guide->kind));
    }

    /// The port must be in device coordinates.
    void DrawSpacing(const std::optional<ItemPair>& pair, const Orientation& turn)
    {
        // A missing pair leaves both bounds empty, so one check covers a missing pair and missing
        // items.
        const auto firstBounds = pair ? fItems.GetGuideItemBounds(pair->front()) : std::nullopt;
        const auto secondBounds = pair ? fItems.GetGuideItemBounds(pair->back()) : std::nullopt;
        if (!firstBounds || !secondBounds)
            return;

        const LXRect first = turn(OnDevice(*firstBounds));
        const LXRect second = turn(OnDevice(*secondBounds));
        LXRect dragged = turn(OnDevice(fDragged));
        // For these trackers the sides of the dragged bounds give way to those of the two items,
        // so the lane beside the column depends on the items alone.
        if (IndexIn(kPairModeTrackerBosses, GetClass(&fSprite)) != kNotFound) {
            dragged.left = std::min(first.left, second.left);
            dragged.right = std::max(first.right, second.right);
        }
        // With equal tops the order given here stands. The gaps are checked after the conversion,
        // so they are judged in device units.
        const Column column = SortedFromTop({second, first, dragged});
        if (!HasEqualGaps(column))
            return;

        fPort->NewPath();
        // The view is turned too: for a row, its right side here is the bottom of the real view.
        AddGapMarkers(fPort, turn, column, turn(LXRect{fSprite.fView->GetBBox()}));
        Stroke(fSprite.GetSmartGuideColor());
    }

private:
    UIDRef ColorOf(ISmartGuideData::GuideKind kind) const
    {
        switch (kind) {
        case ISmartGuideData::kPageGuide: return fSprite.GetPageGuideColor();
        case ISmartGuideData::kSecondColorGuide: return GetCachedGuideColorRef();
        default: return fSprite.GetSmartGuideColor();
        }
    }

    LXRect OnDevice(const LXRect& pasteboardRect) const
    {
        LXRect rect = fContext->GetTransform().Transform(pasteboardRect);
        fSprite.ClipToView(fContext, rect);
        return rect;
    }

    void Stroke(const UIDRef& color)
    {
        UseColor(fPort, color);
        fPort->Stroke();
        fSprite.fGuidesDrawn = true;
    }

    CSprite& fSprite;
    IGraphicsContext* fContext;
    IGraphicsPort* fPort;
    // In pasteboard coordinates; DrawSpacing converts a copy.
    LXRect fDragged;
    MatchedItems fItems;
};

void CSprite::DrawSmartGuides(IGraphicsContext* context, LXPoint point, const LXMatrix* dragMatrix)
{
    // Cleared before any return, so that it is true afterwards only if Stroke has run for this
    // frame.
    fGuidesDrawn = false;
    const auto spread = QueryGuideSpread(fView, point, GetDrawFlags());
    const auto data = QuerySmartGuideData(spread);
    if (!data)
        return;

    const auto column = data->GetVerticalSpacingPair();
    const auto row = data->GetHorizontalSpacingPair();
    const auto horizontal = data->GetHorizontalGuide();
    const auto vertical = data->GetVerticalGuide();
    if (!horizontal && !vertical && !column && !row)
        return;

    const SavedPortState saved{context->GetPort()};
    context->GetPort()->SetLineWidth(IGraphicsPort::kHairline);
    // The bounds are taken without a drag and then moved by the caller's matrix, not by
    // fDragMatrix as in GetTrackerBounds.
    const LXRect dragged = OrIdentity(dragMatrix).Transform(GetDraggedBounds(LXMatrix{}).value_or(kZeroRect));
    GuidePainter painter{*this, context, spread, data, dragged};
    painter.DrawGuide(horizontal, kUpright);
    painter.DrawGuide(vertical, kSideways);
    {
        // The guides above need pasteboard coordinates and the spacing markers device ones, so the
        // guides must stay outside this block.
        const DeviceSpace device{context->GetPort()};
        painter.DrawSpacing(column, kUpright);
        painter.DrawSpacing(row, kSideways);
    }
    data->MarkDrawn(/*horizontalGuide=*/true, /*verticalGuide=*/true, /*verticalSpacing=*/true,
                    /*horizontalSpacing=*/true);
}

UIDRef CSprite::GetSmartGuideColor()
{
    if (!fSmartGuideColor.IsValid()) {
        const auto prefs = QuerySmartGuidePrefs();
        // Without the preferences the page guide colour steps in, and once valid it is kept as the
        // smart guide colour.
        fSmartGuideColor = prefs ? prefs->GetColor() : GetPageGuideColor();
    }
    return fSmartGuideColor;
}

UIDRef CSprite::GetPageGuideColor()
{
    return CachedColor<IPageGuideColorPrefs>(fPageGuideColor);
}
