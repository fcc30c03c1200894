#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/GraphicsContext.h"

/// A graphics context for a view outside a paint, made on the stack: it measures, hit-tests and feeds
/// a sprite, and marks nothing on the screen by itself. The view may be null.
class GIZMOTRAY_EXPORT NonMarkingRVXGraphicsContext : public IGraphicsContext {
public:
    explicit NonMarkingRVXGraphicsContext(IControlView* view);

    IViewPort* GetViewPort() const override { return fContext.GetViewPort(); }
    IGraphicsPort* GetPort() const override { return fContext.GetPort(); }
    IPortExtension* GetPortExtension() const override { return fContext.GetPortExtension(); }
    IControlView* GetView() const override { return fContext.GetView(); }
    LXMatrix GetTransform() const override { return fContext.GetTransform(); }
    LXMatrix GetInverseTransform() const override { return fContext.GetInverseTransform(); }
    HRGN GetClipRegion() const override { return fContext.GetClipRegion(); }
    LXReal GetResolutionScale() const override { return fContext.GetResolutionScale(); }
    HDC GetDeviceContext() const override { return fContext.GetDeviceContext(); }
    ~NonMarkingRVXGraphicsContext() override;

private:
    InterfacePtr<IMeasuringPortProvider> fProvider;
    InterfacePtr<ILXUnknown> fMeasuringObject;
    InterfacePtr<IViewPort> fViewPort;
    RVXGraphicsContextWith<KSRVXAcquireCoordSys, KSRVXAcquireClip> fContext;
};
