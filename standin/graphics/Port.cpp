/*
 * Draws on a picture in memory with Cairo. Paths are collected in device coordinates; Fill and
 * Stroke take the current path, leave an empty one and give Paint a function that draws it. Paint
 * finds the pixels concerned, DrawOn prepares clip, scale and colour for the function, and a port
 * that draws into a bitmap then stores the changed area there. Matrix, clip, colour, line width
 * and path belong to the state that is saved and restored; the resolution scale, which turns
 * device units into pixels, does not.
 */
#include "standin/graphics/Port.h"

#include "standin/graphics/Images.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"
#include "standin/win32/DrawingObjects.h"

#include <cairo.h>
#include <span>

namespace standin {

namespace {

/// Cairo counts in fixed point, and goes astray far outside any picture.
LXPoint WithinCairosReach(LXPoint point)
{
    constexpr LXReal kReach = 1 << 20;
    point.ConstrainTo({-kReach, -kReach, kReach, kReach});
    return point;
}

void Trace(cairo_t* cairo, std::span<const Path::Figure> figures, const auto& place)
{
    for (const auto& [points, isClosed] : figures) {
        // Ends the current point, so that the first cairo_line_to starts the figure instead of
        // joining it to the one before.
        cairo_new_sub_path(cairo);
        for (const LXPoint& point : points) {
            const LXPoint placed = place(WithinCairosReach(point));
            cairo_line_to(cairo, placed.x, placed.y);
        }
        if (isClosed)
            cairo_close_path(cairo);
    }
}

LXReal HalfLineWidthOnDevice(const Port::State& state)
{
    const LXPoint scale = state.matrix.GetScale();
    // The larger scale serves as a bound in both directions: width 2 under a scale of 1 by 3 gives
    // 3.
    return state.lineWidth * std::max(scale.x, scale.y) / 2;
}

class ViewPort : public CLXUnknown<IViewPort> {
public:
    using CLXUnknown::CLXUnknown;

    RECT GetBounds() const override { return As<Port>(this)->GetBounds(); }
};

class PortExtension : public CLXUnknown<IPortExtension> {
public:
    explicit PortExtension(ILXUnknown* boss)
        : CLXUnknown(boss), fPort(As<Port>(boss)), fState(fPort->GetState())
    {
    }

    bool16 SetXorMode(bool16 on) override { return std::exchange(fState.xorMode, on); }
    LXMatrix GetTransform() const override { return fState.matrix; }
    void SetTransform(const LXMatrix& matrix) override { fState.matrix = matrix; }
    void InitTransform() override { fState.matrix = {}; }
    LXReal GetResolutionScale() const override { return fPort->GetResolutionScale(); }
    void SetResolutionScale(LXReal scale) override { fPort->SetResolutionScale(scale); }
    bool16 StrokesOnHalfPixels() const override { return RealsEqual(GetResolutionScale(), 1); }
    /// Edges are smooth in every mode.
    int32 ExchangeDrawingMode(int32 mode) override { return std::exchange(fDrawingMode, mode); }

    LXRect GetPathBounds() const override
    {
        // The path is kept in device coordinates, so its bounds are taken back through the matrix.
        // Without an inverse or a point the result is empty.
        const auto inverse = fState.matrix.Inverse();
        return fState.path.Bounds() && inverse ? inverse->Transform(*fState.path.Bounds()) : kEmptyRect;
    }

    bool16 PathOutlineHits(const LXRect& rect) const override { return fState.path.OutlineHits(rect); }
    bool16 PathAreaHits(const LXRect& rect) const override { return fState.path.AreaHits(rect); }

    bool16 PathItemHits(const LXRect& rect) const override
    {
        LXRect reach = rect;
        // Growing the rectangle by half the line width has the effect of widening the line, which
        // itself has no width in the test.
        reach.Inset(-HalfLineWidthOnDevice(fState), -HalfLineWidthOnDevice(fState));
        return fState.path.AreaHits(rect) || fState.path.OutlineHits(reach);
    }

private:
    Port* fPort;
    Port::State& fState;
    int32 fDrawingMode = kDefaultEdges;
};

/// Its port has no pixels, so whatever is drawn there costs nothing and shows nowhere.
class MeasuringPortProvider : public CLXUnknown<IMeasuringPortProvider> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryMeasuringObject() override { return fPort; }

private:
    InterfacePtr<ILXUnknown> fPort = NewBoss(kPortBoss);
};

} // namespace

void Port::SetSize(int32 width, int32 height)
{
    const RECT size = ToPixels(LXRect(0, 0, width, height));
    fPixels = Pixels{size.right, size.bottom};
}

void Port::DrawInto(const Bitmap& bitmap)
{
    // The port goes on from what the bitmap holds already. Drawing happens on this copy, and Paint
    // writes it back.
    fPixels = bitmap.Load();
    fBitmap = bitmap;
}

RECT Port::GetBounds() const
{
    return {0, 0, Saturate(fPixels.Width() / fScale), Saturate(fPixels.Height() / fScale)};
}

