#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Events.h"

class IWindow;

/// Looks at the user's input without taking any of it.
class IEventWatcher : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IEventWatcher");

    virtual void WatchEvent(IEvent* event) = 0;
    virtual void StartWatching() = 0;
    virtual void StopWatching() = 0;
};

/// While it watches, it is told in idle time of each new place of the pointer. The host doesn't hold it.
class CIdleMouseWatcher : public CLXUnknown<IEventWatcher> {
public:
    using CLXUnknown::CLXUnknown;

    void WatchEvent(IEvent* event) override;
    void StartWatching() override;
    void StopWatching() override;
    /// Answers the milliseconds after which it would like to look again.
    virtual uint32 MouseMoved(POINT globalPoint) = 0;
    /// Told where the pointer is when watching starts.
    virtual void StartingMousePoint(POINT globalPoint) { fLastSeen = globalPoint; }
    virtual ~CIdleMouseWatcher() = default;

private:
    POINT fLastSeen{};
};

// On a watcher's boss: the fields that show the pointer's position.
using IXFieldWidgetID = IValueHolder<WidgetID, 0x688>;
using IYFieldWidgetID = IValueHolder<WidgetID, 0x689>;

class IWindowUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x681};

    /// The frontmost window at the point, or null. With contentOnly, a title bar doesn't count.
    virtual InterfacePtr<IWindow> QueryWindowAt(POINT globalPoint, bool16 contentOnly) const = 0;
};
