#pragma once

#include "platform/host/objectstyles/EffectAttributes.h"

#include <optional>

struct EffectSwitch {
    XPAttributeType type;
    XPAttributeValue value;
};

/// The attribute that turns the effect of a category on or off; none for a category that is no effect's.
std::optional<EffectSwitch> FindEffectSwitch(ClassID category, bool on);
