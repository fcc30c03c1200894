#pragma once

#include "platform/graphics/Port.h"
#include "platform/host/Resources.h"

#include <memory>

inline constexpr RsrcType kPNGRsrcType = MakeRsrcType("PNGA");
/// The same picture as it looks on a dark user interface.
inline constexpr RsrcType kDarkPNGRsrcType = MakeRsrcType("PNGD");

/// A picture from a PNG resource. Copies share its pixels, which never change.
class PNGArt {
public:
    /// With anyTheme, the picture for the other brightness will do. A failure leaves the picture empty.
    void SetRsrc(PluginID plugIn, RsrcID id, bool anyTheme, bool dark);

    bool HasImage() const { return fImage != nullptr; }
    // In pixels; 0 when it is empty.
    int32 GetWidth() const;
    int32 GetHeight() const;

    /// The matrix leads from its pixels to the port's current coordinates.
    void Draw(IGraphicsPort* port, const LXMatrix& matrix, uint32 flags = 0) const;
    void DrawDisabled(IGraphicsPort* port, const LXMatrix& matrix, uint32 flags = 0) const;

private:
    std::shared_ptr<const struct DecodedPNG> fImage;
};
