#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Effects.h"
#include "platform/host/Geometry.h"

#include <array>

/// How an item's colours mix with those behind it. The host has sixteen modes.
enum LXBlendingMode : int32 { kNormalBlendMode = 0 };

/// One setting of one transparency effect on one target.
using XPAttributeType = int32;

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
