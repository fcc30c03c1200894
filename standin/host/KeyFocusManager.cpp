/*
 * Moves key focus between event handlers, telling the old holder before and after it lets go, and
 * then the new one before and after it gets it. The manager sits on the application boss, where
 * the free functions look it up. Handlers may ask for focus from within these calls, so a request
 * can run nested inside another.
 */
#include "standin/host/KeyFocusManager.h"

#include "platform/host/Window.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Bosses.h"
#include "standin/host/Session.h"

namespace standin {

namespace {

class KeyFocusManager : public CLXUnknown<IKeyFocusManager> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 RequestKeyFocus(IEventHandler* handler, bool16 askHolder) override
    {
        if (handler == fHolder.Get())
            return true;

        const auto next = Hold(handler);
        if (askHolder && !CanGiveUpKeyFocus())
            return false;

        // A holder may pass key focus on as it gives it up; whoever it picked must give it up in turn.
        while (fHolder.Get() && fHolder.Get() != next)
            TakeFromHolder();
        // If the old holder already passed focus to next, next is not told twice. Example: A
        // holds, B is requested, and A asks for C while leaving. C gets focus in the nested call,
        // the loop takes it away again, and B gets it here.
        if (next && !fHolder.Get())
            GiveTo(next);
        return true;
    }

    bool16 ClearKeyFocus(bool16 askHolder) override { return RequestKeyFocus(nullptr, askHolder); }
    IEventHandler* GetKeyFocusHandler() const override { return fHolder.Get(); }

    bool16 CanGiveUpKeyFocus() override
    {
        const auto holder = Hold(fHolder.Get());
        return !holder || holder == fLeaving || holder->WillingToGiveUpKeyFocus();
    }

    bool16 ClearKeyFocusIn(IWindow* window, bool16 askHolder) override
    {
        // Focus outside the window counts as success, and its holder is neither asked nor told.
        return QueryOwnOrEnclosing<IWindow>(fHolder.Get()) != window || ClearKeyFocus(askHolder);
    }

    void RememberPaletteFocus(IEventHandler* handler) override { fInPalette = handler; }
    IEventHandler* GetRememberedPaletteFocus() const { return fInPalette.Get(); }

private:
    void TakeFromHolder()
    {
        const auto holder = Hold(fHolder.Get());
        if (holder == fLeaving) {
            fHolder = nullptr;
            return;
        }

        // Saved and put back, because a nested call may have another holder leave in the meantime.
        IEventHandler* const outerLeaving = std::exchange(fLeaving, holder);
        holder->PreGiveUpKeyFocus();
        // During the call above the holder may have passed focus on, and the new holder must stay.
        if (fHolder.Get() == holder)
            fHolder = nullptr;
        holder->PostGiveUpKeyFocus();
        fLeaving = outerLeaving;
    }

    void GiveTo(IEventHandler* handler)
    {
        handler->PreGetKeyFocus();
        fHolder = handler;
        if (const auto focusHandler = QueryOwnOrEnclosing<IKeyFocusHandler>(handler))
            focusHandler->SetTargetEventHandler(handler);
        handler->PostGetKeyFocus();
    }

    WeakPtr<IEventHandler> fHolder;
    WeakPtr<IEventHandler> fInPalette;
    /// The handler that is being told to give key focus up, and is not to be told again meanwhile.
    IEventHandler* fLeaving = nullptr;
};

} // namespace

void InstallKeyFocusManager()
{
    DefineBoss(kApplicationBoss).With<KeyFocusManager>();
}

IEventHandler* KeyFocusHolder()
{
    const InterfacePtr<IKeyFocusManager> manager{Application()};
    return manager ? manager->GetKeyFocusHandler() : nullptr;
}

IEventHandler* RememberedPaletteFocus()
{
    return As<KeyFocusManager>(Application())->GetRememberedPaletteFocus();
}

bool HasKeyFocus(const ILXUnknown* widget)
{
    // Without the first test, no holder and a widget without a handler would compare equal as
    // nulls.
    return KeyFocusHolder() && KeyFocusHolder() == Peek<IEventHandler>(widget);
}

bool RequestKeyFocusFor(const ILXUnknown* widget)
{
    const InterfacePtr<IKeyFocusManager> manager{Application()};
    const InterfacePtr<IEventHandler> handler{widget};
    // A null handler stops here, since the manager would take it as a request to clear focus.
    return manager && handler && manager->RequestKeyFocus(handler, /*askHolder=*/true);
}

} // namespace standin
