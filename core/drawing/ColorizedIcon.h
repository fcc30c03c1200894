#pragma once

#include "core/drawing/PNGIcon.h"
#include "platform/graphics/Images.h"
#include "platform/host/R8Vector.h"

#include <optional>
#include <span>

/// One rendering of a ColorizedIcon.
struct ColorizedPixelBuffer {
    struct Pixel {
        uint8 alpha;
        uint8 red;
        uint8 green;
        uint8 blue;
    };

    std::span<Pixel> Pixels() const { return {memory.get(), std::size_t(width * height)}; }
    ImageRecord AsImage() const;

    std::unique_ptr<Pixel[]> memory;
    int16 width = 0;
    int16 height = 0;
    float scale = 1;
    /// What it has been coloured with; empty while it is not ready to be drawn.
    R8Vector<LXReal> color;
};

/// A PNG picture drawn in one colour: its dark parts take the colour, and its light parts fade out.
/// It keeps what it has rendered, and renders again for another colour or resolution.
///
/// A colour is red, green and blue, each from 0 to 1. An icon owns its pixels, and cannot be copied.
class GIZMOTRAY_EXPORT ColorizedIcon {
public:
    explicit ColorizedIcon(const LXRsrcID& resource);
    virtual ~ColorizedIcon();

    /// Puts the top-left corner of the visible part at the position. Fails without a picture or a whole colour.
    ErrorCode Draw(IGraphicsPort* port, const LXPoint& position, const R8Vector<LXReal>& color);
    /// The first and the last column and row that have a visible pixel, at scale 1; empty without any.
    /// The colour serves only when the icon has to be rendered for that.
    LXRect GetNonTransparentBounds(const R8Vector<LXReal>& color);
    LXRect GetBounds() const { return LXRect{fPicture->GetBounds()}; }
    RsrcID GetRsrcID() const { return fPicture->GetRsrcID(); }
    PluginID GetRsrcPluginID() const { return fPicture->GetRsrcPluginID(); }
    /// With true the picture keeps its own transparency, and its light parts stay light.
    /// What has been rendered already is not affected.
    void UseOriginalAlpha(bool16 use) { fKeepsImageAlpha = use; }

private:
    ErrorCode UpdateColorizedCache(ColorizedPixelBuffer& buffer, float scale, const R8Vector<LXReal>& color);
    ErrorCode RenderIconToPixelBuffer(ColorizedPixelBuffer& buffer);
    bool FitPixelBufferToPicture(ColorizedPixelBuffer& buffer) const;
    void ColorizePixels(ColorizedPixelBuffer& buffer, const R8Vector<LXReal>& color) const;
    static void ClearPixelBuffer(ColorizedPixelBuffer& buffer);

    std::unique_ptr<PNGIcon> fPicture;
    ColorizedPixelBuffer fBase;
    /// For a port of another scale than 1.
    ColorizedPixelBuffer fScaled;
    std::optional<LXRect> fVisibleBounds;
    bool16 fKeepsImageAlpha = false;
};
