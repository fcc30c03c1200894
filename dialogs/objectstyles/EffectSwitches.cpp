#include "dialogs/objectstyles/EffectSwitches.h"

#include <iterator>

namespace {

using Value = XPAttributeValue;

// The host numbers ten effects, 0 to 9, on each of four targets, 1 to 4. An effect's switch is found by the
// class ID of its first category, and is written as one attribute of the effect on that target.
constexpr int32 kFirstTarget = 1;
constexpr int32 kLastTarget = 4;
constexpr int32 kEffectCount = 10;

// The categories come in four runs of class IDs; the IDs between the runs belong to no effect.
/// Effects 0 to 2 of the first target.
constexpr uint32 kFirstTargetEarlyCategories = 0x1B937;
/// Effects 3 to 7 of the first target.
constexpr uint32 kFirstTargetLaterCategories = 0x1B943;
constexpr int32 kFirstLaterEffect = 3;
/// Effects 0 to 7 of the other targets, a target after the other.
constexpr uint32 kOtherTargetsCategories = 0x1B948;
constexpr int32 kEffectsInTargetRuns = 8;
/// Effects 8 and 9 of all four targets, an effect after the other.
constexpr uint32 kLastEffectsCategories = 0x1B965;

// An attribute type is the target's ten thousands plus the effect's hundreds plus 1; effect 0 ends in 2. The
// first three effects of the first target keep the older types of their own.
constexpr XPAttributeType kAttributesPerTarget = 10000;
constexpr XPAttributeType kAttributesPerEffect = 100;
constexpr XPAttributeType kFirstTargetEarlySwitches[] = {1, 4, 11};

/// Effects 1 and 2 are switched by a mode and by a shape; the others by a boolean.
constexpr int32 kModeEffect = 1;
constexpr int32 kShapeEffect = 2;
constexpr int32 kModeWhenOn = 1;
constexpr int32 kShapeWhenOn = 3;

constexpr uint32 CategoryOf(int32 target, int32 effect)
{
    const auto targetIndex = static_cast<uint32>(target - kFirstTarget);
    if (effect >= kEffectsInTargetRuns) {
        const auto targetCount = static_cast<uint32>(kLastTarget - kFirstTarget + 1);
        return kLastEffectsCategories + targetCount * static_cast<uint32>(effect - kEffectsInTargetRuns) +
               targetIndex;
    }
    if (target != kFirstTarget)
        return kOtherTargetsCategories + kEffectsInTargetRuns * (targetIndex - 1) + static_cast<uint32>(effect);
    if (effect < kFirstLaterEffect)
        return kFirstTargetEarlyCategories + static_cast<uint32>(effect);
    return kFirstTargetLaterCategories + static_cast<uint32>(effect - kFirstLaterEffect);
}

constexpr XPAttributeType SwitchOf(int32 target, int32 effect)
{
    if (target == kFirstTarget && effect < std::ssize(kFirstTargetEarlySwitches))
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
        for (int32 target = kFirstTarget; target <= kLastTarget; ++target) {
            if (ClassID{CategoryOf(target, effect)} == category)
                return EffectSwitch{SwitchOf(target, effect), ValueOf(effect, on)};
        }
    }
    return std::nullopt;
}
