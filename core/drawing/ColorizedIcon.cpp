/*
 * Renders a PNG picture into a pixel buffer, recolours it and draws the result. Draw and
 * GetNonTransparentBounds both rely on UpdateColorizedCache, which keeps a buffer that already has
 * the right scale and colour, and otherwise runs RenderIconToPixelBuffer and then ColorizePixels.
 * The buffer at scale 1 also supplies the visible bounds, which a new rendering of either buffer
 * discards.
 */
#include "core/drawing/ColorizedIcon.h"

#include "platform/host/layout/Drawing.h"

namespace {

using Pixel = ColorizedPixelBuffer::Pixel;

constexpr uint8 kFull = 0xFF;
constexpr Pixel kTransparent{};
constexpr Pixel kOpaqueWhite{kFull, kFull, kFull, kFull};

/// The weights are 0.30, 0.59 and 0.11 of 2 to the 14th.
uint8 GreyOf(const Pixel& pixel)
{
    // The weights add up to 16384, so white stays exactly 255, and 8192 rounds to the nearest.
    // Pure red gives (4915 * 255 + 8192) >> 14, which is 76.
    return (4915 * pixel.red + 9667 * pixel.green + 1802 * pixel.blue + 8192) >> 14;
}

/// The darker the pixel, the more of the ink in place of white.
Pixel Tinted(const Pixel& pixel, const Pixel& ink)
{
    const uint8 grey = GreyOf(pixel);
    const auto mixed = [=](uint8 component) -> uint8 {
        return (component * (kFull - grey) + kFull * grey) >> 8;
    };
    return {pixel.alpha, mixed(ink.red), mixed(ink.green), mixed(ink.blue)};
}

/// The darker the pixel, the more opaque the ink.
Pixel Stencilled(const Pixel& pixel, const Pixel& ink)
{
    const uint8 darkness = kFull - GreyOf(pixel);
    return darkness == 0 ? kTransparent : Pixel{darkness, ink.red, ink.green, ink.blue};
}

LXRect VisibleBoundsOf(const ColorizedPixelBuffer& buffer)
{
    // No value means that no visible pixel has been met yet. A single one at (3, 4) gives a
    // rectangle with both corners at (3, 4).
    std::optional<LXRect> bounds;
    for (int32 y = 0; y < buffer.height; ++y) {
        for (int32 x = 0; x < buffer.width; ++x) {
            if (buffer.memory[y * buffer.width + x].alpha == 0)
                continue;
            const LXPoint place(x, y);
            if (bounds)
                bounds->Include(place);
            else
                bounds.emplace(place, place);
        }
    }
    return bounds.value_or(kEmptyRect);
}

} // namespace

ImageRecord ColorizedPixelBuffer::AsImage() const
{
    return {.right = width,
            .bottom = height,
            .pixels = reinterpret_cast<uint8*>(memory.get()),
            .rowBytes = width * int32{sizeof(Pixel)}};
}

ColorizedIcon::ColorizedIcon(const LXRsrcID& resource)
    : fPicture(PNGIcon::CreateIcon(resource, /*themed=*/false))
{
}

ColorizedIcon::~ColorizedIcon() = default;

ErrorCode ColorizedIcon::Draw(IGraphicsPort* port, const LXPoint& position, const R8Vector<LXReal>& color)
{
    const auto scale = static_cast<float>(Peek<IPortExtension>(port)->GetResolutionScale());
    ColorizedPixelBuffer& buffer = scale == 1 ? fBase : fScaled;
    // At scale 1 both calls mean fBase, and the second finds it ready.
    if (UpdateColorizedCache(fBase, 1, color) != kSuccess ||
        UpdateColorizedCache(buffer, scale, color) != kSuccess)
        return kFailure;

    // At scale 2 the buffer has twice the pixels each way, so it is shrunk by half. With the
    // visible part at (3, 4) and a position of (10, 20), the shift is (7, 16).
    LXMatrix matrix = LXMatrix::Scaling(1.0 / scale, 1.0 / scale);
    matrix.Translate(position - GetNonTransparentBounds(color).LeftTop());
    const SavedPortState saved{port};
    port->DrawImage(buffer.AsImage(), matrix);
    return kSuccess;
}

