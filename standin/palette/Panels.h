#pragma once

#include "platform/host/palettes/PanelDetail.h"
#include "platform/host/palettes/PanelManager.h"
#include "standin/toolkit/Widgets.h"

namespace standin {

/// The one provider of palette factories. It writes tab groups once it has an IXMLGenerator.
inline constexpr ClassID kPaletteFactoryBoss = ClassID::Named("PaletteFactoryBoss");

/// What the panel manager knows of a panel besides its widgets.
struct PanelTraits {
    bool resizable = true;
    LXPoint minimumSize{};
};

/// Builds a panel in the application's database and gives it to the panel manager. It is in no palette yet.
IControlView* RegisterPanel(const Widget& tree, const PanelTraits& traits = {});
/// Gives it a panel that stands elsewhere, and makes that persistent if it is not.
IControlView* RegisterPanel(IControlView* panel, const PanelTraits& traits = {});
/// Makes a registered panel the one tab of a new floating dock, and answers its palette.
PaletteRef FloatInPalette(IControlView* panel);

/// Each child of the boss's panel is a control set. Applying stacks the visible ones from the top.
class ControlSets : public CLXUnknown<IControlSets> {
public:
    using CLXUnknown::CLXUnknown;

    int32 GetControlSetCount() const override;
    IControlView* GetNthControlSet(int32 index) const override;
    /// Until others are set, those that show.
    Indexes GetVisibleIndexes() const override;
    void SetVisibleIndexes(const Indexes& indexes) override { fVisible = indexes; }
    /// Fails on an index that names no set.
    void ApplyVisibleIndexes() override;

private:
    std::optional<Indexes> fVisible;
};

/// The kit of a panel that holds its control sets itself.
class Kit : public CLXUnknown<IKit> {
public:
    using CLXUnknown::CLXUnknown;

    IControlView* GetControlSetHolder() const override { return Peek<IControlView>(this); }
};

void InstallPanels();

} // namespace standin
