#pragma once

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/Session.h"

/// The pixels of an offscreen. It is not counted.
class IPortObject {
public:
    /// What a copy is for. Each mode replaces the target's pixels.
    enum TransferMode : int32 { kPlainCopy = 0, kFrameCopy = 0xE, kScrollCopy = 0xF };

    /// The rectangles and the clip, which may be null, are in device coordinates. The label, which may be null
    /// too, names the caller in diagnostics.
    virtual void CopyTo(IPortObject* target, const RECT& from, const RECT& to, const LXMatrix& matrix,
                        HRGN clip, TransferMode mode, const char* label, int32 options = 0) const = 0;

protected:
    ~IPortObject() = default;
};

/// An offscreen. Its boss is a port.
class IKSOffscreenPortData : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IKSOffscreenPortData");

    /// May be null.
    virtual IPortObject* GetPortObject() = 0;
};

/// On an offscreen's boss.
class IOffscreenPortLink : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x162A};

    /// The port for which the offscreen stands in.
    virtual IViewPort* GetRepresentedViewPort() const = 0;
};

/// On a layout view: two offscreens that have the coordinates of its window.
class IViewOffscreenService : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x162B};

    // Each answers null when memory is short.
    virtual InterfacePtr<IKSOffscreenPortData> QueryFirstOffscreen(IGraphicsContext* context) = 0;
    virtual InterfacePtr<IKSOffscreenPortData> QuerySecondOffscreen(IGraphicsContext* context) = 0;

    /// The view whose picture the first offscreen holds, but for what is invalid of it. May be null.
    virtual const IControlView* GetHeldView() const = 0;
    virtual void SetHeldView(IControlView* view) = 0;
};

/// Draws into an offscreen: it is made from the offscreen's port, a transform, the view and a clip region.
using KSOffscreenGraphicsContext = RVXGraphicsContextWith<KSRVXAcquireCoordSys, KSRVXAcquireClip>;

/// The offscreen in which the session keeps text that is being typed.
class ITextOffscreen : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITextOffscreen");

    virtual bool16 IsInUse() const = 0;
    virtual bool16 MustBeKept(int32 options = 0) const = 0;
    virtual void GiveUp(int32 options = 0) = 0;
};

/// May be null.
inline InterfacePtr<ITextOffscreen> QueryTextOffscreen()
{
    return QuerySessionService<ITextOffscreen>();
}
