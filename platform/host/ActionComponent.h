#pragma once

#include "platform/host/Actions.h"

/// Performs the actions of one plug-in for the action manager. The widget is the one that asks, or null.
class IActionComponent : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IActionComponent");

    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* states, POINT mouse,
                                    ILXUnknown* widget) = 0;
    virtual void DoAction(IActiveContext* context, ActionID action, POINT mouse, ILXUnknown* widget) = 0;
};
