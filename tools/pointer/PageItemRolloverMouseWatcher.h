#pragma once

#include "tools/pointer/CMouseInfoEventWatcher.h"

/// Has the host highlight the page item under the idle pointer; a subclass says which that is. It shows no
/// position. All watchers share one highlight.
class GIZMOTRAY_EXPORT PageItemRolloverMouseWatcher : public CMouseInfoEventWatcher {
public:
    static constexpr int32 kRollOverEffect = 4;

    /// The item under the pointer, and the window that shows it.
    static UIDRef fHitItemRef;
    static UIDRef fHitItemOwner;

    using CMouseInfoEventWatcher::CMouseInfoEventWatcher;

    void StartWatching() override;
    /// Erases the highlight, and forgets the item.
    void StopWatching() override;
    uint32 MouseMoved(POINT globalPoint) override;

    /// Forgets the item without erasing its highlight.
    static void ClearCache();
    /// Erases the highlight, if its item and window still exist, without forgetting the item.
    static void DoInvalidateRollover();

protected:
    /// The item at the point of the pasteboard; one with kInvalidUID where there is none.
    virtual UIDRef HitTestItem(IControlView* view, const LXPoint& point) = 0;
    /// Whether fHitItemRef is to be highlighted. Asked when the pointer comes to it, and at each move over it.
    virtual bool16 WantsRollover() = 0;

    /// In global coordinates.
    POINT fLastPoint{};

private:
    static void DropRollover();
    void DoMouseMove(POINT globalPoint);
    void RollOver(const UIDRef& item, IControlView* view, const IWindow* window);
    void DoDrawRollover(IControlView* view);

    bool16 fWatching = false;
};
