#pragma once

#include "sample/Widgets.h"
#include "standin/toolkit/ScrollBar.h"
#include "windows/panorama/CPanorama.h"

namespace sample {

/// A panel that keeps the panorama and the bars with these IDs in step, once it has been made.
inline constexpr ClassID kScrolledPanelBoss = ClassID::Named("ScrolledPanelBoss");
inline constexpr WidgetID kScrolledViewID = WidgetID::Named("ScrolledView");
inline constexpr WidgetID kScrolledViewBarXID = WidgetID::Named("ScrolledViewBarX");
inline constexpr WidgetID kScrolledViewBarYID = WidgetID::Named("ScrolledViewBarY");

/// A view of lettered squares, 100 units each, with a FixedPanorama.
inline constexpr ClassID kChartBoss = ClassID::Named("ChartBoss");

/// A panorama over content whose bounds it is told.
class FixedPanorama : public CPanorama {
public:
    explicit FixedPanorama(ILXUnknown* boss, const LXRect& bounds = {0, 0, 2000, 1200})
        : CPanorama(boss, /*pushTransform=*/true), bounds(bounds)
    {
    }

    LXRect GetBounds() const override { return bounds; }

    LXRect bounds;
};

/// Defines these bosses, and kScrollBarBoss.
void DefineScrolledView();

/// A view with a panorama in that frame, and a scroll bar beyond its right and its bottom edge.
Widget ScrolledView(const LXRect& frame, ClassID viewBoss = kChartBoss);

} // namespace sample
