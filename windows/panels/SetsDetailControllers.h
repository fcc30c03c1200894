#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Geometry.h"
#include "platform/host/palettes/PanelDetail.h"

class ILXStream;

/// Detail levels that are each a set of the panel's children. Showing a level hides the other children,
/// stacks the set from the top in its own order, and makes the panel as high as that.
///
/// The sets come from the panel's resource. An operation on a level that has no set does nothing.
class GIZMOTRAY_EXPORT SetsPanelDetailController : public CLXUnknown<IPanelDetailController> {
public:
    using CLXUnknown::CLXUnknown;

    /// Shows the level below the present one, and after level 0 the last.
    void RotateDetailLevel() override;
    void ShowDetailLevel(int16 level) override;
    int16 GetDetailLevel() const override { return fLevel; }
    int16 GetNumDetailLevels() const override { return Saturate<int16>(LengthOf(fSets)); }
    int16 GetDefaultDetailLevel() const override { return fDefaultLevel; }

    virtual ~SetsPanelDetailController() = default;
    /// Reading restores the level without showing it.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

    /// A widget that is new to the present level is shown at once.
    virtual void AddToSet(int16 level, const WidgetID& widget);
    /// Answers whether the set held the widget. Nothing changes on the screen.
    virtual bool16 RemoveFromSet(int16 level, const WidgetID& widget);

protected:
    using WidgetSet = R8Vector<WidgetID>;

    /// Has a panel that is on the screen drawn again.
    void ErasePanel();

    // The steps of ShowDetailLevel.

    /// Announces the change, has arrange(set) show a copy of the level's set, and stores the level.
    void ChangeLevel(int16 level, const std::function<void(const WidgetSet&)>& arrange);
    /// Answers the IDs of the children that it hid.
    WidgetSet HideChildrenOutside(const WidgetSet& set);
    void ShowChildrenIn(const WidgetSet& set);
    /// Answers the height of the stack.
    LXReal StackFromTop(const WidgetSet& set);

    const R8Vector<WidgetSet>& GetSets() const { return fSets; }

private:
    void HideCompanionWidget();
    void ResizePanelTo(LXReal height);

    int16 fLevel = 0;
    int16 fDefaultLevel = 0;
    R8Vector<WidgetSet> fSets;
};

/// Lines the set up from the left along the panel's top edge, and makes the panel as wide as that.
class GIZMOTRAY_EXPORT SetsHPanelDetailController : public SetsPanelDetailController {
public:
    using SetsPanelDetailController::SetsPanelDetailController;

    void ShowDetailLevel(int16 level) override;
};

/// Stacks the set from the top, and has the panel's palette grow or shrink to fit it.
class GIZMOTRAY_EXPORT ZoomSetsDetailController : public SetsPanelDetailController {
public:
    using SetsPanelDetailController::SetsPanelDetailController;

    void ShowDetailLevel(int16 level) override;
};

/// Its sets name the views of control sets. The boss's IControlSets does the showing.
class GIZMOTRAY_EXPORT ControlSetsDetailController : public ZoomSetsDetailController {
public:
    using ZoomSetsDetailController::ZoomSetsDetailController;

    void ShowDetailLevel(int16 level) override;
    /// The first level whose control sets are exactly those that show; without one, the default level.
    int16 GetDetailLevel() const override;
};
