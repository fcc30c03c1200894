#pragma once

#include "platform/graphics/Port.h"

#include <memory>

/// Pixels in the caller's memory. Each has four bytes: alpha, red, green and blue, not premultiplied.
struct ImageRecord {
    static constexpr int16 kAlphaRGB = 17;

    int16 left = 0;
    int16 top = 0;
    int16 right = 0;
    int16 bottom = 0;
    uint8* pixels = nullptr;
    int32 rowBytes = 0;
    int16 colorModel = kAlphaRGB;
    int16 bitsPerPixel = 32;
};

/// A port whose boss also carries IImagePort.
inline constexpr ClassID kImagePortBoss{0x160D};

class IImagePort : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1621};

    /// From now on the port draws into these pixels, which must stay for as long as it does.
    virtual void SetImage(const ImageRecord& image) = 0;
};

// The graphics manager's objects, and the procedure tables that work on them. Each New... answers an object
// with one reference, or null. An object holds those that it was made from.
using RVXColorSpace = struct OpaqueColorSpace*;
using HOBSharedBuff = struct OpaqueSharedBuffer*;
using RVXRasterPort = struct OpaqueRasterPort*;

struct RVXNewColorSpaceInterface {
    static constexpr int32 kDisplayFamily = 1;
    static constexpr uint32 kWholeByteComponents = 2;

    static RVXColorSpace NewBaseColorSpace(int32 family, uint32 options);
};

struct RVXColorSpaceInterface {
    static int32 NumComponents(RVXColorSpace space);
};

struct HOBSharedBuffInterface {
    static HOBSharedBuff NewBuffer(int32 byteCount);
    static void Release(HOBSharedBuff buffer);
};

struct RVXNewImageInterface {
    static RVXImage NewImage(RVXColorSpace space, const RECT& bounds, int32 bitsPerPixel, HOBSharedBuff buffer,
                             int32 rowBytes);
};

struct RVXImageInterface {
    static RECT GetBounds(RVXImage image);
};

struct RVXNewRasterPortInterface {
    static RVXRasterPort NewImagePort(RVXImage image);
};

struct HOBContainerInterface {
    static void Release(RVXColorSpace space);
    static void Release(RVXImage image);
    static void Release(RVXRasterPort port);
};

template <class Table>
struct RVXReleaser {
    void operator()(auto* object) const { Table::Release(object); }
};

/// Each holds one reference, or none.
template <class Handle, class Table = HOBContainerInterface>
using ScopedRVXObject = std::unique_ptr<std::remove_pointer_t<Handle>, RVXReleaser<Table>>;
using ScopedSharedBuffer = ScopedRVXObject<HOBSharedBuff, HOBSharedBuffInterface>;

/// A port whose boss also carries IRasterPortHolder.
inline constexpr ClassID kRasterGraphicsPortBoss{0x1D24D};

class IRasterPortHolder : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1628};

    /// From now on the boss's port draws into the raster port's image, which it holds.
    virtual void SetRasterPort(RVXRasterPort port) = 0;
};
