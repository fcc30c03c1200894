#pragma once

#include "platform/host/objectstyles/EffectsUI.h"
#include "platform/host/objectstyles/ObjStylesDialog.h"

#include <map>

// The host's half of the object styles dialog. The containers of effects stand in the order of their targets,
// and the one that shows is the current one.

namespace standin {

/// The data that the boss of the dialog's panel carries. It lacks the panel manager.
inline constexpr ClassID kObjStylesDialogDataBoss = ClassID::Named("ObjStylesDialogDataBoss");

struct CategoryData : CLXUnknown<ICategoryData> {
    using CLXUnknown::CLXUnknown;

    void SetBaseStyle(UID style) override { baseStyle = style; }
    void SetEntries(const R8Vector<CategoryEntry>& newEntries) override { entries = newEntries; }
    void SetLinkedStyle(UID style) override { linkedStyle = style; }

    UID baseStyle;
    R8Vector<CategoryEntry> entries;
    UID linkedStyle;
};

struct EffectAttributeData : CLXUnknown<IEffectAttributeData> {
    using Target = IXPAttributeSuite::AttributeTarget;
    using ApplyState = IXPSelectablePanelHandler::ApplyState;
    using CLXUnknown::CLXUnknown;

    void Clear() override;
    void Add(XPAttributeType type, const XPAttributeValue& value, bool16, bool16) override
    {
        values[type] = value;
    }
    void SetApplyState(const LXString& panelName, Target target, ApplyState state) override;
    bool IsOn(const LXString& panelName, Target target) const;

    std::map<XPAttributeType, XPAttributeValue> values;
    std::map<std::pair<LXString, Target>, ApplyState> states;
};

/// Whether the dialog's style has one of the categories.
bool HasEnabledCategory(const ILXUnknown* dialog, const R8Vector<ClassID>& categories);

void InstallObjStylesDialogParts();

} // namespace standin
