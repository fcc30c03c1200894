#pragma once

#include "platform/graphics/Color.h"

#include <filesystem>

using cairo_surface_t = struct _cairo_surface;

namespace standin {

/// A colour as 0xRRGGBB.
using RGB = uint32;

RGB ToRGB(const RealRVXColor& color);
/// In whole 255ths, so that a colour comes out in the pixels exactly.
constexpr RealRVXColor FromRGB(RGB rgb)
{
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

/// A picture in memory, at first transparent. A copy has pixels of its own.
class Pixels {
public:
    explicit Pixels(int32 width = 0, int32 height = 0);
    Pixels(const Pixels& other);
    Pixels& operator=(Pixels other);
    ~Pixels();

    int32 Width() const;
    int32 Height() const;
    RECT Bounds() const { return {0, 0, Width(), Height()}; }
    /// Fails outside the picture.
    RGB At(int32 x, int32 y) const;
    /// Premultiplied 0xAARRGGBB.
    uint32* Row(int32 y) const;
    cairo_surface_t* Surface() const { return fSurface; }

    /// Puts an area of the source, which may be this picture, with its top-left corner at a point here.
    void CopyFrom(const Pixels& source, RECT area, POINT to);
    void WritePNG(const std::filesystem::path& file) const;

    bool operator==(const Pixels& other) const;

private:
    cairo_surface_t* fSurface;
};

} // namespace standin
