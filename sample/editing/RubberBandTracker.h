#pragma once

#include "sprites/feedback/CSprite.h"
#include "tools/tracking/CTracker.h"

namespace sample {

/// The feedback of the drag: a hairline rectangle from the start of the drag to the point of the last show, in
/// the colour of the layer on which the rectangle is to go.
class RubberBandSprite : public CSprite {
public:
    explicit RubberBandSprite(ILXUnknown* boss) : CSprite(boss) {}

    /// The start is the band's fixed corner.
    bool16 CreateSprite(IGraphicsContext* context, std::unique_ptr<UIDList> items, const LXPoint& start,
                        bool16 drawHandles) override;

protected:
    LXRect GetTrackerBounds(IGraphicsContext* context, int32 flags) override;
    void DrawTrackerExtra(IGraphicsContext* context, int32 flags) override;

private:
    /// On the pasteboard.
    LXRect Band() const;
};

/// Shows the boss's sprite from the press to the pointer, and makes the rectangle at the release.
///
/// It hands the sprite a context that marks nothing, made for each call. So the band shows only when the view
/// gives the sprite its offscreens; without them the drag still makes the rectangle.
class RubberBandTracker : public CTracker {
public:
    explicit RubberBandTracker(ILXUnknown* boss) : CTracker(boss) {}

    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Takes the band away: nothing is made.
    void AbortTracking(IEvent* event) override;

protected:
    /// Binds the sprite. Refuses a view without a layer to draw on.
    bool16 DoBeginTracking(IEvent* event) override;
    /// Takes the band away, and makes the rectangle unless the pointer has stayed near the press or the band
    /// has no area.
    bool16 DoEndTracking(IEvent* event) override;
    /// Also scrolls the sprite, and shows the band again at the point.
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

private:
    /// The view's current layer; invalid without one.
    UIDRef CurrentLayer() const;
    bool HasLeftThePress();
    void ShowBandTo(const LXPoint& corner);
    /// Hides and unbinds the sprite, if it is bound. The drag may be aborted when it has not begun.
    void TakeBandAway();
};

/// Draws rectangles: a drag in a layout view shows a rubber band, and the release makes a rectangle of it on
/// the view's current layer, as one step to undo. A click, or Escape during the drag, makes nothing.
inline constexpr ClassID kRubberBandToolBoss = ClassID::Named("RubberBandToolBoss");
/// The tracker of that tool, with its sprite, as the tracker registry makes it for a press in a layout view.
inline constexpr ClassID kRubberBandTrackerBoss = ClassID::Named("RubberBandTrackerBoss");

/// Defines the tool and its tracker, and registers the tracker for the tool.
void DefineRubberBandTracker();

} // namespace sample
