/*
 * Owns a Cairo image surface and gives direct access to its pixels, row by row. Whoever writes
 * through Row marks the surface dirty before Cairo uses it again, as CopyFrom does.
 */
#include "standin/graphics/Pixels.h"

#include "platform/win32/Regions.h"
#include "standin/host/Host.h"

#include <cairo.h>
#include <cstring>

namespace standin {

RGB ToRGB(const RealRVXColor& color)
{
    // Rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](LXReal component) -> RGB { return Saturate<uint8>(component * 255 + 0.5); };
    return byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

Pixels::Pixels(int32 width, int32 height)
    : fSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0)))
{
}

Pixels::Pixels(const Pixels& other) : Pixels(other.Width(), other.Height())
{
    CopyFrom(other, other.Bounds(), {0, 0});
}

Pixels& Pixels::operator=(Pixels other)
{
    // The parameter is already a copy. It leaves with the old surface and destroys it, which also
    // makes self-assignment harmless.
    std::swap(fSurface, other.fSurface);
    return *this;
}

Pixels::~Pixels()
{
    cairo_surface_destroy(fSurface);
}

int32 Pixels::Width() const
{
    return cairo_image_surface_get_width(fSurface);
}

int32 Pixels::Height() const
{
    return cairo_image_surface_get_height(fSurface);
}

RGB Pixels::At(int32 x, int32 y) const
{
    const RECT bounds = Bounds();
    Require(PtInRect(&bounds, {x, y}), "the pixel lies in the picture");
    // The colour is still premultiplied: white at alpha 128 reads as 0x808080.
    return Row(y)[x] & 0xFFFFFF;
}

uint32* Pixels::Row(int32 y) const
{
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(fSurface);
    // The stride counts bytes, so it is added before the cast.
    return reinterpret_cast<uint32*>(cairo_image_surface_get_data(fSurface) + y * stride);
}

void Pixels::CopyFrom(const Pixels& source, RECT area, POINT to)
{
    const POINT shift{to.x - area.left, to.y - area.top};
    const RECT available = source.Bounds();
    RECT room = Bounds();
    // The target's bounds are moved into source coordinates, so that one area can be cut by both.
    // Columns 0 to 10 copied to 5 in a picture 12 wide: the room becomes -5 to 7, and 7 columns
    // are copied.
    OffsetRect(&room, -shift.x, -shift.y);
    if (!IntersectRect(&area, &area, &available) || !IntersectRect(&area, &area, &room))
        return;

    // Against the direction of the move, so that no row is overwritten before it is read.
    for (int32 i = 0; i < area.bottom - area.top; ++i) {
        const int32 y = shift.y > 0 ? area.bottom - 1 - i : area.top + i;
        // A sideways move within one picture overlaps in the row itself, which memmove allows.
        std::memmove(Row(y + shift.y) + area.left + shift.x, source.Row(y) + area.left,
                     (area.right - area.left) * sizeof(uint32));
    }
    cairo_surface_mark_dirty(fSurface);
}

void Pixels::WritePNG(const std::filesystem::path& file) const
{
    if (cairo_surface_write_to_png(fSurface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        Fail("cannot write " + file.string());
}

bool Pixels::operator==(const Pixels& other) const
{
    if (Width() != other.Width() || Height() != other.Height())
        return false;
    for (int32 y = 0; y < Height(); ++y) {
        // Compares the width and not the stride, so bytes that pad a row do not matter.
        if (!std::equal(Row(y), Row(y) + Width(), other.Row(y)))
            return false;
    }
    return true;
}

} // namespace standin
