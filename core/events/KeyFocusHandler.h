#pragma once

#include "core/plugin/Export.h"
#include "platform/host/KeyFocus.h"

/// Moves key focus among the widgets of its boss's panel. Put it on a window or a panel.
///
/// Tab order is the order of the widget tree, a panel before its own children. Tab stops at a visible,
/// enabled widget whose handler wants it, unless the widget only stands for another, as a label does.
/// The widgets own their handlers: none that is passed or answered here is counted.
class GIZMOTRAY_EXPORT KeyFocusHandler : public CLXUnknown<IKeyFocusHandler> {
public:
    enum ESearch : int32 { kFirstTarget = 0, kNextTarget = 1, kPreviousTarget = 2 };

    using CLXUnknown::CLXUnknown;

    /// The first edit box or marked panel in tab order; without one, the first stop.
    IEventHandler* GetFirstTargetEventHandler() override;
    /// Wraps around at both ends. Null when the current target is no longer a stop.
    IEventHandler* GetNextTargetEventHandler(bool16 forward) override;
    IEventHandler* GetCurrentTargetEventHandler() override { return fCurrentTarget; }
    /// A handler that cannot take key focus counts as null.
    bool16 SetCurrentTargetEventHandler(IEventHandler* handler, bool16 askHolder) override;
    void SetTargetEventHandler(IEventHandler* handler) override { fCurrentTarget = handler; }
    virtual ~KeyFocusHandler() = default;

    /// Answers a click on a label or icon: focuses or clicks the widget that the view's
    /// IAssociatedWidgetAttributes name, and with Option held also performs their action.
    /// The event may be null. Answers whether the click was handled.
    static bool16 HandleAssociatedWidget(IControlView* view, IEvent* event);

protected:
    virtual IEventHandler* FindNextTargetEventHandler(ESearch search);

    /// Walks the widgets inside the node until it has the answer. Along the way it keeps the first stop
    /// met, the stop before the present one, and whether it has passed the current target.
    virtual IEventHandler* FindNextTargetEventHandlerGuts(ILXUnknown* node, ESearch& search,
                                                          IEventHandler*& first, IEventHandler*& previous,
                                                          IEventHandler*& current, bool16& found);

private:
    bool16 GiveUpKeyFocus(IKeyFocusManager* manager, bool16 askHolder);

    IEventHandler* fCurrentTarget = nullptr;
};

/// The key-focus handler of the handler's own boss, or else of the nearest widget around it; may be null.
GIZMOTRAY_EXPORT InterfacePtr<IKeyFocusHandler> QueryKeyFocusHandler(IEventHandler* handler);

/// Makes the handler the current target of the key-focus handler that serves it.
/// False when there is none, or when the holder of key focus refuses.
GIZMOTRAY_EXPORT bool16 MakeKeyFocusTarget(IEventHandler* handler);

/// Makes the widget's own handler the target in the same way, unless it holds key focus already.
GIZMOTRAY_EXPORT void GiveKeyFocusTo(const ILXUnknown* widget);

/// Leaves the application without key focus, if this handler has it and is willing to give it up.
GIZMOTRAY_EXPORT void ClearKeyFocusIfHeldBy(const IEventHandler* handler);
