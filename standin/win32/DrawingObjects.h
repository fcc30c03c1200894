#pragma once

#include "platform/win32/Regions.h"

#include <vector>

namespace standin {

/// What a handle of a region, font or brush points to. DeleteObject ends it; none may outlast the host.
class DrawingObject {
public:
    DrawingObject();
    DrawingObject(const DrawingObject&) = delete;
    DrawingObject& operator=(const DrawingObject&) = delete;
    virtual ~DrawingObject();
};

/// The rectangles that make up the region, which don't overlap.
std::vector<RECT> RectsOf(HRGN region);

} // namespace standin
