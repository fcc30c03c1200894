#pragma once

#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/Views.h"

#include <optional>

namespace standin {

/// The two classes below with an ICounterControlData, which a plug-in supplies. A bar that is taller than
/// wide is vertical. Its value runs from the minimum to the maximum less a page.
inline constexpr ClassID kScrollBarBoss = ClassID::Named("ScrollBarBoss");

inline constexpr LXReal kScrollBarThickness = 15;

/// The box of the bar's thumb, in its view coordinates.
LXRect ThumbOf(const IControlView* scrollBar);

/// An arrow at each end, and between them a track with the thumb.
class ScrollBarView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// A press on an arrow steps by a line, one on the track by a page; the thumb can be dragged.
class ScrollBarEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 BaseHandlePointerEvent(IEvent* event) override;

private:
    /// During a drag, how far into the thumb the pointer took hold of it.
    std::optional<LXReal> fGrip;
};

} // namespace standin
