#pragma once

#include "platform/graphics/Text.h"
#include "platform/host/R8Vector.h"

class IGraphicsContext;

namespace ksaui::inkrig {

struct PenP {
    RealRVXColor color;
    LXReal width = 1;
};

/// Straight lines to be stroked together. One that starts where the one before it ends is joined to that.
struct PathP {
    struct Line {
        LXPoint from;
        LXPoint to;
    };

    void AddLine(const LXPoint& from, const LXPoint& to) { lines.push_back({from, to}); }

    R8Vector<Line> lines;
};

/// The canvas on which a toolkit node draws, in its own coordinates.
class Inkrig {
public:
    explicit Inkrig(IGraphicsContext* context) : fContext(context) {}

    IGraphicsContext* GetContext() const { return fContext; }

    /// Without anti-aliasing, a line of one pixel or less covers whole pixels.
    void SetAntiAliasing(bool on) { fAntiAliasing = on; }
    void FillRect(const RealRVXColor& color, const LXRect& rect);
    /// A line one unit wide just inside the rectangle.
    void FrameRect(const RealRVXColor& color, const LXRect& rect);
    void StrokePath(const PenP& pen, const PathP& path);
    /// One line of text; the position is the left end of its base line.
    void DrawString(const RealRVXColor& color, const LXPoint& position, const LXString& text,
                    const InterfaceFontInfo& font);

private:
    IGraphicsContext* fContext;
    bool fAntiAliasing = true;
};

} // namespace ksaui::inkrig

namespace ks_utils {

/// Whether the user interface is dark on light.
bool IsUIInterfaceBright();

} // namespace ks_utils
