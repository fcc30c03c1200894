#pragma once

#include "platform/host/Panorama.h"
#include "sample/Widgets.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/tracking/Tracking.h"

namespace sample {

/// What every tracker's boss has besides the tracker: the event handler, and the data of the drag.
inline constexpr ClassID kTrackerBoss = ClassID::Named("TrackerBoss");
/// The tool that DragWith chooses.
inline constexpr ClassID kPlainToolBoss = ClassID::Named("PlainToolBoss");

/// A new document of one spread with one layer, shown in the front view. At first the pasteboard's origin is at
/// the view's top left, and the zoom is 1.
///
/// A press in the view begins the tracker of the selected item's handle that it hits; elsewhere, the one that
/// is registered for kLayoutViewBoss and the class of the chosen pointer tool.
struct LayoutWindow {
    explicit LayoutWindow(const LXPoint& size = {400, 300}, const LXRect& page = {0, 0, 600, 800},
                          const LXString& title = "Layout", POINT position = {100, 100});

    void Zoom(LXReal scale) const { panorama->ScalePanorama(scale, scale); }
    /// Selects these items, and shows the handles of their boxes.
    void Select(std::initializer_list<const ILXUnknown*> items) const;
    /// Selects the item with these of its points, and shows the handles of all its points.
    void SelectPoints(const ILXUnknown* item, const R8Vector<PointSelector>& points) const;
    /// The selected items, in the order of the selection.
    std::vector<UID> Selected() const;

    IDocument* document;
    standin::Node* spread;
    standin::Node* layer;
    IControlView* view;
    IPanorama* panorama;
};

/// The anchor of a point on an item's first path.
constexpr PointSelector Anchor(int32 point)
{
    return {0, point, kAnchorPoint};
}

/// The item's bounding box on the pasteboard, as the host's bounds utility measures it.
LXRect BoundsOf(const ILXUnknown* item);

/// The tracker that the registry has for the view and the chosen pointer tool, set up in the view; the one that
/// a press away from the selected items' handles begins.
InterfacePtr<ITracker> QueryToolTracker(IControlView* view);

/// Chooses a tool whose presses begin a tracker of that boss class.
void DragWith(ClassID trackerBoss);

/// Gives the host's layout its handles, its hit tests, its panorama and its selection.
void DefineLayout();

} // namespace sample
