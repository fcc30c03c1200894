#pragma once

#include "platform/graphics/Images.h"

using OffscreenImage = ScopedRVXObject<RVXImage>;
using OffscreenRasterPort = ScopedRVXObject<RVXRasterPort>;

/// An image of the graphics manager with a port that draws into it. It has all of its objects or none.
/// They belong to one record only: a copy starts empty.
class OffscreenRecord {
public:
    OffscreenRecord() = default;
    OffscreenRecord(const OffscreenRecord&) {}
    OffscreenRecord& operator=(const OffscreenRecord&);

    /// The port into an image of that size, which is the present one if that fits.
    /// Null, and the record is empty, when there can be no such image.
    IGraphicsPort* Prepare(int32 width, int32 height);
    void Purge();

    /// Null while the record is empty.
    RVXImage GetImage() const { return fImage.get(); }

private:
    bool HasSize(int32 width, int32 height) const;
    bool MakeImage(int32 width, int32 height);
    bool MakePorts();

    ScopedSharedBuffer fBuffer;
    OffscreenImage fImage;
    OffscreenRasterPort fRasterPort;
    InterfacePtr<IGraphicsPort> fPort;
};
