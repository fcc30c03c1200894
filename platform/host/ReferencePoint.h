#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// What the nine-point proxy shows of the selected items.
class IReferencePointData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x65C};

    /// A point of the items' own box, before they are rotated or flipped.
    enum ReferencePointPosition : int32 {
        kTopLeft = 0,
        kTopMiddle = 1,
        kTopRight = 2,
        kLeftMiddle = 3,
        kCenter = 4,
        kRightMiddle = 5,
        kBottomLeft = 6,
        kBottomMiddle = 7,
        kBottomRight = 8,
        kNoPosition = 9,
        kOtherPosition = 10, ///< A point that is none of the nine.
    };

    /// What the proxy stands for. In any other mode it has no points to click.
    enum ProxyMode : int32 { kBoxMode = 0, kLineMode = 1, kContentMode = 4 };

    virtual ReferencePointPosition GetPosition() const = 0;
    virtual ProxyMode GetMode() const = 0;
    /// In degrees, anticlockwise on the screen.
    virtual LXReal GetRotationAngle() const = 0;
    /// A scale is negative when the items are flipped.
    virtual LXReal GetHorizontalScale() const = 0;
    virtual LXReal GetVerticalScale() const = 0;
};

class IControlView;
class ILayoutData;

/// A suite of the selection: the reference point of its items.
class IReferencePointSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F8};

    virtual bool16 CanSetReferencePoint(const IControlView* view) const = 0;
    virtual IReferencePointData::ReferencePointPosition GetPosition(const IControlView* view) const = 0;
};

/// The reference point of a layout view's selection, which the user may also set by a click.
class IReferencePointUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16419};

    /// What else the reference point is tied to.
    struct ReferencePointState {
        int32 mode = 0;
        bool16 isCustom = false;
    };

    virtual bool16 IsReferencePointActive(const ILayoutData* layout) const = 0;
    /// The point is on the pasteboard.
    virtual bool16 HitReferencePoint(const ILayoutData* layout, const LXPoint& point) const = 0;
    virtual LXPoint GetReferencePoint(const ILayoutData* layout) const = 0;
    virtual void GetReferencePointState(const ILayoutData* layout, ReferencePointState& state) const = 0;
    virtual void SetReferencePoint(ILayoutData* layout, IReferencePointData::ReferencePointPosition position,
                                   const LXPoint& point, const ReferencePointState& state) = 0;

    /// These bracket a change of the selection that the reference point is to follow only once.
    virtual bool16 IsSelectionTracking(const ILayoutData* layout) const = 0;
    virtual void BeginSelectionTracking(ILayoutData* layout) = 0;
    virtual void EndSelectionTracking(ILayoutData* layout) = 0;
};

/// On the boss of the tracker that drags the reference point.
class IReferencePointTracker : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16C};

    /// The dialog that an Option/Alt click opens.
    virtual void SetOptionDialogID(uint32 dialogID) = 0;
};

class ISnapTargetUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1610D};

    /// The point of the items' box that a snap target stands for; kNoPosition for none.
    virtual IReferencePointData::ReferencePointPosition GetReferencePointPosition(int32 target) const = 0;
};
