#pragma once

#include "core/plugin/Export.h"
#include "platform/host/ActionComponent.h"

/// The base of a plug-in's action component. A subclass supplies DoAction, and UpdateActionStates too if
/// any of its actions is not always available.
class GIZMOTRAY_EXPORT CActionComponent : public CLXUnknown<IActionComponent> {
public:
    using CLXUnknown::CLXUnknown;

    /// Leaves every state as it is.
    void UpdateActionStates(IActiveContext*, IActionStateList*, POINT, ILXUnknown*) override {}

    virtual ~CActionComponent();
};
