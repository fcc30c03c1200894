/*
 * Keeps the state behind a slider and behind a control tracker: the value with its range, the
 * tracked controls, and a link found through them. The two tracker types meet on one object, where
 * the link reads the controls afresh at each query and so follows the latest SetControls.
 */
#pragma once

#include "platform/host/Subject.h"
#include "platform/toolkit/ControlViews.h"
#include "platform/toolkit/Slider.h"
#include "standin/toolkit/Widgets.h"

namespace standin {

struct SliderData : CLXUnknown<ISliderControlData> {
    using CLXUnknown::CLXUnknown;

    void SetValue(const LXReal& newValue, bool16 invalidate = true, bool16 notify = true) override
    {
        // Stored before the redraw and the message, so an observer that reads the value back gets
        // the new one.
        value = newValue;
        if (invalidate)
            InvalidateWidget(this);
        if (notify)
            Broadcast(this, kSliderChangedMsg, kIID);
    }

    LXReal GetValue() const override { return value; }
    LXReal GetMaximum() const override { return maximum; }
    LXReal GetMinimum() const override { return minimum; }

    LXReal value = 0;
    LXReal minimum = 0;
    LXReal maximum = 100;
};

class TrackedControls : public CLXUnknown<ITrackedControls> {
public:
    using CLXUnknown::CLXUnknown;

    void SetControls(std::unique_ptr<Controls> controls) override { fControls = std::move(controls); }
    const Controls* GetControls() const override { return fControls.get(); }

private:
    std::unique_ptr<Controls> fControls;
};

/// Leads from a tracker to the nearest IBoolData around its first control.
struct LinkToEnclosingBool : CLXUnknown<ILinkedObject> {
    using CLXUnknown::CLXUnknown;

    bool16 HasLinkedObject() const override { return QueryLinkedObject() != nullptr; }

    InterfacePtr<ILXUnknown> QueryLinkedObject() const override
    {
        // The search starts from the front control, so controls that are set must not be empty.
        const ITrackedControls::Controls* controls = Peek<ITrackedControls>(this)->GetControls();
        return controls ? QueryEnclosing<ILXUnknown>(controls->front(), IBoolData::kIID) : nullptr;
    }
};

} // namespace standin
