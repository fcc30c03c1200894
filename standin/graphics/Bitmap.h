#pragma once

#include "platform/graphics/Images.h"
#include "standin/graphics/Pixels.h"

namespace standin {

/// Pixels in someone else's memory, with a byte for each component: grey; red, green and blue; or alpha
/// and those three, not premultiplied.
struct Bitmap {
    static Bitmap Of(const ImageRecord& image);

    Pixels Load() const;
    /// Takes over an area of a picture of its own size.
    void Store(const Pixels& pixels, const RECT& area) const;

    uint8* bytes;
    int32 width;
    int32 height;
    int32 rowBytes;
    int32 components;
};

} // namespace standin
