#pragma once

#include "platform/host/Geometry.h"

#include <vector>

namespace standin {

/// Lines in device coordinates. Curves become lines as they are added.
class Path {
public:
    struct Figure {
        std::vector<LXPoint> points;
        bool isClosed = false;
    };

    void MoveTo(const LXPoint& point);
    void LineTo(const LXPoint& point);
    void CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end);
    void Close();

    const std::vector<Figure>& Figures() const { return fFigures; }
    /// Control points included; nothing for an empty path.
    const std::optional<LXRect>& Bounds() const { return fBounds; }
    bool OutlineHits(const LXRect& rect) const { return AnyLineCrosses(rect, /*closeAll=*/false); }
    bool AreaHits(const LXRect& rect) const;

private:
    void Include(const LXPoint& point);
    bool AnyLineCrosses(const LXRect& rect, bool closeAll) const;
    int32 WindingAround(const LXPoint& point) const;

    std::vector<Figure> fFigures;
    std::optional<LXRect> fBounds;
};

} // namespace standin
