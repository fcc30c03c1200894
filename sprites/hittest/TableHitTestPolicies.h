#pragma once

#include "core/plugin/Export.h"
#include "platform/host/layout/Tables.h"

// Both measure in pixels of the front view, so that an edge is as easy to hit at every zoom.

/// Says whether a point in a cell is well inside it, or near which of its edges or corners.
class GIZMOTRAY_EXPORT CellHitTestPolicyCallback : public ITableFrame::HitTestPolicyCallback {
public:
    void operator()(const LXPoint& point, const ITableFrame* frame,
                    ITableFrame::HitTestData* hit) const override;
};

/// Says whether a point is on the top edge of a table's frame, its leading edge, or its trailing bottom corner.
class GIZMOTRAY_EXPORT FrameHitTestPolicyCallback : public ITableFrame::HitTestPolicyCallback {
public:
    void operator()(const LXPoint& point, const ITableFrame* frame,
                    ITableFrame::HitTestData* hit) const override;
};
