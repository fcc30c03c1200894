#pragma once

#include "platform/graphics/Port.h"

#include <optional>

class IControlView;

/// A port made ready for drawing one view. It is not counted, and nothing that it answers is.
class IGraphicsContext {
public:
    virtual IViewPort* GetViewPort() const = 0;
    virtual IGraphicsPort* GetPort() const = 0;
    virtual IPortExtension* GetPortExtension() const = 0;
    /// May be null.
    virtual IControlView* GetView() const = 0;
    /// From the view's content (for a layout, the pasteboard) to device coordinates, as it is now.
    virtual LXMatrix GetTransform() const = 0;
    /// The identity when the transform has no inverse.
    virtual LXMatrix GetInverseTransform() const = 0;
    /// Null when the context was given none.
    virtual HRGN GetClipRegion() const = 0;
    virtual LXReal GetResolutionScale() const = 0;
    virtual HDC GetDeviceContext() const = 0;
    virtual ~IGraphicsContext() = default;
};

/// Saves the port's state when it is made and restores it when it ends. The region stays the caller's.
class RVXGraphicsContext : public IGraphicsContext {
public:
    RVXGraphicsContext(IViewPort* viewPort, IControlView* view, HRGN clip);
    /// With a transform of its own in place of the view's.
    RVXGraphicsContext(IViewPort* viewPort, const LXMatrix& transform, IControlView* view, HRGN clip);
    RVXGraphicsContext(const RVXGraphicsContext&) = delete;
    RVXGraphicsContext& operator=(const RVXGraphicsContext&) = delete;

    IViewPort* GetViewPort() const override { return fViewPort; }
    IGraphicsPort* GetPort() const override { return fPort; }
    IPortExtension* GetPortExtension() const override { return fExtension; }
    IControlView* GetView() const override { return fView; }
    LXMatrix GetTransform() const override;
    LXMatrix GetInverseTransform() const override;
    HRGN GetClipRegion() const override { return fClip; }
    LXReal GetResolutionScale() const override;
    HDC GetDeviceContext() const override;
    ~RVXGraphicsContext() override;

private:
    InterfacePtr<IViewPort> fViewPort;
    InterfacePtr<IGraphicsPort> fPort;
    InterfacePtr<IPortExtension> fExtension;
    IControlView* fView;
    HRGN fClip;
    std::optional<LXMatrix> fOwnTransform;
};

/// Makes the context's transform the port's.
struct KSRVXAcquireCoordSys {
    static void Acquire(const IGraphicsContext& context);
};

/// Clips the port to the context's region and to what shows of its view.
struct KSRVXAcquireClip {
    static void Acquire(const IGraphicsContext& context);
};

/// The context with which a view draws, built on the stack.
template <class CoordinatePolicy = KSRVXAcquireCoordSys, class ClipPolicy = KSRVXAcquireClip>
class RVXGraphicsContextWith : public RVXGraphicsContext {
public:
    RVXGraphicsContextWith(IViewPort* viewPort, IControlView* view, HRGN clip)
        : RVXGraphicsContext(viewPort, view, clip)
    {
        Acquire();
    }

    RVXGraphicsContextWith(IViewPort* viewPort, const LXMatrix& transform, IControlView* view, HRGN clip)
        : RVXGraphicsContext(viewPort, transform, view, clip)
    {
        Acquire();
    }

private:
    void Acquire() const
    {
        if (!GetPort())
            return;
        CoordinatePolicy::Acquire(*this);
        ClipPolicy::Acquire(*this);
    }
};

using ViewGraphicsContext = RVXGraphicsContextWith<KSRVXAcquireCoordSys, KSRVXAcquireClip>;
