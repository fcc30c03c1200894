#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/layout/PathGeometry.h"

#include <memory>

/// On a tracker's boss: the VirtualKey that was last pressed during the drag.
using ITrackerKeyData = IValueHolder<int32, 0x666>;

/// On a tracker's boss: which point of the IPathGeometry beside it is being dragged.
using IDraggedPoint = IValueHolder<PointSelector, 0x16D5>;

/// On a tracker's boss: what a resize works on. Whoever makes the tracker fills it in.
class IResizeTrackerData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x11B};

    /// Takes over the list, which may be null.
    virtual void Set(UIDList* items, const PointSelector& handle, bool16 hideOriginal) = 0;
    virtual UIDList* GetItemList() const = 0;
    virtual const PointSelector& GetHandleID() const = 0;
    /// Whether the items themselves are hidden during the drag.
    virtual bool16 GetHideOriginal() const = 0;
};

/// On a layout view: what the move that is about to begin works on.
class IViewMoveData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D013};

    /// Takes over both lists; the extra items may be null. The flags are those with which the move's tracker
    /// was asked for (IHandleShape::QueryTracker).
    virtual void Set(std::unique_ptr<UIDList> items, const LXPoint& where, int32 flags, bool16 alreadySelected,
                     std::unique_ptr<UIDList> extraItems) = 0;
};

/// On a tracker's boss: how the drag stands, for whoever shows it. The points are on the pasteboard.
class IDynamicTrackerData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D028};

    enum TrackingState : int32 { kIdle = 0, kBeginning = 1, kContinuing = 2, kEnding = 3, kAborting = 4 };

    /// A set of bits that says which figures of the items the drag changes.
    using TrackingEffect = int32;
    static constexpr TrackingEffect kNoEffect = 0;
    static constexpr TrackingEffect kPositionEffect = 0x3;
    static constexpr TrackingEffect kPositionAndSizeEffect = 0xF;
    /// The position and the shape, as when points are dragged.
    static constexpr TrackingEffect kReshapeEffect = 0xC3;
    /// Added to the others: the marquee, and not the items, follows the pointer.
    static constexpr TrackingEffect kMarqueeEffect = 0x100;
    /// Stands for whatever the tracker's effect is at that stage.
    static constexpr TrackingEffect kDefaultEffect = 0x8000;

    /// Several frames that one drag makes.
    struct CreationGrid {
        int32 rows = 1;
        int32 columns = 1;
        /// The margins between the frame and its cells.
        LXRect insets{};
        LXReal horizontalGutter = 0;
        LXReal verticalGutter = 0;
        LXRect frame{};
    };

    virtual void BeginTracking(const LXPoint& point, const TrackingEffect& effect) = 0;
    virtual void ContinueTracking(const LXPoint& start, const LXPoint& point, const TrackingEffect& effect) = 0;
    virtual void EndTracking(const LXPoint& start, const LXPoint& point, const TrackingEffect& effect) = 0;
    virtual LXPoint GetStartPoint() const = 0;
    virtual LXPoint GetCurrentPoint() const = 0;
    /// Nothing unless a grid is being drawn.
    virtual std::optional<CreationGrid> GetGrid() const = 0;

    // The grid that a drag draws, which shows while it is drawn.
    virtual void SetGridRows(int32 rows) = 0;
    virtual void SetGridColumns(int32 columns) = 0;
    virtual void SetGridFrame(const LXRect& frame) = 0;
    virtual void SetGridInsets(const LXRect& insets) = 0;
    virtual void SetHorizontalGutter(LXReal gutter) = 0;
    virtual void SetVerticalGutter(LXReal gutter) = 0;
    virtual void SetGridDrawn(bool16 drawn) = 0;
};
