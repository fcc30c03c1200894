#pragma once

#include "platform/host/Unknown.h"

/// The transparency effects of the selection.
class IXPAttributeSuite : public ILXUnknown {
public:
    /// What of an item an effect applies to. The host has more than these.
    enum AttributeTarget : int32 { kTargetAll = 0, kTargetObject = 1 };
};
