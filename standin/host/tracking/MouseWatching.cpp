#include "standin/host/tracking/MouseWatching.h"

#include "standin/host/EventLoop.h"
#include "standin/host/Session.h"
#include "standin/toolkit/Desktop.h"

using namespace standin;

namespace {

struct Watchers : HostState {
    std::vector<WeakPtr<IEventWatcher>> all;
};

struct WindowUtils : CLXUnknown<IWindowUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IWindow> QueryWindowAt(POINT globalPoint, bool16 contentOnly) const override
    {
        const auto window = QueryOwnOrEnclosing<IWindow>(The<Desktop>().WidgetAt(globalPoint));
        return window && contentOnly && globalPoint.y < window->GetContentBBox().top ? nullptr : window;
    }
};

void ShowPointerToWatchers()
{
    KSEvent event{IEvent::kMouseMove};
    for (const auto& each : std::vector{The<Watchers>().all}) {
        if (const auto watcher = Hold(each.Get()))
            watcher->WatchEvent(&event);
    }
}

} // namespace

void CIdleMouseWatcher::WatchEvent(IEvent* event)
{
    const POINT pointer = event->GetGlobalPoint();
    if (LXPoint{std::exchange(fLastSeen, pointer)} != LXPoint{pointer})
        MouseMoved(pointer);
}

void CIdleMouseWatcher::StartWatching()
{
    The<Watchers>().all.emplace_back(this);
    StartingMousePoint(GetGlobalMouseLocation());
}

void CIdleMouseWatcher::StopWatching()
{
    std::erase_if(The<Watchers>().all, [this](const auto& each) { return each.Get() == this; });
}

void standin::InstallMouseWatching()
{
    DefineBoss(kUtilsBoss).With<WindowUtils>();
    The<EventLoop>().WhenIdle(ShowPointerToWatchers);
}
