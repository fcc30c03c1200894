#include "core/drawing/PNGIcon.h"

#include "platform/host/Stream.h"
#include "platform/toolkit/Inkrig.h"

namespace {

/// What is added to a resource ID for the variant of a scale; 0 for a scale that has none.
RsrcID VariantOffset(float scale)
{
    if (scale == 2)
        return 6000;
    return scale == 1.5f ? 12000 : 0;
}

LXReal ResolutionScaleOf(const ILXUnknown* port)
{
    const InterfacePtr<IPortExtension> extension{port};
    return extension ? extension->GetResolutionScale() : 1;
}

/// Where something of that length starts when it is centred between two edges, in whole units.
LXReal CenteredStart(int64 nearEdge, int64 farEdge, int32 length)
{
    return static_cast<LXReal>(nearEdge + (farEdge - nearEdge) / 2 - length / 2);
}

} // namespace

std::unique_ptr<PNGIcon> PNGIcon::CreateIcon(const LXRsrcID& resource, bool themed)
{
    auto icon = std::make_unique<PNGIcon>();
    icon->LoadIconW(resource.plugIn, resource.id, themed);
    return icon;
}

void PNGIcon::LoadIconW(PluginID plugIn, RsrcID id, bool themed)
{
    LoadIconW(plugIn, id, themed, /*scale=*/1);
}

RECT PNGIcon::GetBounds() const
{
    return {0, 0, Saturate(fPicture.GetWidth() / fLoadedScale), Saturate(fPicture.GetHeight() / fLoadedScale)};
}

ErrorCode PNGIcon::DrawIcon(IGraphicsPort* port)
{
    const auto scale = static_cast<float>(ResolutionScaleOf(port));
    ReloadIfStale(scale, scale != fRequestedScale);
    if (!IsLoaded())
        return kFailure;

    fPicture.Draw(port, PixelsToUnits());
    return kSuccess;
}

void PNGIcon::Draw(IViewPort* viewPort, const RECT& rect, bool disabled)
{
    const InterfacePtr<IGraphicsPort> port{viewPort};
    const LXReal scale = ResolutionScaleOf(viewPort);
    ReloadIfStale(static_cast<float>(scale), !RealsEqual(scale, fRequestedScale));
    if (!port || !IsLoaded())
        return;

    const SavedPortState saved{port};
    if (InterfacePtr<IPortExtension> extension{port})
        extension->SetTransform(LXMatrix{});
    const RECT bounds = GetBounds();
    port->Translate({CenteredStart(rect.left, rect.right, bounds.right),
                     CenteredStart(rect.top, rect.bottom, bounds.bottom)});
    if (disabled)
        fPicture.DrawDisabled(port, PixelsToUnits());
    else
        fPicture.Draw(port, PixelsToUnits());
}

void PNGIcon::ReadWrite(ILXStream* stream, ImplementationID)
{
    bool16 themed = fIsThemed;
    stream->XferID(fPlugIn);
    stream->XferUInt32(fRsrcID);
    stream->XferBool(themed);
    if (stream->IsReading())
        LoadIconW(fPlugIn, fRsrcID, themed);
}

void PNGIcon::LoadIconW(PluginID plugIn, RsrcID id, bool themed, float scale)
{
    fPlugIn = plugIn;
    fRsrcID = id;
    fIsThemed = themed;
    fIsBright = !themed || ks_utils::IsUIInterfaceBright();
    fRequestedScale = scale;

    const RsrcID offset = VariantOffset(scale);
    const bool hasVariant = offset != 0 && LoadVariant(id + offset);
    fLoadedScale = hasVariant ? scale : 1;
    if (!hasVariant)
        LoadVariant(id);
}

bool PNGIcon::LoadVariant(RsrcID id)
{
    fPicture.SetRsrc(fPlugIn, id, /*anyTheme=*/false, /*dark=*/!fIsBright);
    if (!IsLoaded())
        fPicture.SetRsrc(fPlugIn, id, /*anyTheme=*/true, /*dark=*/!fIsBright);
    return IsLoaded();
}

void PNGIcon::ReloadIfStale(float scale, bool scaleDiffers)
{
    const bool themeDiffers = fIsThemed && fIsBright != ks_utils::IsUIInterfaceBright();
    if (!IsLoaded() || themeDiffers || scaleDiffers)
        LoadIconW(fPlugIn, fRsrcID, fIsThemed, scale);
}

LXMatrix PNGIcon::PixelsToUnits() const
{
    return LXMatrix::Scaling(1.0 / fLoadedScale, 1.0 / fLoadedScale);
}
