#pragma once

#include "platform/graphics/Port.h"
#include "platform/win32/Regions.h"
#include "standin/graphics/Bitmap.h"
#include "standin/graphics/Path.h"
#include "standin/graphics/Pixels.h"

#include <functional>

using cairo_t = struct _cairo;

namespace standin {

/// A boss with IViewPort, IGraphicsPort and IPortExtension.
inline constexpr ClassID kPortBoss = ClassID::Named("PortBoss");

/// A port with real pixels. A hairline covers whole pixels: those that its points lie in, and those between.
class Port : public CLXUnknown<IGraphicsPort> {
public:
    struct State {
        LXMatrix matrix;
        /// In device coordinates; none is no clip.
        std::shared_ptr<OpaqueRegion> clip;
        RealRVXColor color;
        LXReal lineWidth = 1;
        bool xorMode = false;
        Path path;
    };

    using CLXUnknown::CLXUnknown;

    /// Starts again with transparent pixels, for a size in device units.
    void SetSize(int32 width, int32 height);
    /// Starts again with the bitmap's pixels, and from then on writes to it whatever it paints.
    void DrawInto(const Bitmap& bitmap);
    RECT GetBounds() const;
    Pixels& GetPixels() { return fPixels; }
    State& GetState() { return fState; }
    int32 SaveDepth() const { return static_cast<int32>(fSaved.size()); }
    LXReal GetResolutionScale() const { return fScale; }
    /// Leaves the pixels alone: call SetSize for more of them.
    void SetResolutionScale(LXReal scale) { fScale = scale; }

    /// Has Cairo draw, in device coordinates, with this port's clip, colour and drawing mode.
    /// The bounds say where it may leave marks.
    void Paint(const LXRect& deviceBounds, const std::function<void(cairo_t*)>& draw);
    /// For such drawing: goes over to the port's current coordinates. False when they are flat.
    bool UseMatrix(cairo_t* cairo) const;
    /// The matrix leads from the picture to the current coordinates. Pixels are repeated, never blended.
    void DrawPixels(const Pixels& picture, const LXMatrix& matrix, LXReal opacity = 1);

    void SaveState() override { fSaved.push_back(fState); }
    void RestoreState() override;
    void Concat(const LXMatrix& matrix) override { fState.matrix = matrix * fState.matrix; }
    void ClipToRect(const LXRect& rect) override;
    void ClipToRegion(HRGN region) override;
    void SetRGBColor(const RealRVXColor& color) override { fState.color = color; }
    void SetLineWidth(LXReal width) override { fState.lineWidth = width; }
    void NewPath() override { fState.path = {}; }
    void MoveTo(const LXPoint& point) override { fState.path.MoveTo(fState.matrix.Transform(point)); }
    void LineTo(const LXPoint& point) override { fState.path.LineTo(fState.matrix.Transform(point)); }
    void CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end) override;
    void ClosePath() override { fState.path.Close(); }
    void RectPath(const LXRect& rect) override;
    void Fill() override;
    void Stroke() override;
    void FillRect(const LXRect& rect) override;
    void StrokeRect(const LXRect& rect) override;
    void DrawImage(const ImageRecord& image, const LXMatrix& matrix, uint32 flags = 0) override;
    void DrawImage(RVXImage image, const LXMatrix& matrix, uint32 flags = 0) override;
    void InitState() override { fState = {}; }

private:
    RECT ToPixels(const LXRect& deviceRect) const;
    void DrawOn(Pixels& target, POINT origin, const RECT& area,
                const std::function<void(cairo_t*)>& draw) const;
    void FlipWhereCovered(const Pixels& mask, const RECT& area);
    void StrokeHairline(cairo_t* cairo, const Path& path) const;

    Pixels fPixels;
    std::optional<Bitmap> fBitmap;
    LXReal fScale = 1;
    State fState;
    std::vector<State> fSaved;
};

/// A new port of that size in device units, filled with white.
InterfacePtr<IViewPort> NewPort(int32 width, int32 height, LXReal resolutionScale = 1);
/// The pixels of the port on the object's boss.
Pixels& PixelsOf(const ILXUnknown* port);

void InstallPorts();

} // namespace standin
