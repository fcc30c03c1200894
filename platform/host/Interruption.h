#pragma once

#include "platform/host/Unknown.h"

class IControlView;

/// Decides whether the input that is waiting is worth breaking off a redraw.
class IInterruptContext : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IInterruptContext");

    enum Cause : int32 { kControlKey = 1, kOtherKey = 2, kMouseButton = 3 };

    virtual bool16 ShouldInterrupt(Cause cause) = 0;
};

/// A counted object outside any boss. It starts without a reference, and ends with its last.
class grRefCountedObj {
public:
    grRefCountedObj() = default;
    grRefCountedObj(const grRefCountedObj&) {}
    grRefCountedObj& operator=(const grRefCountedObj&) { return *this; }
    virtual ~grRefCountedObj() = default;

    virtual void AddRef() const;
    virtual void Release() const;

private:
    mutable int32 fCount = 0;
};

/// A long redraw asks it, now and then, whether to stop.
class DrawInterrupter : public grRefCountedObj {
public:
    virtual bool16 CheckForInterrupt(IControlView* view) = 0;
    /// Has the view drawn again later, after its redraw was broken off.
    virtual void DoInterruptInvals(IControlView* view);
    /// In milliseconds.
    virtual uint32 GetCheckInterval() const { return fCheckInterval; }
    virtual void SetCheckInterval(uint32 interval) { fCheckInterval = interval; }
    /// That of the session, which may have none.
    virtual InterfacePtr<IInterruptContext> QueryInterruptContext() const;

private:
    uint32 fCheckInterval = 100;
};

/// What a long task tells of its progress, and asks whether the user has cancelled it.
class CProgressBar {
public:
    virtual ~CProgressBar() = default;
    virtual bool16 WasCancelled(uint8 setGlobalError) = 0;
    virtual void Abort() = 0;
    virtual bool16 WasRegisterSuccessful() = 0;
    virtual void SetPosition(int32 position) = 0;
    virtual void DisableChildProgressBars(bool16 disable) = 0;
};
