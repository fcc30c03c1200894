#pragma once

#include "sample/layout/DragFeedback.h"
#include "standin/host/layout/Offscreens.h"
#include "standin/toolkit/Window.h"
#include "tests/support/Colors.h"
#include "tests/support/HostTest.h"

/// A white page that fills the front view, and a frame on a red layer.
class FeedbackTest : public HostTest {
protected:
    FeedbackTest() { user.Idle(); }

    RGB At(LXReal x, LXReal y) const { return PixelAt(layout.view, {x, y}); }
    Pixels& Screen() const { return SurfaceOf(layout.view).GetPixels(); }

    /// The smallest box around the pixels of that colour: the first and the last, on each axis.
    std::optional<LXRect> ExtentOf(RGB color, const RECT& area = {0, 0, 800, 600}) const
    {
        std::optional<LXRect> extent;
        const Pixels& screen = Screen();
        for (int32 y = area.top; y < area.bottom; ++y) {
            const uint32* row = screen.Row(y);
            for (int32 x = area.left; x < area.right; ++x) {
                if ((row[x] & kWhite) == color)
                    extent = Union(extent.value_or(LXRect(x, y, x, y)), LXRect(x, y, x, y));
            }
        }
        return extent;
    }

    LayoutWindow layout{{800, 600}, {-500, -500, 1500, 1500}};
    Node* redLayer = AddLayer(layout.spread, {1, 0, 0});
    Node* frame = AddFrame(redLayer, {100, 100, 200, 150});
    ViewOffscreens* offscreens = As<ViewOffscreens>(layout.view);
};
