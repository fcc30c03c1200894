#pragma once

#include "platform/graphics/Color.h"

struct ImageRecord;
/// An image of the graphics manager.
using RVXImage = struct OpaqueImage*;

/// Somewhere to draw: a window or an offscreen. Its boss carries the two interfaces below.
class IViewPort : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1602};

    /// What the port covers, in device coordinates.
    virtual RECT GetBounds() const = 0;
};

/// Builds a path and paints it. A point is transformed by the current matrix as it is added.
class IGraphicsPort : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1605};
    /// The line width that is one pixel at every scale.
    static constexpr LXReal kHairline = 0;

    /// The state is the matrix, clip, colour, line width, drawing mode and the current path.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    /// What is drawn from now on passes through this matrix first, then through the current one.
    virtual void Concat(const LXMatrix& matrix) = 0;
    virtual void ClipToRect(const LXRect& rect) = 0;
    /// The region is in device coordinates.
    virtual void ClipToRegion(HRGN region) = 0;
    virtual void SetRGBColor(const RealRVXColor& color) = 0;
    virtual void SetLineWidth(LXReal width) = 0;

    virtual void NewPath() = 0;
    virtual void MoveTo(const LXPoint& point) = 0;
    virtual void LineTo(const LXPoint& point) = 0;
    virtual void CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end) = 0;
    virtual void ClosePath() = 0;
    virtual void RectPath(const LXRect& rect) = 0;

    /// Each paints the current path and uses it up.
    virtual void Fill() = 0;
    virtual void Stroke() = 0;
    /// Each paints the rectangle and leaves the current path alone.
    virtual void FillRect(const LXRect& rect) = 0;
    virtual void StrokeRect(const LXRect& rect) = 0;

    /// The matrix leads from the image's pixels to the current coordinates.
    virtual void DrawImage(const ImageRecord& image, const LXMatrix& matrix, uint32 flags = 0) = 0;
    virtual void DrawImage(RVXImage image, const LXMatrix& matrix, uint32 flags = 0) = 0;

    /// Sets up a port that has just been given its pixels: black, no clip, no path.
    virtual void InitState() = 0;

    void Translate(const LXPoint& offset) { Concat(LXMatrix::Translation(offset)); }
};

/// The port's matrix and drawing mode, and questions about its current path.
class IPortExtension : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1606};

    /// What is drawn twice in exclusive-or mode is gone. Answers the mode before.
    virtual bool16 SetXorMode(bool16 on) = 0;

    /// From the current coordinates to device coordinates.
    virtual LXMatrix GetTransform() const = 0;
    virtual void SetTransform(const LXMatrix& matrix) = 0;
    /// Sets up the matrix of a port that has just been given its pixels.
    virtual void InitTransform() = 0;
    /// Real pixels to a device unit: 2 on a display of double resolution.
    virtual LXReal GetResolutionScale() const = 0;
    virtual void SetResolutionScale(LXReal scale) = 0;
    /// Whether a line one unit wide is sharp only when it runs through the middles of device units.
    virtual bool16 StrokesOnHalfPixels() const = 0;

    // Drawing modes: how the edges of shapes are drawn.
    /// The port's own way, which it starts with.
    static constexpr int32 kDefaultEdges = 0;
    static constexpr int32 kSmoothEdges = 2;
    /// Sets how the edges of shapes are drawn, and answers the mode before.
    virtual int32 ExchangeDrawingMode(int32 mode) = 0;

    /// In the current coordinates, control points included; empty without a path.
    virtual LXRect GetPathBounds() const = 0;
    /// Whether the path's line passes through the rectangle, which is in device coordinates.
    virtual bool16 PathOutlineHits(const LXRect& rect) const = 0;
    /// Whether the area that a fill would paint reaches the rectangle.
    virtual bool16 PathAreaHits(const LXRect& rect) const = 0;
    /// Whether an item of this shape, filled and stroked at the current width, reaches the rectangle.
    virtual bool16 PathItemHits(const LXRect& rect) const = 0;

    LXPoint ToDevice(const LXPoint& point) const { return GetTransform().Transform(point); }
};

/// Saves a port's state, and restores it at the end of the scope.
class SavedPortState {
public:
    explicit SavedPortState(IGraphicsPort* port) : fPort(port) { fPort->SaveState(); }
    SavedPortState(const SavedPortState&) = delete;
    SavedPortState& operator=(const SavedPortState&) = delete;
    ~SavedPortState() { fPort->RestoreState(); }

private:
    IGraphicsPort* fPort;
};

/// The session's source of a port that measures and hit-tests, and never reaches the screen.
class IMeasuringPortProvider : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16D1};

    /// The boss that carries that port's IViewPort.
    virtual InterfacePtr<ILXUnknown> QueryMeasuringObject() = 0;
};
