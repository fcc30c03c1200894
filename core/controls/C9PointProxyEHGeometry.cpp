#include "core/controls/C9PointProxyEH.h"

#include "platform/host/PageAndAngleUtils.h"
#include "platform/host/Session.h"

using enum IReferencePointData::ReferencePointPosition;
using Position = C9PointProxyEH::Position;

namespace {

enum DiamondPoint { kTopPoint, kRightPoint, kBottomPoint, kLeftPoint, kDiamondPointCount };

bool IsOneOfNine(Position position)
{
    return position >= kTopLeft && position <= kBottomRight;
}

int32 SignOf(LXReal value)
{
    return RealLess(0, value) - RealLess(value, 0);
}

} // namespace

LXPoint C9PointProxyEH::PositionToPoint(Position position)
{
    return IsOneOfNine(position) ? LXPoint(position % kRowLength - 1, position / kRowLength - 1) : kZeroPoint;
}

Position C9PointProxyEH::PointToPosition(const LXPoint& point)
{
    return Position{kCenter + kRowLength * SignOf(point.y) + SignOf(point.x)};
}

LXPoint C9PointProxyEH::GetCornerPoint(Position position, const LXRect& rect)
{
    if (!IsOneOfNine(position))
        return kZeroPoint;

    const LXPoint unit = PositionToPoint(position);
    return rect.Center() + LXPoint{unit.x * rect.Width() / 2, unit.y * rect.Height() / 2};
}

LXRect C9PointProxyEH::GetCornerRect(Position position, const LXRect& rect, LXReal size)
{
    const LXRect square{0, 0, size - 1, size - 1};
    return square + (GetCornerPoint(position, rect) - square.Center());
}

void C9PointProxyEH::MakeDiamond(Diamond& diamond, const LXPoint& center, LXReal size)
{
    diamond = Diamond(kDiamondPointCount, center);
    Poly4Inset(diamond, -(size - 1) / 2);
}

void C9PointProxyEH::Poly4Inset(Diamond& diamond, LXReal distance)
{
    if (LengthOf(diamond) < kDiamondPointCount)
        return;

    diamond[kTopPoint].y += distance;
    diamond[kRightPoint].x -= distance;
    diamond[kBottomPoint].y -= distance;
    diamond[kLeftPoint].x += distance;
}

C9PointProxyEH::Diamond C9PointProxyEH::GetCornerDiamond(Position position, const Diamond& outline, LXReal size)
{
    // Each position lies halfway between two points of the outline.
    constexpr DiamondPoint kBetween[][2] = {
        {kTopPoint, kLeftPoint},    {kTopPoint, kTopPoint},       {kTopPoint, kRightPoint},
        {kLeftPoint, kLeftPoint},   {kTopPoint, kBottomPoint},    {kRightPoint, kRightPoint},
        {kLeftPoint, kBottomPoint}, {kBottomPoint, kBottomPoint}, {kBottomPoint, kRightPoint},
    };

    Diamond diamond;
    if (IsOneOfNine(position) && LengthOf(outline) >= kDiamondPointCount) {
        const auto [one, other] = kBetween[position];
        MakeDiamond(diamond, (outline[one] + outline[other]) * 0.5, size);
    }
    return diamond;
}

bool16 C9PointProxyEH::Contains(const Diamond& diamond, const LXPoint& point)
{
    if (LengthOf(diamond) < kDiamondPointCount)
        return false;

    const auto isInsideOf = [&](DiamondPoint tip, DiamondPoint side) {
        const auto edge = LXLine{diamond[tip], diamond[side]}.SolveForY(point.x);
        return edge && !(tip == kTopPoint ? RealLess(point.y, *edge) : RealLess(*edge, point.y));
    };
    return isInsideOf(kTopPoint, kRightPoint) && isInsideOf(kBottomPoint, kRightPoint) &&
           isInsideOf(kBottomPoint, kLeftPoint) && isInsideOf(kTopPoint, kLeftPoint);
}

Position C9PointProxyEH::GetFirstPosition(const LXLine& line)
{
    const auto slope = line.GetSlope();
    return slope ? PointToPosition({-1, -*slope}) : kTopMiddle;
}

Position C9PointProxyEH::GetLastPosition(const LXLine& line)
{
    return PointToPosition(-PositionToPoint(GetFirstPosition(line)));
}

int16 C9PointProxyEH::Octant(LXReal& angle)
{
    if (const auto utils = UtilsBoss::QueryUtils<IPageAndAngleUtils>())
        angle = utils->NormalizeAngle(angle);
    return Saturate<int16>(std::floor(angle / kOctantAngle));
}

void C9PointProxyEH::TransformPoint(LXPoint& point, LXReal horizontalScale, LXReal verticalScale, LXReal angle,
                                    const LXPoint& center, bool16 invert)
{
    LXMatrix matrix = LXMatrix::Translation(-center);
    matrix.Scale(horizontalScale, verticalScale);
    matrix.Rotate(-angle);
    matrix.Translate(center);
    if (invert)
        matrix = matrix.Inverse().value_or(LXMatrix{});
    point = matrix.Transform(point);
}

Position C9PointProxyEH::TransformPosition(Position position, LXReal horizontalScale, LXReal verticalScale,
                                           LXReal angle, bool16 invert)
{
    if (position == kCenter || position == kNoPosition || position == kOtherPosition)
        return position;

    LXPoint point = PositionToPoint(position);
    TransformPoint(point, SignOf(horizontalScale), SignOf(verticalScale), angle, kZeroPoint, invert);
    return PointToPosition(point);
}
