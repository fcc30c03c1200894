/*
 * Makes colour spaces, buffers, images and raster ports as heap objects, each to be released once
 * through its own handle. ImageMaking names the step that answers with null. Buffer, image and
 * raster port share one block of memory, so a buffer may be released as soon as an image is made
 * from it. The port classes direct a Port's drawing into such memory or into an image record.
 */
#include "standin/graphics/Images.h"

#include "standin/graphics/Port.h"
#include "standin/host/Bosses.h"

using namespace standin;

namespace {

Census gGraphicsObjects{"object of the graphics manager"};

struct Counted {
    Counted() { gGraphicsObjects.Add(); }
    // Copies count too: a raster port is made by copying an image, and that copy is what counts
    // it.
    Counted(const Counted&) { gGraphicsObjects.Add(); }
    ~Counted() { gGraphicsObjects.Remove(); }
};

bool Fails(ImageMaking::Step step)
{
    return The<ImageMaking>().failing == step;
}

using Memory = std::shared_ptr<std::vector<uint8>>;

} // namespace

// A handle is one reference; what several of them keep alive is the memory.

struct OpaqueColorSpace {
    int32 components;
    Counted counted{};
};

struct OpaqueSharedBuffer {
    Memory memory;
    Counted counted{};
};

struct OpaqueImage {
    Memory memory;
    Bitmap bitmap;
    RECT bounds;
    Counted counted{};
};

struct OpaqueRasterPort {
    OpaqueImage image;
};

namespace {

class ImagePort : public CLXUnknown<IImagePort> {
public:
    using CLXUnknown::CLXUnknown;

    // Nothing here keeps the record's pixels alive, so they have to last as long as the port draws
    // into them.
    void SetImage(const ImageRecord& image) override { As<Port>(this)->DrawInto(Bitmap::Of(image)); }
};

class RasterPortHolder : public CLXUnknown<IRasterPortHolder> {
public:
    using CLXUnknown::CLXUnknown;

    void SetRasterPort(RVXRasterPort port) override
    {
        // The bitmap holds a bare pointer. Sharing the memory keeps it valid after the raster port
        // and its image are released.
        fMemory = port->image.memory;
        As<Port>(this)->DrawInto(port->image.bitmap);
    }

private:
    Memory fMemory;
};

} // namespace

RVXColorSpace RVXNewColorSpaceInterface::NewBaseColorSpace(int32, uint32)
{
    return Fails(ImageMaking::kColorSpace) ? nullptr : new OpaqueColorSpace{The<ImageMaking>().components};
}

int32 RVXColorSpaceInterface::NumComponents(RVXColorSpace space)
{
    return space->components;
}

HOBSharedBuff HOBSharedBuffInterface::NewBuffer(int32 byteCount)
{
    constexpr uint8 kWhite = 0xFF;
    Require(byteCount > 0, "a buffer has a size");
    if (Fails(ImageMaking::kBuffer))
        return nullptr;
    The<ImageMaking>().lastByteCount = byteCount;
    return new OpaqueSharedBuffer{std::make_shared<std::vector<uint8>>(byteCount, kWhite)};
}

void HOBSharedBuffInterface::Release(HOBSharedBuff buffer)
{
    delete buffer;
}

RVXImage RVXNewImageInterface::NewImage(RVXColorSpace space, const RECT& bounds, int32 bitsPerPixel,
                                        HOBSharedBuff buffer, int32 rowBytes)
{
    const Bitmap bitmap{buffer->memory->data(), bounds.right - bounds.left, bounds.bottom - bounds.top,
                        rowBytes, space->components};
    // Ten pixels by two of 3 components need rows of at least 30 bytes and, at that length, a
    // buffer of 60. The products are 64 bits wide so that large sizes cannot wrap around and pass.
    // Arguments are checked even when this step is set to fail.
    Require(bitsPerPixel == 8 * bitmap.components && rowBytes >= int64{bitmap.width} * bitmap.components &&
                int64{rowBytes} * bitmap.height <= std::ssize(*buffer->memory),
            "an image fits its buffer");
    return Fails(ImageMaking::kImage) ? nullptr : new OpaqueImage{buffer->memory, bitmap, bounds};
}

RECT RVXImageInterface::GetBounds(RVXImage image)
{
    return image->bounds;
}

RVXRasterPort RVXNewRasterPortInterface::NewImagePort(RVXImage image)
{
    return Fails(ImageMaking::kRasterPort) ? nullptr : new OpaqueRasterPort{*image};
}

void HOBContainerInterface::Release(RVXColorSpace space)
{
    delete space;
}

void HOBContainerInterface::Release(RVXImage image)
{
    delete image;
}

void HOBContainerInterface::Release(RVXRasterPort port)
{
    delete port;
}

int32 standin::CountGraphicsObjects()
{
    return gGraphicsObjects.Count();
}

const Bitmap& standin::BitmapOf(RVXImage image)
{
    return image->bitmap;
}

void standin::InstallImagePorts()
{
    // Both are modelled on kPortBoss, which InstallPorts defines before it calls this.
    DefineBoss(kImagePortBoss).Like(kPortBoss).With<ImagePort>();
    DefineBoss(kRasterGraphicsPortBoss).Like(kPortBoss).With<RasterPortHolder>();
}
