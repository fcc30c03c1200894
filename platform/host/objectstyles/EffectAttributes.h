#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Effects.h"
#include "platform/host/Geometry.h"

#include <array>

/// How an item's colours mix with those behind it. The host has sixteen modes.
enum LXBlendingMode : int32 { kNormalBlendMode = 0 };

/// One setting of one transparency effect on one target.
using XPAttributeType = int32;

/// The host numbers ten effects, 0 to 9, on each of the four targets, 1 to 4.
inline constexpr int32 kFirstEffectTarget = 1;
inline constexpr int32 kLastEffectTarget = 4;
inline constexpr int32 kEffectCount = 10;

/// The class ID of the first category of an effect on a target, by which the effect's panel is known.
constexpr ClassID EffectCategoryOf(int32 target, int32 effect)
{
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

    const auto targetIndex = static_cast<uint32>(target - kFirstEffectTarget);
    if (effect >= kEffectsInTargetRuns) {
        const auto targetCount = static_cast<uint32>(kLastEffectTarget - kFirstEffectTarget + 1);
        return ClassID{kLastEffectsCategories +
                       targetCount * static_cast<uint32>(effect - kEffectsInTargetRuns) + targetIndex};
    }
    if (target != kFirstEffectTarget)
        return ClassID{kOtherTargetsCategories + kEffectsInTargetRuns * (targetIndex - 1) +
                       static_cast<uint32>(effect)};
    if (effect < kFirstLaterEffect)
        return ClassID{kFirstTargetEarlyCategories + static_cast<uint32>(effect)};
    return ClassID{kFirstTargetLaterCategories + static_cast<uint32>(effect - kFirstLaterEffect)};
}

/// The value of a transparency attribute. Its kind says which field counts.
struct XPAttributeValue {
    enum Kind : int32 { kNone = -1, kSwatch = 0, kBoolean = 1, kMode = 4, kShape = 5 };

    Kind kind = kNone;
    int32 integer = 0;
    LXReal real = 0;
    UID uid{};
    bool16 boolean = false;
    InterfacePtr<ILXUnknown> object{};
    std::array<uint8, 16> furtherData{};
};

/// On the boss of a transparency attribute.
using IAttributeValueSource = IValueHolder<XPAttributeValue, 0x6E1D>;

class IXPUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10818};

    /// The targets that the user can give effects.
    virtual int32 GetNumTargets() const = 0;
    virtual IXPAttributeSuite::AttributeTarget GetNthTarget(int32 index) const = 0;

    virtual XPAttributeType GetAttributeType(ClassID attributeClass) const = 0;
    /// Of no kind without an attribute.
    virtual XPAttributeValue GetAttributeValue(XPAttributeType type,
                                               const IAttributeValueSource* attribute) const = 0;
    virtual InterfacePtr<ILXUnknown> CreateAttribute(XPAttributeType type, const XPAttributeValue& value) = 0;
};
