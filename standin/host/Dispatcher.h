#pragma once

#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Nodes.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"

namespace standin {

/// Takes an event to the filter nodes, then to the pushed handlers from the top, and then to the widgets.
class Dispatcher : public HostState {
public:
    void Dispatch(const ksaui::ui::UI_PointerEvent& event);
    void Dispatch(const ksaui::ui::UI_KeyboardEvent& event);

    /// Offers an event to the pushed handlers alone. Answers whether it stopped there.
    bool OfferToStack(IEvent* event);
    /// A key goes to the holder of key focus, and a Tab that it leaves moves the focus. A pointer event goes to
    /// the widget that took the press, or else to the one under the pointer and outward until it is handled.
    bool DeliverToWidgets(IEvent* event);

    void Push(IEventHandler* handler, bool exclusive);
    bool Pop(IEventHandler* handler);
    int32 StackDepth() const { return static_cast<int32>(fStack.size()); }
    /// The handler that was pushed last, or null.
    IEventHandler* Top() const { return fStack.empty() ? nullptr : fStack.back().handler.Get(); }

    void CheckAtRest() override;

private:
    struct Pushed {
        InterfacePtr<IEventHandler> handler;
        bool exclusive;
    };

    bool DeliverKey(IEvent* event);
    /// What the host does with a key that nobody took: the active selection's text may delete or move.
    bool HandleTextKey(IEvent* event);
    bool DeliverPointerEvent(IEvent* event);
    void NoteHovered(IControlView* widget);

    std::vector<Pushed> fStack;
    WeakPtr<IEventHandler> fPressed;
    WeakPtr<IControlView> fHovered;
};

/// Calls the handler's operation for the event's type, holding the handler meanwhile.
bool Send(IEventHandler* handler, IEvent* event);

/// A single or multiple click, or the press of another button.
bool IsPress(const IEvent* event);

void InstallDispatcher();

} // namespace standin
