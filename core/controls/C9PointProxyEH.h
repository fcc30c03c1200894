#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Line.h"
#include "platform/host/R8Vector.h"
#include "platform/host/ReferencePoint.h"
#include "platform/toolkit/EventHandlers.h"

/// Serves the small square of nine points with which the user picks the selected items' reference point.
///
/// The proxy shows the items as they lie, rotated and flipped. A click, an arrow key or a digit names a
/// point as it shows; SetReferencePosition receives the items' own position that lies there. The boss
/// needs IReferencePointData, which holds all the state.
class GIZMOTRAY_EXPORT C9PointProxyEH : public KSControlEventHandler {
public:
    using Position = IReferencePointData::ReferencePointPosition;
    /// A diamond's points in the order top, right, bottom, left; or no points at all.
    using Diamond = R8Vector<LXPoint>;

    using KSControlEventHandler::KSControlEventHandler;

    bool16 LButtonDn(IEvent* event) override;
    bool16 KeyDown(IEvent* event) override;
    void PostGetKeyFocus() override { InvalidateFocus(); }
    void PostGiveUpKeyFocus() override { InvalidateFocus(); }

    /// Called when the user has picked a position other than the current one. Apply it.
    virtual void SetReferencePosition(Position position) = 0;

    // The geometry, for the proxy's view too.

    static constexpr int32 kRowLength = 3;
    /// The proxy turns in steps of this many degrees.
    static constexpr LXReal kOctantAngle = 45;

    /// A point of the unit grid, whose coordinates are -1, 0 and 1; its centre for what is none of the nine.
    static LXPoint PositionToPoint(Position position);
    /// Only the signs of the coordinates count.
    static Position PointToPosition(const LXPoint& point);
    /// The origin for what is none of the nine.
    static LXPoint GetCornerPoint(Position position, const LXRect& rect);
    /// A square that covers size pixels each way, around that point.
    static LXRect GetCornerRect(Position position, const LXRect& rect, LXReal size);

    static void MakeDiamond(Diamond& diamond, const LXPoint& center, LXReal size);
    /// A negative distance grows the diamond.
    static void Poly4Inset(Diamond& diamond, LXReal distance);
    /// A small diamond on a point, the middle of a side or the centre of a large one.
    static Diamond GetCornerDiamond(Position position, const Diamond& outline, LXReal size);
    /// The edges count as inside.
    static bool16 Contains(const Diamond& diamond, const LXPoint& point);

    /// The positions at the two ends of a line.
    static Position GetFirstPosition(const LXLine& line);
    static Position GetLastPosition(const LXLine& line);

    /// Normalises the angle, and answers how many whole steps of 45 degrees lie below it.
    static int16 Octant(LXReal& angle);
    /// Scales and then rotates about the centre, or with invert undoes that. What cannot be undone
    /// leaves the point alone.
    static void TransformPoint(LXPoint& point, LXReal horizontalScale, LXReal verticalScale, LXReal angle,
                               const LXPoint& center, bool16 invert);
    /// Where a position of the items shows, or with invert, which of their positions shows there.
    static Position TransformPosition(Position position, LXReal horizontalScale, LXReal verticalScale,
                                      LXReal angle, bool16 invert);

protected:
    // Each takes a point of the view, and answers the position that shows there, or kNoPosition.
    Position ComputeNewReferencePosition(const LXPoint& point) const;
    Position HitTestSquares(const LXPoint& point) const;
    Position HitTestDiamonds(const LXPoint& point) const;
    Position HitTestLine(const LXPoint& point) const { return HitTestSquares(point); }

    /// Takes an arrow key, or 1 to 9 of the numeric pad.
    void HandleKeyEvent(VirtualKey key);

private:
    virtual void InvalidateFocus();
    virtual void ReleaseKeyBoardFocus();

    void PickPositionShownAt(Position shown);
    LXPoint GetViewCenter() const;
};
