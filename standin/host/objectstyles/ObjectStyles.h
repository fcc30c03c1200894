#pragma once

#include "platform/host/objectstyles/EffectAttributes.h"
#include "platform/host/objectstyles/StyleData.h"

#include <array>
#include <map>

namespace standin {

struct KeyedStringData : CLXUnknown<IKeyedStringData> {
    using CLXUnknown::CLXUnknown;

    void SetEntry(const WideString& format, const R8Vector<WideString>& entry) override
    {
        entries[format] = entry;
    }
    void SetCustomized(bool16 customized) override { isCustomized = customized; }
    void SetExported(bool16 exported) override { isExported = exported; }

    std::map<WideString, R8Vector<WideString>> entries;
    bool isCustomized = true;
    bool isExported = false;
};

/// The names of the targets of effects, in the host's numbering from IXPAttributeSuite::kTargetObject.
inline constexpr std::array<const char*, 4> kEffectTargetNames{"Object", "Stroke", "Fill", "Text"};
static_assert(kEffectTargetNames.size() == kLastEffectTarget - kFirstEffectTarget + 1);

/// The session's object styles. Their style data is edited in place.
struct ObjectStyleSource : CLXUnknown<IObjectStyleSource> {
    using CLXUnknown::CLXUnknown;

    /// A style without categories or attributes.
    ILXUnknown* AddStyle(const LXString& name) { return styles[name] = CreateStyleData(name); }

    InterfacePtr<ILXUnknown> QueryStyleData(const LXString& name) override;
    InterfacePtr<ILXUnknown> CreateStyleData(const LXString& name) override;
    std::unique_ptr<StyleGuard> GuardStyle(const LXString& name) override;

    std::map<LXString, InterfacePtr<ILXUnknown>> styles;
    /// The name for which each guard was made, and how many guards still live.
    std::vector<LXString> guarded;
    int32 livingGuards = 0;
};

ObjectStyleSource& ObjectStyles();

/// The value of a style's transparency attribute; of no kind when it has none.
XPAttributeValue EffectAttributeOf(const ILXUnknown* styleData, XPAttributeType type);

/// Defines the style data, the attributes of effects, and the utilities of their dialog.
void InstallObjectStyles();

} // namespace standin
