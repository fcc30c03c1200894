#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/IControlView.h"

/// How much of a tree view its scroll bars take. Each is measured when it is first asked for, and never again.
class GIZMOTRAY_EXPORT TreeScrollBarSizes {
public:
    /// The height of the horizontal bar, or the width of the vertical one; 0 without that bar.
    int32 Get(const IControlView* tree, bool horizontal);
    /// The tree's box, in window coordinates, less the bars that its attributes name.
    RECT BoxInsideBars(const IControlView* tree);

    /// The tree's frame, in its view coordinates, cut where its bars begin just now.
    static LXRect FrameInsideBars(const IControlView* tree);

private:
    static constexpr int32 kUnmeasured = -1;

    int32 fHorizontalBarHeight = kUnmeasured;
    int32 fVerticalBarWidth = kUnmeasured;
};
