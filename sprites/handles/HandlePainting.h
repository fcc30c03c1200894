#pragma once

#include "platform/graphics/Port.h"

/// How far the handles of a box or a path reach beyond it, in device units.
inline constexpr LXReal kHandleReach = 5;

/// Paints the current path as hollow handles: white, and outlined in the port's colour.
inline void FillWhiteAndStroke(IGraphicsPort* port)
{
    {
        const SavedPortState saved{port};
        port->SetRGBColor(kWhiteColor);
        port->Fill();
    }
    port->Stroke();
}
