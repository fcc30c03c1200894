/*
 * Declares the layout utilities and the interface IDs by which views and presentations are marked.
 * The markers count by their mere presence, while the other IDs lead to data such as stale frames
 * or point adjusters. The object's own state is limited to the default parent, the count of
 * disabled updates and the path edit flag.
 */
#pragma once

#include "platform/host/LayoutUtils.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Bosses.h"

namespace standin {

/// Marks the boss of a presentation that shows a layout.
inline constexpr LXIID kLayoutPresentationMarkerIID = LXIID::Named("LayoutPresentationMarker");

/// Marks a layout view that shows its document as it will be printed.
inline constexpr LXIID kShowsAsPrintedMarkerIID = LXIID::Named("ShowsAsPrintedMarker");
/// The ID under which a view may have an IUIDListData of the frames to refresh.
inline constexpr LXIID kStaleFramesIID = LXIID::Named("StaleFrames");
// The IDs under which a view may have an IPointAdjuster.
inline constexpr LXIID kFirstAdjusterIID = LXIID::Named("FirstAdjuster");
// Both adjusters have the same interface, so each needs an ID of its own to sit on one view;
// AdjustPoint takes the first for x and the second for y.
inline constexpr LXIID kSecondAdjusterIID = LXIID::Named("SecondAdjuster");

class LayoutUtils : public CLXUnknown<ILayoutUtils> {
public:
    using CLXUnknown::CLXUnknown;

    void SetDefaultParent(IControlView* parent) { fDefaultParent = parent; }
    // Null once the parent is gone; otherwise the caller gets a reference of its own.
    InterfacePtr<IControlView> QueryDefaultParent() const override { return Hold(fDefaultParent.Get()); }
    bool IsLayoutPresentation(IDocumentPresentation* presentation) const override;
    InterfacePtr<IWorkspaceObject> QueryCurrentWorkspace() const override;

    IDocument* GetFrontDocument() const override;
    InterfacePtr<IControlView> QueryFrontView() const override;

    bool AreUpdatesDisabled() const { return fDisableCount > 0; }
    // Calls nest: after two of these, one EnableUpdates leaves the count at 1 and updates still
    // disabled.
    void DisableUpdates() override { ++fDisableCount; }
    // Stops at zero, so a surplus call is not saved up: the next DisableUpdates still brings the
    // count to 1.
    void EnableUpdates() override { fDisableCount = std::max(fDisableCount - 1, 0); }

    LXPoint GlobalToPasteboard(POINT globalPoint, const IControlView* view) const override;
    InterfacePtr<IPointAdjuster> QueryFirstAdjuster(const IControlView* view) const override;
    InterfacePtr<IPointAdjuster> QuerySecondAdjuster(const IControlView* view) const override;
    LXPoint AdjustPoint(const LXPoint& point, const IPointAdjuster* first, const IPointAdjuster* second,
                        const LXMatrix& contentToWindow) const override;

    UIDList GetSpreadsIn(const IControlView* view, const LXRect& area) const override;
    UIDList GetVisibleSpreads(const IControlView* view) const override;
    void DrawPasteboard(IGraphicsContext* context, IDocument* document, const LXRect& area,
                        const UIDList& spreads) const override;
    void CollectFramesToRefresh(const IControlView* view, int32 options, UIDList& frames) const override;

    // A null view stands for the front view.
    bool16 TestViewMode(const ILXUnknown* view) const override;
    bool16 IsPathEditMode() const override { return fIsPathEditMode; }
    void SetPathEditMode(bool16 on) override { fIsPathEditMode = on; }

    // The front layout view serves as the panorama view too, and the answer is null when there is
    // none.
    InterfacePtr<IControlView> QueryFrontPanoramaView() const override { return QueryFrontView(); }
    InterfacePtr<IWindow> QueryWindowOfView(const IControlView* view) const override;
    InterfacePtr<IControlView> QueryViewInWindow(const IWindow* window) const override;
    UIDRef QueryItemAtPoint(const IControlView* view, const LXPoint& point, bool16 onBadge) const override;
    UIDList QueryHitResult(IGraphicsContext* context, const UIDList& items, const LXPoint& devicePoint,
                           ClassID handlerClass, const HitTestSettings& settings) const override;

private:
    // Weak, so that being the default parent does not keep a view alive.
    WeakPtr<IControlView> fDefaultParent;
    int32 fDisableCount = 0;
    bool fIsPathEditMode = false;
};

void InstallLayoutUtils();

} // namespace standin