void Port::Paint(const LXRect& deviceBounds, const std::function<void(cairo_t*)>& draw)
{
    const RECT all = fPixels.Bounds();
    RECT area = ToPixels(deviceBounds);
    // What lies outside the picture ends here, as does everything on a port without pixels.
    if (!IntersectRect(&area, &area, &all))
        return;

    if (fState.xorMode) {
        // The shape is drawn on a transparent picture first, because only its coverage is needed
        // for the flip.
        Pixels mask{area.right - area.left, area.bottom - area.top};
        DrawOn(mask, {area.left, area.top}, area, draw);
        FlipWhereCovered(mask, area);
    } else {
        DrawOn(fPixels, {0, 0}, area, draw);
    }
    if (fBitmap)
        fBitmap->Store(fPixels, area);
}

bool Port::UseMatrix(cairo_t* cairo) const
{
    const LXMatrix& m = fState.matrix;
    // A Cairo context given a matrix without an inverse goes into an error state, so callers draw
    // nothing instead.
    if (!m.Inverse())
        return false;

    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Adds to the scale that DrawOn has set and does not replace it.
    cairo_transform(cairo, &matrix);
    return true;
}

void Port::DrawPixels(const Pixels& picture, const LXMatrix& matrix, LXReal opacity)
{
    // Takes back the Concat at the end. Until then both the bounds and UseMatrix work with the
    // combined matrix.
    const SavedPortState saved{this};
    Concat(matrix);
    Paint(fState.matrix.Transform(LXRect{picture.Bounds()}), [&](cairo_t* cairo) {
        if (!UseMatrix(cairo))
            return;
        cairo_set_source_surface(cairo, picture.Surface(), 0, 0);
        // Enlarged pixels keep hard edges instead of blending into each other.
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cairo, opacity);
    });
}

void Port::RestoreState()
{
    Require(!fSaved.empty(), "a port's state is restored only after it was saved");
    fState = std::move(fSaved.back());
    fSaved.pop_back();
}

void Port::ClipToRect(const LXRect& rect)
{
    // The clip is kept in device coordinates, so later changes of the matrix do not move it.
    ClipToRegion(MakeRegion(ToSys(fState.matrix.Transform(rect))).get());
}

void Port::ClipToRegion(HRGN region)
{
    ScopedRegion clip = CopyRegion(region);
    if (!clip)
        return;
    // A new clip can only narrow the one in force; restoring a saved state brings back the wider
    // one.
    if (fState.clip)
        CombineRgn(clip.get(), clip.get(), fState.clip.get(), RGN_AND);
    fState.clip = std::move(clip);
}

void Port::CurveTo(const LXPoint& firstControl, const LXPoint& secondControl, const LXPoint& end)
{
    const LXMatrix& matrix = fState.matrix;
    fState.path.CurveTo(matrix.Transform(firstControl), matrix.Transform(secondControl), matrix.Transform(end));
}

void Port::RectPath(const LXRect& rect)
{
    MoveTo(rect.LeftTop());
    LineTo({rect.right, rect.top});
    LineTo(rect.RightBottom());
    LineTo({rect.left, rect.bottom});
    ClosePath();
}

void Port::Fill()
{
    const Path path = std::exchange(fState.path, {});
    Paint(path.Bounds().value_or(kEmptyRect), [&](cairo_t* cairo) {
        // The points were transformed when they were added, so the matrix must not be applied
        // again.
        Trace(cairo, path.Figures(), std::identity{});
        cairo_fill(cairo);
    });
}

void Port::Stroke()
{
    const Path path = std::exchange(fState.path, {});
    if (!path.Bounds())
        return;

    constexpr LXReal kMiterLimit = 4;
    // A mitred corner can stick out by four half line widths, and smooth edges need one unit more.
    // Width 2 at scale 1 gives 4 * 1 + 1 = 5. Too small a reach would cut corners off, as Paint
    // draws nothing outside these bounds.
    const LXReal reach = kMiterLimit * HalfLineWidthOnDevice(fState) + 1;
    LXRect bounds = *path.Bounds();
    bounds.Inset(-reach, -reach);

    Paint(bounds, [&](cairo_t* cairo) {
        if (fState.lineWidth <= kHairline)
            return StrokeHairline(cairo, path);

        // The path goes in before the matrix is set, since it is in device coordinates already.
        // The matrix then shapes only the pen: width 2 under a scale of 3 draws a line of 6.
        Trace(cairo, path.Figures(), std::identity{});
        cairo_set_line_width(cairo, fState.lineWidth);
        cairo_set_miter_limit(cairo, kMiterLimit);
        if (UseMatrix(cairo))
            cairo_stroke(cairo);
    });
}

void Port::FillRect(const LXRect& rect)
{
    // Fill consumes the current path, so a path still being built is put aside and returned
    // afterwards.
    Path current = std::exchange(fState.path, {});
    RectPath(rect);
    Fill();
    fState.path = std::move(current);
}

void Port::StrokeRect(const LXRect& rect)
{
    Path current = std::exchange(fState.path, {});
    RectPath(rect);
    Stroke();
    fState.path = std::move(current);
}

