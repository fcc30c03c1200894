/*
 * Finds a PNG resource, decodes it into pixels and draws those through a Port; AddPNG goes the
 * other way and encodes a picture as a resource. SetRsrc comes first: without a picture the size
 * is 0 by 0 and the draw calls do nothing. Cairo reads and writes the file through callbacks on
 * memory.
 */
#include "platform/graphics/PNGArt.h"

#include "standin/graphics/Images.h"
#include "standin/graphics/Port.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"

#include <cairo.h>

using namespace standin;

struct DecodedPNG {
    Pixels pixels;
};

namespace {

cairo_status_t ReadFrom(void* source, unsigned char* bytes, unsigned int count)
{
    auto* stream = static_cast<MemoryStream*>(source);
    stream->XferBytes(bytes, count);
    // Cairo learns of a file that ends too early only from this status.
    return stream->HasFailed() ? CAIRO_STATUS_READ_ERROR : CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendTo(void* target, const unsigned char* bytes, unsigned int count)
{
    std::copy_n(bytes, count, std::back_inserter(*static_cast<Bytes*>(target)));
    return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const DecodedPNG> Decode(const Bytes& file)
{
    MemoryStream stream{file};
    // Cairo returns a surface even when reading fails, and tells of the failure in its status. So
    // there is something to destroy in either case.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> read{
        cairo_image_surface_create_from_png_stream(ReadFrom, &stream), cairo_surface_destroy};
    if (cairo_surface_status(read.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;

    // Whatever the file's format, the picture gets that of all others.
    const Pixels pixels{cairo_image_surface_get_width(read.get()), cairo_image_surface_get_height(read.get())};
    cairo_t* cairo = cairo_create(pixels.Surface());
    cairo_set_source_surface(cairo, read.get(), 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return std::make_shared<DecodedPNG>(DecodedPNG{pixels});
}

} // namespace

void PNGArt::SetRsrc(PluginID plugIn, RsrcID id, bool anyTheme, bool dark)
{
    const auto find = [&](bool forDark) {
        return The<Resources>().Find({LXLocaleId{}, plugIn, forDark ? kDarkPNGRsrcType : kPNGRsrcType, id});
    };
    const Bytes* file = find(dark);
    // The other theme's picture steps in when the wanted one is missing, but not when it is there
    // and cannot be decoded.
    if (!file && anyTheme)
        file = find(!dark);
    // Also drops the picture of an earlier call when this one finds nothing.
    fImage = file ? Decode(*file) : nullptr;
}

int32 PNGArt::GetWidth() const
{
    return fImage ? fImage->pixels.Width() : 0;
}

int32 PNGArt::GetHeight() const
{
    return fImage ? fImage->pixels.Height() : 0;
}

void PNGArt::Draw(IGraphicsPort* port, const LXMatrix& matrix, uint32) const
{
    if (fImage)
        As<Port>(port)->DrawPixels(fImage->pixels, matrix);
}

void PNGArt::DrawDisabled(IGraphicsPort* port, const LXMatrix& matrix, uint32) const
{
    constexpr LXReal kFaint = 0.4;
    // At this opacity, an opaque pixel lets 60 percent of the background through.
    if (fImage)
        As<Port>(port)->DrawPixels(fImage->pixels, matrix, kFaint);
}

void standin::AddPNG(PluginID plugIn, RsrcID id, const Pixels& picture, RsrcType type)
{
    Bytes file;
    cairo_surface_write_to_png_stream(picture.Surface(), AppendTo, &file);
    The<Resources>().Add(plugIn, type, id, std::move(file));
}
