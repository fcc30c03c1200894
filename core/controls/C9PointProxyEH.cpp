#include "core/controls/C9PointProxyEH.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/toolkit/IControlView.h"

using enum IReferencePointData::ReferencePointPosition;
using Position = C9PointProxyEH::Position;

namespace {

// The looks of the proxy. Every mark can also be hit one pixel outside.
constexpr LXReal kGridRadius = 7;
constexpr LXReal kSquareSize = 5;
constexpr LXReal kOutlineDiamondSize = 21;
constexpr LXReal kDiamondSize = 7;
constexpr LXReal kHitMargin = 1;

/// The items' rotation, to the nearest step of 45 degrees.
int16 NearestOctant(const IReferencePointData* data)
{
    LXReal angle = data->GetRotationAngle() + C9PointProxyEH::kOctantAngle / 2;
    return C9PointProxyEH::Octant(angle);
}

Position FirstPositionThat(const auto& isHit)
{
    for (int32 position = kTopLeft; position <= kBottomRight; ++position) {
        if (isHit(Position{position}))
            return Position{position};
    }
    return kNoPosition;
}

/// A digit of the main keyboard counts as that of the numeric pad.
VirtualKey KeyOf(const IEvent* event)
{
    const char16_t character = event->GetCharacter();
    if (character >= u'1' && character <= u'9')
        return VirtualKey{kNumericPad1 + (character - u'1')};
    return event->GetVirtualKey();
}

bool IsPadKey(VirtualKey key)
{
    return key >= kNumericPad1 && key <= kNumericPad9;
}

bool IsArrowKey(VirtualKey key)
{
    return key == kVirtualLeftArrowKey || key == kVirtualRightArrowKey || key == kVirtualUpArrowKey ||
           key == kVirtualDownArrowKey;
}

Position PositionOfPadKey(VirtualKey key)
{
    constexpr Position kFromOneToNine[] = {kBottomLeft,  kBottomMiddle, kBottomRight, kLeftMiddle, kCenter,
                                           kRightMiddle, kTopLeft,      kTopMiddle,   kTopRight};
    return kFromOneToNine[key - kNumericPad1];
}

Position PositionAfterArrowKey(VirtualKey key, Position from)
{
    const auto by = [from](int32 steps) { return Position{from + steps}; };
    const auto byRows = [&](int32 rows) {
        return std::clamp(by(rows * C9PointProxyEH::kRowLength), kTopLeft, kBottomRight);
    };

    if (from == kNoPosition)
        return key == kVirtualLeftArrowKey || key == kVirtualUpArrowKey ? kBottomRight : kTopLeft;
    switch (key) {
    case kVirtualLeftArrowKey: return from == kTopLeft ? kBottomRight : by(-1);
    case kVirtualRightArrowKey: return from == kBottomRight ? kTopLeft : by(1);
    case kVirtualUpArrowKey: return byRows(from <= kTopRight ? 2 : -1);
    default: return byRows(from >= kBottomLeft ? -2 : 1);
    }
}

} // namespace

bool16 C9PointProxyEH::LButtonDn(IEvent* event)
{
    const InterfacePtr<IControlView> view{this};
    if (!view)
        return true;

    const Position hit =
        ComputeNewReferencePosition(view->GlobalToContentTransform(LXPoint{event->GetGlobalPoint()}));
    if (hit != kNoPosition)
        PickPositionShownAt(hit);
    return true;
}

bool16 C9PointProxyEH::KeyDown(IEvent* event)
{
    const VirtualKey key = KeyOf(event);
    if (IsArrowKey(key) || IsPadKey(key))
        HandleKeyEvent(key);
    else if (key == kVirtualReturnKey || key == kVirtualEnterKey || key == kVirtualEscapeKey)
        ReleaseKeyBoardFocus();
    else
        return KSControlEventHandler::KeyDown(event);
    return true;
}

Position C9PointProxyEH::ComputeNewReferencePosition(const LXPoint& point) const
{
    const InterfacePtr<IReferencePointData> data{this};
    if (!data)
        return kNoPosition;

    switch (data->GetMode()) {
    case IReferencePointData::kLineMode: return HitTestLine(point);
    case IReferencePointData::kBoxMode:
    case IReferencePointData::kContentMode:
        return NearestOctant(data) % 2 != 0 ? HitTestDiamonds(point) : HitTestSquares(point);
    default: return data->GetPosition();
    }
}

Position C9PointProxyEH::HitTestSquares(const LXPoint& point) const
{
    const LXRect grid = LXRect{-kGridRadius, -kGridRadius, kGridRadius, kGridRadius} + GetViewCenter();
    return FirstPositionThat([&](Position position) {
        LXRect square = GetCornerRect(position, grid, kSquareSize);
        square.Inset(-kHitMargin, -kHitMargin);
        return square.PointIn(point);
    });
}

Position C9PointProxyEH::HitTestDiamonds(const LXPoint& point) const
{
    Diamond outline;
    MakeDiamond(outline, GetViewCenter(), kOutlineDiamondSize);
    return FirstPositionThat([&](Position position) {
        Diamond diamond = GetCornerDiamond(position, outline, kDiamondSize);
        Poly4Inset(diamond, -kHitMargin);
        return Contains(diamond, point);
    });
}

void C9PointProxyEH::HandleKeyEvent(VirtualKey key)
{
    if (InterfacePtr<IReferencePointData> data{this})
        PickPositionShownAt(IsPadKey(key) ? PositionOfPadKey(key)
                                          : PositionAfterArrowKey(key, data->GetPosition()));
}

void C9PointProxyEH::InvalidateFocus()
{
    if (InterfacePtr<IControlView> view{this})
        view->Invalidate();
}

void C9PointProxyEH::ReleaseKeyBoardFocus()
{
    ClearKeyFocusIfHeldBy(this);
}

void C9PointProxyEH::PickPositionShownAt(Position shown)
{
    const InterfacePtr<IReferencePointData> data{this};
    const Position position = TransformPosition(shown, data->GetHorizontalScale(), data->GetVerticalScale(),
                                                NearestOctant(data) * kOctantAngle, /*invert=*/true);
    if (position != data->GetPosition())
        SetReferencePosition(position);
}

LXPoint C9PointProxyEH::GetViewCenter() const
{
    const InterfacePtr<IControlView> view{this};
    return view ? view->GetLocalFrame().Center() : kZeroPoint;
}
