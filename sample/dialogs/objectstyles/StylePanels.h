#pragma once

#include "dialogs/objectstyles/CObjStylesSubPanelsObserver.h"
#include "platform/host/objectstyles/EffectsUI.h"
#include "sample/Widgets.h"

namespace sample {

/// The panels of the object styles dialog, in the order of their records.
enum StylePanel : int32 {
    kGeneralStylePanel,
    kFillStylePanel,
    kStrokeStylePanel,
    kCornersStylePanel,
    kExportStylePanel,
    kDropShadowStylePanel,
    kInnerShadowStylePanel,
    kBevelStylePanel,
    kStrokeShadowStylePanel,
};

struct StylePanelInfo {
    /// The tree that has the panel's row.
    WidgetID tree;
    const char* name;
    const char* title;
    R8Vector<ClassID> categories{};
    IXPAttributeSuite::AttributeTarget target = IXPAttributeSuite::kTargetAll;
};

const StylePanelInfo& InfoOf(int32 panel);
WidgetID StylePanelID(int32 panel);
NodeID NodeOfStylePanel(int32 panel);
/// The panels that have their rows in the tree, from the top down.
std::vector<int32> PanelsInTree(const ILXUnknown* tree);

/// In each panel but the first. Its value goes into the style as an attribute of kStrengthAttribute.
inline constexpr WidgetID kStrengthFieldID{7100};
inline constexpr XPAttributeType kStrengthAttribute = 2;

class StylePanelManager : public CLXUnknown<IXPPanelManager> {
public:
    using CLXUnknown::CLXUnknown;

    void LoadPanels() override;
    WidgetID GetPanelWidgetID(int32 index) const override;
    int32 GetPanelIndex(const WidgetID& panel) const override;
    int32 GetNumPanelRecords() const override;
    LXString GetPanelName(const WidgetID& panel) const override;
    IControlView* GetPanelView(const WidgetID& panel) override;
    PanelInfoRecord GetNthPanelRecord(int32 index) const override;
    NodeID GetPanelNode(const IControlView* tree, const WidgetID& panel) const override;
    int32 GetPanelIndex(const NodeID& node) const override;
};

/// Mixed while the dialog's style ignores the panel's effect.
ITriStateControlData::TriState EffectStateOf(const ILXUnknown* dialog, int32 panel);

void DefineStylePanels();

} // namespace sample
