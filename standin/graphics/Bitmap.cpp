/*
 * Converts between pixels of separate bytes in foreign memory and the premultiplied 32-bit pixels
 * of a picture. Load copies a whole bitmap into a new picture, and Store writes an area of a
 * picture back to the same memory. Both step through rows by rowBytes, so rows may be padded.
 */
#include "standin/graphics/Bitmap.h"

#include <array>
#include <cairo.h>

namespace standin {

namespace {

constexpr uint32 kOpaque = 0xFF;

uint32 Pack(uint32 alpha, uint32 red, uint32 green, uint32 blue)
{
    // Half the divisor is added to round to the nearest: 255 at alpha 128 gives (32640 + 127) /
    // 255 = 128.
    const auto premultiplied = [=](uint32 component) { return (component * alpha + kOpaque / 2) / kOpaque; };
    return alpha << 24 | premultiplied(red) << 16 | premultiplied(green) << 8 | premultiplied(blue);
}

uint32 ReadPixel(const uint8* at, int32 components)
{
    switch (components) {
    case 4: return Pack(at[0], at[1], at[2], at[3]);
    case 3: return Pack(kOpaque, at[0], at[1], at[2]);
    default: return Pack(kOpaque, at[0], at[0], at[0]);
    }
}

void WritePixel(uint32 pixel, uint8* at, int32 components)
{
    const uint32 alpha = pixel >> 24;
    const auto plain = [=](int32 shift) -> uint8 {
        // Undoes the premultiplication: 128 at alpha 128 gives 32704 / 128 = 255. At alpha 0 no
        // colour is left to recover, and the test avoids a division by zero.
        return alpha ? ((pixel >> shift & 0xFF) * kOpaque + alpha / 2) / alpha : 0;
    };
    if (components == 4)
        *at++ = alpha;
    if (components < 3)
        *at = (plain(16) + plain(8) + plain(0)) / 3;
    else
        std::ranges::copy(std::array{plain(16), plain(8), plain(0)}, at);
}

} // namespace

Bitmap Bitmap::Of(const ImageRecord& image)
{
    return {image.pixels, image.right - image.left, image.bottom - image.top, image.rowBytes,
            image.bitsPerPixel / 8};
}

Pixels Bitmap::Load() const
{
    Pixels pixels{width, height};
    for (int32 y = 0; y < pixels.Height(); ++y) {
        uint32* row = pixels.Row(y);
        for (int32 x = 0; x < width; ++x)
            row[x] = ReadPixel(bytes + y * rowBytes + x * components, components);
    }
    // Cairo has to be told that its pixels were written directly.
    cairo_surface_mark_dirty(pixels.Surface());
    return pixels;
}

void Bitmap::Store(const Pixels& pixels, const RECT& area) const
{
    for (int32 y = area.top; y < area.bottom; ++y) {
        const uint32* row = pixels.Row(y);
        for (int32 x = area.left; x < area.right; ++x)
            WritePixel(row[x], bytes + y * rowBytes + x * components, components);
    }
}

} // namespace standin
