/*
 * Draws a toolbox button and then, if an enclosing widget has a linked object, a marker in its
 * corner. The marker is measured back from the bottom-right corner, and the view's scale chooses
 * its strokes, their width and the anti-aliasing.
 */
#include "core/views/ToolBoxIconButtonView.h"

#include "platform/host/Session.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/ViewWindow.h"

using ksaui::inkrig::PathP;

namespace {

/// Three upright strokes, each a pixel shorter than the one to its right.
PathP CoarseMarker(const LXPoint& corner)
{
    // For a corner at (20, 20) the strokes stand at x = 17, 16 and 15, start at y = 14, 15 and 16,
    // and all end at y = 17.
    PathP path;
    for (const LXReal step : {0, 1, 2})
        path.AddLine(corner - LXPoint{3 + step, 6 - step}, corner - LXPoint{3 + step, 3});
    return path;
}

/// Four right angles, one inside the other.
PathP FineMarker(const LXPoint& corner)
{
    // For a corner at (20, 20) the outermost angle runs from (17.5, 14.5) through (17.5, 18) to
    // (14, 18), the innermost from (16, 16) through (16, 16.5) to (15.5, 16.5).
    PathP path;
    for (const LXReal step : {0.0, 0.5, 1.0, 1.5}) {
        const LXPoint inset{2.5 + step, 2 + step};
        path.AddLine(corner - LXPoint{inset.x, 5.5 - step}, corner - inset);
        path.AddLine(corner - inset, corner - LXPoint{6 - step, inset.y});
    }
    return path;
}

} // namespace

ToolBoxIconButtonView::ToolBoxIconButtonView(ILXUnknown* boss) : CVDRollOverIconButtonView(boss)
{
    fShowsSelection = true;
}

void ToolBoxIconButtonView::KS_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    // Names the icon suite's drawing directly, so an override in a class between the two is not
    // run.
    KSIconSuiteButtonView::KS_Draw(canvas);

    const float scale = VD::os_utils::GetViewScaleFactorReal(this);
    const auto hiddenTools = QueryEnclosing<ILinkedObject>(this);
    const auto colors = QuerySessionService<IInterfaceColors>();
    if (!hiddenTools || !hiddenTools->HasLinkedObject() || !colors)
        return;

    const bool fallsOnWholePixels = scale == 1 || scale == 2;
    const LXPoint corner = GetLocalFrame().Dimensions();
    canvas->SetAntiAliasing(!fallsOnWholePixels);
    // The width is one device pixel: 0.5 at scale 2, which matches the half-unit steps of the fine
    // marker.
    canvas->StrokePath({.color = colors->GetColor(kToolboxMarkerColor), .width = 1 / scale},
                       scale == 1 ? CoarseMarker(corner) : FineMarker(corner));
}
