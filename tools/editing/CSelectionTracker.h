#pragma once

#include "platform/host/layout/Drawing.h"
#include "tools/tracking/CTracker.h"

#include <memory>

class ILayoutSelectionSuite;

/// The base of the selection tool's trackers. It draws the marquee, which follows the pointer inside the spread
/// once the pointer has gone more than 3 units, and selects what lies in it at the release. A subclass decides
/// in its own hooks what a press becomes, and may hand it to SelectThrough or CreateMoveTracker, whose tracker
/// it then begins itself. Snapping is off for the whole drag.
class GIZMOTRAY_EXPORT CSelectionTracker : public CTracker {
public:
    explicit CSelectionTracker(ILXUnknown* boss);
    CSelectionTracker(const CSelectionTracker&) = default;
    CSelectionTracker& operator=(const CSelectionTracker&) = default;

    /// Clears the view's other selections. In the companion edition it clears them all and refuses.
    bool16 BeginTracking(IEvent* event) override;
    /// Neither stops the hold timers nor adjusts the point: a scroll carries the marquee instead of a move.
    void HandleContinueTracking(POINT globalPoint) override;
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Selects with the marquee, or with the empty rectangle at the press after a click.
    bool16 EndTracking(IEvent* event) override;

protected:
    ~CSelectionTracker() override;

    /// The position and the size while continuing, else the position.
    TrackingEffect GetTrackingEffect(IDynamicTrackerData::TrackingState state) override;
    /// Starts the marquee at once, if it has not yet started.
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

    /// The point moved inside the spread.
    virtual void ConvertToPasteboardConstrained(LXPoint point, LXPoint& constrained);
    /// The move tracker from the registry for the item, set up for the point and told what to move: the
    /// item, and a copy of the extra items, if any. Null when none is registered.
    virtual InterfacePtr<ITracker> CreateMoveTracker(ILXUnknown* item, const LXPoint& point, int32 flags,
                                                     bool16 alreadySelected, const UIDList* extraItems);
    /// What the item selection is told to do with the items in the marquee.
    virtual int32 GetMarqueeSelectAction(bool16 shift, int32 options) = 0;
    /// What it is told to do with an item that is pressed.
    virtual int32 GetItemSelectAction(bool16 shift, int32 options) = 0;
    /// The move tracker of the next item of the stack under the point: behind the selection, or with
    /// Option/Alt in front of it. Null when nothing is selected, fewer than two items lie there, or none is
    /// next.
    virtual InterfacePtr<ITracker> SelectThrough(IEvent* event, const LXPoint& point,
                                                 ILayoutSelectionSuite* suite, int32 flags);
    /// The items under the point, bottom first; null for none.
    virtual std::unique_ptr<UIDList> CreateSelectThroughItems(const LXPoint& point);
    virtual int32 GetSelectThroughIterateFlags() const { return kSelectThroughIterateFlags; }
    /// Whether pressing the item, or nothing, would change the selection.
    virtual bool16 IsDifferentSelection(ILXUnknown* item, ILayoutSelectionSuite* suite);

    /// The rectangle from the corner to the anchor.
    void DrawSelectRect(const LXPoint& corner, bool16 redrawLater);
    /// Each drawing in XOR takes away the one before.
    void DrawSelectRect(const LXRect& rect, bool16 redrawLater);

    static constexpr int32 kSelectThroughIterateFlags = 0x3F;

    /// The normalized marquee as it was last drawn.
    LXRect fSelectRect;
    bool16 fMarqueeStarted = false;
    /// The press, inside the spread.
    LXPoint fAnchorPoint;
    /// True while a marquee is on the screen.
    bool16 fRectDrawn = false;
    LXRect fSpreadBounds;

private:
    LXPoint GetScrollDelta(const LXPoint& point) const;
};

/// Collects the items under a point, bottom first, for select-through. It passes over spreads, layers and the
/// pieces inside page items.
class GIZMOTRAY_EXPORT SelectThroughCollector : public ICallback {
public:
    /// The point is in the context's device coordinates. Neither the iterator nor the context is counted.
    SelectThroughCollector(IDataBase* dataBase, IDrawMgr* iterator, IGraphicsContext* context,
                           const LXPoint& point);
    SelectThroughCollector(const SelectThroughCollector&) = delete;
    SelectThroughCollector& operator=(const SelectThroughCollector&) = delete;
    virtual ~SelectThroughCollector() = default;

    void ExecuteCallback(const LXMatrix* matrix, ILXUnknown* item, int32 flags) override;
    IDrawMgr* GetCallbackDrawManager() const override { return fIterator; }

    const UIDList& GetHits() const { return *fHits; }

private:
    IDrawMgr* fIterator;
    IGraphicsContext* fContext;
    LXPoint fPoint;
    std::unique_ptr<UIDList> fHits;
};
