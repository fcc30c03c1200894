#pragma once

#include "platform/host/palettes/Splitter.h"
#include "platform/toolkit/Views.h"

#include <optional>

namespace standin {

/// A change that notifies has the boss's controller lay the panel out.
class SplitterData : public CLXUnknown<ISplitterPanelControlData> {
public:
    using CLXUnknown::CLXUnknown;

    const SplitterSettings& GetSettings() const override { return settings; }

    int32 GetPosition() const override { return fPosition; }
    void SetPosition(int32 position, bool16 notify) override;
    LXReal GetResizeProportion() const override { return fProportion.value_or(settings.initialProportion); }
    int32 GetRememberedPosition() const override { return fRememberedPosition; }
    void SetRememberedPosition(int32 position) override { fRememberedPosition = position; }
    SnapState GetSnapState() const override { return fSnapState; }
    void SetSnapState(SnapState state) override { fSnapState = state; }

    int32 GetTopIndex() const override { return fTopIndex; }
    void SetTopIndex(int32 index, bool16 notify) override;
    int32 GetBottomIndex() const override { return 1 - fTopIndex; }

    bool16 ShowsSinglePanel() const override { return onlyPanel.has_value(); }
    int32 GetShownIndex() const override { return onlyPanel.value_or(0); }
    int32 GetHiddenIndex() const override { return 1 - GetShownIndex(); }

    SplitterSettings settings;
    /// The index of the child that is shown alone.
    std::optional<int32> onlyPanel;

private:
    int32 fPosition = kNoPosition;
    int32 fRememberedPosition = kNoPosition;
    std::optional<LXReal> fProportion;
    SnapState fSnapState = kNotSnapped;
    int32 fTopIndex = 0;
};

/// Leaves the places of its children to the boss's ISplitterPanelController.
class SplitterPanelView : public KSErasablePanelView {
public:
    using KSErasablePanelView::KSErasablePanelView;

    void DoPostCreate() override;
    void WindowShown() override;
    void SetFrame(const LXRect& frame, bool16 invalidate = true) override;
};

/// Defines kSplitterDrawWidgetBoss, a bar that can be dragged and clicked.
void InstallSplitters();

} // namespace standin
