#pragma once

#include "platform/toolkit/ButtonGroups.h"
#include "standin/toolkit/Controls.h"

namespace standin {

/// The selected widget is the first child that is on.
class ClusterSelection : public CLXUnknown<IClusterSelection> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IControlView> QuerySelectedWidget() const override;
};

/// The state of a button that, in a cluster, turns the others off.
class RadioButtonData : public TriStateData {
public:
    using TriStateData::TriStateData;

    void Select(bool16 invalidate = true, bool16 notify = true) override;
};

class FocusMark : public CLXUnknown<IFocusMark> {
public:
    using CLXUnknown::CLXUnknown;

    void ShowAt(const LXPoint& center) override { fCenter = center; }
    void Remove() override { fCenter.reset(); }
    /// Nothing while the mark doesn't show.
    const std::optional<LXPoint>& GetCenter() const { return fCenter; }

private:
    std::optional<LXPoint> fCenter;
};

/// A button that looks pressed while its tri-state data is selected, and shows its FocusMark.
class LatchingButtonView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

} // namespace standin
