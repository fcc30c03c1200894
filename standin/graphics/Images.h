#pragma once

#include "platform/graphics/PNGArt.h"
#include "standin/graphics/Bitmap.h"
#include "standin/host/Host.h"

namespace standin {

/// How the graphics manager answers when it is asked for new objects.
struct ImageMaking : HostState {
    enum Step { kNothing, kColorSpace, kBuffer, kImage, kRasterPort };

    Step failing = kNothing;
    /// 1, 3 or 4.
    int32 components = 3;
    /// The size of the buffer that was made last.
    int32 lastByteCount = 0;
};

/// How many of the graphics manager's objects there are.
int32 CountGraphicsObjects();

/// The image's pixels, which are those of its buffer.
const Bitmap& BitmapOf(RVXImage image);

/// Stores a picture as a PNG resource.
void AddPNG(PluginID plugIn, RsrcID id, const Pixels& picture, RsrcType type = kPNGRsrcType);

/// Defines the ports that draw into images, which are like kPortBoss.
void InstallImagePorts();

} // namespace standin