LXRect ColorizedIcon::GetNonTransparentBounds(const R8Vector<LXReal>& color)
{
    // Once found, the bounds are answered whatever the colour. A failed rendering is not
    // remembered, so the next call tries again.
    if (!fVisibleBounds && UpdateColorizedCache(fBase, 1, color) == kSuccess)
        fVisibleBounds = VisibleBoundsOf(fBase);
    return fVisibleBounds.value_or(kEmptyRect);
}

ErrorCode ColorizedIcon::UpdateColorizedCache(ColorizedPixelBuffer& buffer, float scale,
                                              const R8Vector<LXReal>& color)
{
    if (color.size() < kRGBComponentCount)
        return kFailure;
    if (buffer.scale == scale && std::ranges::equal(buffer.color, color, RealsEqual))
        return kSuccess;

    fVisibleBounds.reset();
    buffer.scale = scale;
    if (const ErrorCode error = RenderIconToPixelBuffer(buffer); error != kSuccess) {
        ClearPixelBuffer(buffer);
        return error;
    }
    ColorizePixels(buffer, color);
    return kSuccess;
}

ErrorCode ColorizedIcon::RenderIconToPixelBuffer(ColorizedPixelBuffer& buffer)
{
    // A picture that was missing has no size to render at until it has been found.
    if (!fPicture->IsLoaded())
        fPicture->LoadIconW(GetRsrcPluginID(), GetRsrcID(), /*themed=*/false);
    if (!FitPixelBufferToPicture(buffer))
        return kFailure;
    // Stencilled takes opacity from darkness, so its ground must be white: left at zero, the empty
    // parts would count as black and come out as solid ink. When the picture keeps its own alpha,
    // the ground has to be transparent instead.
    std::ranges::fill(buffer.Pixels(), fKeepsImageAlpha ? kTransparent : kOpaqueWhite);

    const auto imagePort = CreateObject<IImagePort>(kImagePortBoss);
    const InterfacePtr<IViewPort> viewPort{imagePort};
    if (!viewPort)
        return kFailure;
    imagePort->SetImage(buffer.AsImage());

    ViewGraphicsContext context{viewPort, LXMatrix::Translation(-GetBounds().LeftTop()), /*view=*/nullptr,
                                /*clip=*/nullptr};
    if (buffer.scale != 1)
        context.GetPortExtension()->SetResolutionScale(buffer.scale);

    GraphicsDataPtr graphics{&context};
    const SavedPortState saved{graphics->GetPort()};
    return fPicture->DrawIcon(graphics->GetPort());
}

bool ColorizedIcon::FitPixelBufferToPicture(ColorizedPixelBuffer& buffer) const
{
    constexpr int32 kLongestSide = std::numeric_limits<int16>::max();
    constexpr int32 kMostPixels = std::numeric_limits<int32>::max() / sizeof(Pixel);

    const int32 width = Saturate(static_cast<float>(GetBounds().Width()) * buffer.scale);
    const int32 height = Saturate(static_cast<float>(GetBounds().Height()) * buffer.scale);
    // The sides are tested first, so the product can't overflow: 32767 * 32767 is 1073676289. The
    // last test keeps the size in bytes within an int32.
    if (std::min(width, height) <= 0 || std::max(width, height) > kLongestSide || width * height > kMostPixels)
        return false;

    // Memory is kept for an equal number of pixels, so 20 by 30 can follow 30 by 20. A failed
    // allocation leaves null, which the return value reports.
    if (std::ssize(buffer.Pixels()) != width * height)
        buffer.memory.reset(new (std::nothrow) Pixel[width * height]);
    buffer.width = static_cast<int16>(width);
    buffer.height = static_cast<int16>(height);
    return buffer.memory != nullptr;
}

void ColorizedIcon::ColorizePixels(ColorizedPixelBuffer& buffer, const R8Vector<LXReal>& color) const
{
    const auto byteOf = [](LXReal component) { return Saturate<uint8>(component * kFull); };
    const Pixel ink{kFull, byteOf(color[0]), byteOf(color[1]), byteOf(color[2])};
    for (Pixel& pixel : buffer.Pixels())
        pixel = fKeepsImageAlpha ? Tinted(pixel, ink) : Stencilled(pixel, ink);
    // Set last, because a filled colour marks the buffer as ready; ClearPixelBuffer empties it, so
    // that a failed rendering is not taken for a finished one.
    buffer.color = color;
}

void ColorizedIcon::ClearPixelBuffer(ColorizedPixelBuffer& buffer)
{
    buffer = {};
}
