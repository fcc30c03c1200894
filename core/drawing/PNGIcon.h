#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/PNGArt.h"

/// A picture from a plug-in's PNG resources, for a widget that draws itself. Whenever it is drawn it takes the
/// variant for the port's resolution, if there is one: the resource ID + 6000 at scale 2, + 12000 at scale 1.5.
/// A themed icon also follows the brightness of the user interface.
class GIZMOTRAY_EXPORT PNGIcon {
public:
    static std::unique_ptr<PNGIcon> CreateIcon(const LXRsrcID& resource, bool themed);

    void LoadIconW(PluginID plugIn, RsrcID id, bool themed);
    bool IsLoaded() const { return fPicture.HasImage(); }
    /// At the origin, in units that don't depend on the resolution; empty when nothing is loaded.
    RECT GetBounds() const;
    RsrcID GetRsrcID() const { return fRsrcID; }
    PluginID GetRsrcPluginID() const { return fPlugIn; }

    /// Draws at the origin of the port's current coordinates. Fails when there is no such picture.
    ErrorCode DrawIcon(IGraphicsPort* port);
    /// Draws in the middle of a rectangle, which is in device coordinates.
    void Draw(IViewPort* viewPort, const RECT& rect, bool disabled);

    /// Moves the name of the picture, and after reading loads it.
    void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    void LoadIconW(PluginID plugIn, RsrcID id, bool themed, float scale);
    bool LoadVariant(RsrcID id);
    void ReloadIfStale(float scale, bool scaleDiffers);
    LXMatrix PixelsToUnits() const;

    PluginID fPlugIn;
    RsrcID fRsrcID = 0;
    PNGArt fPicture;
    /// That of the variant that was found.
    float fLoadedScale = 1;
    float fRequestedScale = 1;
    bool fIsThemed = false;
    bool fIsBright = false;
};
