#include "dialogs/objectstyles/EffectSwitches.h"

#include <iterator>

namespace {

using Value = XPAttributeValue;

// An effect's switch is found by the class ID of its first category (EffectCategoryOf), and is written as one
// attribute of the effect on that target. An attribute type is the target's ten thousands plus the effect's
// hundreds plus 1; effect 0 ends in 2. The first three effects of the first target keep the older types of
// their own.
constexpr XPAttributeType kAttributesPerTarget = 10000;
constexpr XPAttributeType kAttributesPerEffect = 100;
constexpr XPAttributeType kFirstTargetEarlySwitches[] = {1, 4, 11};

/// Effects 1 and 2 are switched by a mode and by a shape; the others by a boolean.
constexpr int32 kModeEffect = 1;
constexpr int32 kShapeEffect = 2;
constexpr int32 kModeWhenOn = 1;
constexpr int32 kShapeWhenOn = 3;

constexpr XPAttributeType SwitchOf(int32 target, int32 effect)
{
    if (target == kFirstEffectTarget && effect < std::ssize(kFirstTargetEarlySwitches))
        return kFirstTargetEarlySwitches[effect];
    return target * kAttributesPerTarget + effect * kAttributesPerEffect + (effect == 0 ? 2 : 1);
}

Value ValueOf(int32 effect, bool on)
{
    switch (effect) {
    case kModeEffect: return {.kind = Value::kMode, .integer = on ? kModeWhenOn : 0};
    case kShapeEffect: return {.kind = Value::kShape, .integer = on ? kShapeWhenOn : 0};
    default: return {.kind = Value::kBoolean, .boolean = on};
    }
}

} // namespace

std::optional<EffectSwitch> FindEffectSwitch(ClassID category, bool on)
{
    for (int32 effect = 0; effect < kEffectCount; ++effect) {
        for (int32 target = kFirstEffectTarget; target <= kLastEffectTarget; ++target) {
            if (EffectCategoryOf(target, effect) == category)
                return EffectSwitch{SwitchOf(target, effect), ValueOf(effect, on)};
        }
    }
    return std::nullopt;
}
