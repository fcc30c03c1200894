/*
 * Turns a point on a table into a position, within a cell or along the bands of a frame. Each
 * callback shrinks a rectangle by edge widths, asks Beyond on which sides of the rest the point
 * lies, and writes the outcome into the hit that it was given. When no case applies, the position
 * stays as the caller left it. Widths are set in pixels and converted through the scale of the
 * front view.
 */
#include "sprites/hittest/TableHitTestPolicies.h"

#include "platform/host/Panorama.h"
#include "platform/toolkit/IControlView.h"
#include "sprites/feedback/SpriteSupport.h"

namespace {

using Hit = ITableFrame::HitTestData;

constexpr LXReal kCellEdgePixels = 2.5;
/// The most that a cell's edge may take of the margin around its content.
constexpr LXReal kCellEdgeShare = 0.66;
/// In pixels: the widths of a frame's side and top bands, in horizontal and in vertical text.
constexpr LXPoint kBands{2, 3};
constexpr LXPoint kVerticalTextBands{3, 2};
/// In pasteboard units.
constexpr LXReal kWidestBand = 3;

/// A pixel of the front view, in pasteboard units.
LXPoint PixelSize()
{
    const InterfacePtr<IPanorama> panorama{QueryFrontView()};
    if (!panorama)
        return {1, 1};

    // At a scale of 2 a pixel is 0.5 units wide. A scale of 0 gives 1, which avoids the division.
    const auto sizeAt = [](LXReal scale) { return RealsEqual(scale, 0) ? 1 : 1 / scale; };
    return {sizeAt(panorama->GetXScaleFactor(IPanorama::kRawScale)),
            sizeAt(panorama->GetYScaleFactor(IPanorama::kRawScale))};
}

bool IsRightToLeft(const ITableFrame* frame)
{
    const auto model = frame->QueryModel();
    return model && model->GetDirection() == ITableModel::kRightToLeft;
}

bool StandsInVerticalText(const ITableFrame* frame)
{
    const auto text = frame->QueryTextFrame();
    const InterfacePtr<ITableBandTest> story{text ? text->QueryStory() : nullptr};
    return story && story->IsVertical();
}

LXReal CellEdgeWidth(LXReal stroke, LXReal margin, LXReal pixel)
{
    // The pixel comes last so that it wins over the share. With a pixel of 1, a stroke of 1 and a
    // margin of 3, 2.5 is wanted and cut to 1.98; with a margin of 0 the edge is still 1 wide.
    const LXReal wanted = std::max(stroke, kCellEdgePixels * pixel, RealLess);
    return std::max(std::min(wanted, kCellEdgeShare * margin, RealLess), pixel, RealLess);
}

std::optional<LXRect> InsideOfCell(const ITableFrame* frame, const GridAddress& address)
{
    const auto content = frame->GetCellRect(address, ITableFrame::kContentRect);
    const auto inner = frame->GetCellRect(address, ITableFrame::kInsideStrokesRect);
    const auto outer = frame->GetCellRect(address, ITableFrame::kOuterRect);
    if (!content || !inner || !outer)
        return std::nullopt;

    const LXPoint pixel = PixelSize();
    // Edges grow inward from the inside of the strokes, though the margin counts from the outer
    // edge. With left sides at 0 (outer), 1 (inner) and 5 (content) and a pixel of 1, the inside
    // starts at 1 + 2.5 = 3.5.
    return LXRect{
        inner->left + CellEdgeWidth(inner->left - outer->left, content->left - outer->left, pixel.x),
        inner->top + CellEdgeWidth(inner->top - outer->top, content->top - outer->top, pixel.y),
        inner->right - CellEdgeWidth(outer->right - inner->right, outer->right - content->right, pixel.x),
        inner->bottom - CellEdgeWidth(outer->bottom - inner->bottom, outer->bottom - content->bottom, pixel.y)};
}

/// The edges of an area beyond which a point lies.
struct Beyond {
    Beyond(const LXRect& area, const LXPoint& point, bool isRightToLeft)
        : above(RealLess(point.y, area.top)),
          below(RealLess(area.bottom, point.y)),
          before(RealLess(point.x, area.left)),
          after(RealLess(area.right, point.x))
    {
        // Rows start at the right here, so a point to the right of the area is before it.
        if (isRightToLeft)
            std::swap(before, after);
    }

    bool above;
    bool below;
    bool before;
    bool after;
};

} // namespace

void CellHitTestPolicyCallback::operator()(const LXPoint& point, const ITableFrame* frame, Hit* hit) const
{
    if (!hit || !(hit->isInCell || hit->isOnCellStroke))
        return;
    const auto inside = InsideOfCell(frame, hit->address);
    if (!inside)
        return;

    // The names bind by position, so they must follow the order of the fields in Beyond.
    const auto [above, below, before, after] = Beyond{*inside, point, IsRightToLeft(frame)};
    if (inside->PointIn(point))
        hit->position = Hit::kInside;
    else if (above)
        hit->position = before ? Hit::kAboveBefore : after ? Hit::kAboveAfter : Hit::kAbove;
    else if (below)
        hit->position = before ? Hit::kBelowBefore : after ? Hit::kBelowAfter : Hit::kBelow;
    else if (before || after)
        hit->position = before ? Hit::kBefore : Hit::kAfter;
}

void FrameHitTestPolicyCallback::operator()(const LXPoint& point, const ITableFrame* frame, Hit* hit) const
{
    if (!hit)
        return;

    const LXPoint bands = StandsInVerticalText(frame) ? kVerticalTextBands : kBands;
    const LXPoint pixel = PixelSize();
    LXRect withinBands = frame->GetBounds();
    // At a scale of 0.5 a pixel is 2 units, so a band of 3 pixels would take 6 and is held to 3.
    withinBands.Inset(std::min(bands.x * pixel.x, kWidestBand, RealLess),
                      std::min(bands.y * pixel.y, kWidestBand, RealLess));

    const auto [above, below, before, after] = Beyond{withinBands, point, IsRightToLeft(frame)};
    // Two corners are tested directly. Otherwise the column flags decide about a corner for a
    // point above, and the row flags for a point before. A point that is just below or just after
    // changes nothing.
    if (above && before)
        hit->position = Hit::kAboveBefore;
    else if (below && after)
        hit->position = Hit::kBelowAfter;
    else if (above)
        hit->position = hit->isBeforeColumns  ? Hit::kAboveBefore
                        : hit->isAfterColumns ? Hit::kAboveAfter
                                              : Hit::kAbove;
    else if (before)
        hit->position = hit->isAboveRows   ? Hit::kAboveBefore
                        : hit->isBelowRows ? Hit::kBelowBefore
                                           : Hit::kBefore;
}
