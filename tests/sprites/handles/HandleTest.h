#pragma once

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "sample/layout/Layout.h"
#include "standin/host/Holder.h"
#include "standin/host/layout/ItemUtils.h"
#include "standin/toolkit/Window.h"
#include "tests/support/Colors.h"
#include "tests/support/HostTest.h"
#include "tools/tracking/CTracker.h"

inline void PrintTo(const PointSelector& hit, std::ostream* out)
{
    *out << "path " << hit.path << ", point " << hit.point << ", kind " << hit.kind;
}

/// Looks at the handles in a layout window, and points at them.
class HandleTest : public HostTest {
protected:
    /// Without the sample's trackers of page items: each test registers those that it wants.
    HandleTest() { The<Tracking>().trackers.clear(); }

    const RGB kInk = ToRGB(kLayerBlue);
    static constexpr RGB kPaper = kWhite;

    /// The pixel that lies so far from a point of the pasteboard, after a repaint.
    RGB Pixel(const LXPoint& point, const LXPoint& offset = {})
    {
        user.Idle();
        return PixelAt(layout.view, layout.view->ContentToWindowTransform(point) + offset);
    }

    /// What a pointer so many pixels from a point of the pasteboard hits.
    std::optional<PointSelector> Hit(IHandleShape* shape, const LXPoint& point, const LXPoint& offset = {},
                                     bool testPorts = true)
    {
        NonMarkingRVXGraphicsContext context{layout.view};
        PointSelector hit;
        if (!shape->HitTest(GraphicsDataPtr{&context}, HitRect(point, offset), &hit, testPorts))
            return std::nullopt;
        return hit;
    }

    bool HitsOutline(IHandleShape* shape, const LXPoint& point)
    {
        NonMarkingRVXGraphicsContext context{layout.view};
        return shape->HitTestControlPointPath(GraphicsDataPtr{&context}, HitRect(point, {}));
    }

    /// Registers a tracker whose boss class is the given one.
    static void Register(ClassID objectClass, ClassID kind, ClassID trackerBoss)
    {
        DefineBoss(trackerBoss).Like(kTrackerBoss).With<CTracker>().With<Holder<IBoolData>>();
        The<Tracking>().Register(objectClass, kind, trackerBoss);
    }

    LayoutWindow layout{{500, 400}};

private:
    LXRect HitRect(const LXPoint& point, const LXPoint& offset) const
    {
        return layout.view->ContentToWindowTransform(LXRect{point, point}).Grown(1) + offset;
    }
};
