/*
 * Keeps one offscreen image with a port to draw into and reuses both as long as the size asked for
 * stays the same. For another size Prepare purges first, then builds in a fixed order: pixel
 * buffer, image over it, raster port over the image, graphics port over that. Each step needs the
 * one before. A failure at any step empties the record, so the caller sees a null port.
 */
#include "core/views/OffscreenRecord.h"

#include "platform/host/ObjectModel.h"

namespace {

constexpr int32 kBitsPerComponent = 8;

// Rounds up to a multiple of four: 15 gives 18 / 4 * 4 = 16, and 16 stays 16.
int64 PaddedTo32Bits(int64 byteCount)
{
    return (byteCount + 3) / 4 * 4;
}

} // namespace

// Takes nothing from the other record. The objects held so far are released, even when a record is
// assigned to itself.
OffscreenRecord& OffscreenRecord::operator=(const OffscreenRecord&)
{
    Purge();
    return *this;
}

IGraphicsPort* OffscreenRecord::Prepare(int32 width, int32 height)
{
    if (HasSize(width, height))
        return fPort;

    Purge();
    // A failed step can leave the earlier objects behind. This second purge keeps the rule of all
    // or none.
    if (!MakeImage(width, height) || !MakePorts())
        Purge();
    return fPort;
}

// Lets go in the reverse order of creation, so nothing outlives the object it was built on.
void OffscreenRecord::Purge()
{
    fPort = nullptr;
    fRasterPort.reset();
    fImage.reset();
    fBuffer.reset();
}

bool OffscreenRecord::HasSize(int32 width, int32 height) const
{
    if (!fImage)
        return false;
    const RECT bounds = RVXImageInterface::GetBounds(fImage.get());
    return bounds.right - bounds.left == width && bounds.bottom - bounds.top == height;
}

bool OffscreenRecord::MakeImage(int32 width, int32 height)
{
    if (width <= 0 || height <= 0)
        return false;

    using Spaces = RVXNewColorSpaceInterface;
    const ScopedRVXObject<RVXColorSpace> space{
        Spaces::NewBaseColorSpace(Spaces::kDisplayFamily, Spaces::kWholeByteComponents)};
    const int32 components = space ? RVXColorSpaceInterface::NumComponents(space.get()) : 0;
    const int64 rowBytes = PaddedTo32Bits(int64{components} * width);
    // Without a colour space the row has 0 bytes and ends here. Dividing the limit, instead of
    // multiplying, keeps the buffer size within int32: a height of 1000 admits rows of up to
    // 2147483 bytes.
    if (rowBytes <= 0 || rowBytes > std::numeric_limits<int32>::max() / height)
        return false;

    fBuffer.reset(HOBSharedBuffInterface::NewBuffer(static_cast<int32>(rowBytes * height)));
    if (fBuffer) {
        fImage.reset(RVXNewImageInterface::NewImage(space.get(), {0, 0, width, height},
                                                    kBitsPerComponent * components, fBuffer.get(),
                                                    static_cast<int32>(rowBytes)));
    }
    return fImage != nullptr;
}

bool OffscreenRecord::MakePorts()
{
    fRasterPort.reset(RVXNewRasterPortInterface::NewImagePort(fImage.get()));
    if (!fRasterPort)
        return false;

    fPort = CreateObject<IGraphicsPort>(kRasterGraphicsPortBoss);
    const InterfacePtr<IRasterPortHolder> holder{fPort};
    if (!holder)
        return false;

    holder->SetRasterPort(fRasterPort.get());
    fPort->InitState();
    if (InterfacePtr<IPortExtension> extension{fPort})
        extension->InitTransform();
    return true;
}