void Port::DrawImage(const ImageRecord& image, const LXMatrix& matrix, uint32)
{
    DrawPixels(Bitmap::Of(image).Load(), matrix);
}

void Port::DrawImage(RVXImage image, const LXMatrix& matrix, uint32)
{
    DrawPixels(BitmapOf(image).Load(), matrix);
}

RECT Port::ToPixels(const LXRect& deviceRect) const
{
    return ToSys(LXMatrix::Scaling(fScale, fScale).Transform(deviceRect));
}

void Port::DrawOn(Pixels& target, POINT origin, const RECT& area,
                  const std::function<void(cairo_t*)>& draw) const
{
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> owner{cairo_create(target.Surface()), cairo_destroy};
    cairo_t* cairo = owner.get();
    // Moves the area's corner to the corner of a mask. For the port's own pixels the origin is 0,
    // 0.
    cairo_translate(cairo, -origin.x, -origin.y);

    // The rectangles together form one clip path. If none meets the area, the path stays empty and
    // nothing is drawn.
    for (const RECT& allowed : fState.clip ? RectsOf(fState.clip.get()) : std::vector{GetBounds()}) {
        RECT part = ToPixels(LXRect{allowed});
        if (IntersectRect(&part, &part, &area))
            cairo_rectangle(cairo, part.left, part.top, part.right - part.left, part.bottom - part.top);
    }
    // Before the scaling, so the clip runs along whole pixels. It also clears the path for the
    // drawing that follows.
    cairo_clip(cairo);

    cairo_scale(cairo, fScale, fScale);
    cairo_set_source_rgb(cairo, fState.color.red, fState.color.green, fState.color.blue);
    draw(cairo);
}

/// The flip turns white into the drawing colour.
void Port::FlipWhereCovered(const Pixels& mask, const RECT& area)
{
    constexpr uint32 kHalfCovered = 0x80000000;
    // For red this is 0xFF0000 ^ 0xFFFFFF = 0x00FFFF, which turns white into red, and red back
    // into white the next time. The alpha byte is 0 here, so opacity stays as it is.
    const uint32 flip = ToRGB(fState.color) ^ ToRGB(kWhiteColor);
    for (int32 y = 0; y < mask.Height(); ++y) {
        const uint32* coverage = mask.Row(y);
        uint32* row = fPixels.Row(area.top + y) + area.left;
        for (int32 x = 0, width = mask.Width(); x < width; ++x) {
            // A pixel flips wholly or not at all, from alpha 128 up. So the same drawing repeated
            // restores what was there.
            if (coverage[x] >= kHalfCovered)
                row[x] ^= flip;
        }
    }
    cairo_surface_mark_dirty(fPixels.Surface());
}

void Port::StrokeHairline(cairo_t* cairo, const Path& path) const
{
    const auto pixelCenter = [&](const LXPoint& point) {
        // Through the centre of a pixel, a line of width 1 covers whole pixels. At scale 2, 3.2
        // becomes 6.4, lies in pixel 6 and moves to 6.5.
        return LXPoint{ToSys(point * fScale)} + LXPoint{0.5, 0.5};
    };
    // Undoes the scale of DrawOn, so that from here on one unit is one pixel.
    cairo_scale(cairo, 1 / fScale, 1 / fScale);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cairo, 1);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_SQUARE);
    cairo_set_miter_limit(cairo, 1.5);

    // One by one: beside a slanted line, Cairo fills in the middle of a small square.
    for (const Path::Figure& figure : path.Figures()) {
        Trace(cairo, {&figure, 1}, pixelCenter);
        cairo_stroke(cairo);

        // Cairo leaves out a line that ends in the pixel where it starts.
        const LXPoint first = pixelCenter(WithinCairosReach(figure.points.front()));
        if (figure.points.size() > 1 && first == pixelCenter(WithinCairosReach(figure.points[1]))) {
            // From half a pixel before the centre, this covers just the one pixel.
            cairo_rectangle(cairo, first.x - 0.5, first.y - 0.5, 1, 1);
            cairo_fill(cairo);
        }
    }
}

InterfacePtr<IViewPort> NewPort(int32 width, int32 height, LXReal resolutionScale)
{
    auto viewPort = CreateObject<IViewPort>(kPortBoss);
    Port* port = As<Port>(viewPort);
    // Comes before SetSize, which multiplies by the scale: 100 by 50 at scale 2 makes 200 by 100
    // pixels.
    port->SetResolutionScale(resolutionScale);
    port->SetSize(width, height);

    // Keeps white from staying the drawing colour of the new port.
    const SavedPortState saved{port};
    port->SetRGBColor(kWhiteColor);
    port->FillRect(LXRect{port->GetBounds()});
    return viewPort;
}

Pixels& PixelsOf(const ILXUnknown* port)
{
    return As<Port>(port)->GetPixels();
}

void InstallPorts()
{
    DefineBoss(kPortBoss).With<ViewPort>().With<Port>().With<PortExtension>();
    DefineBoss(kSessionBoss).With<MeasuringPortProvider>();
    InstallImagePorts();
}

} // namespace standin
