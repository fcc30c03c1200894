#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Geometry.h"

#include <memory>

/// Announced on the protocol ISliderControlData::kIID.
inline constexpr ClassID kSliderChangedMsg = ClassID::Named("SliderChangedMsg");

class ISliderControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x63E};

    virtual void SetValue(const LXReal& value, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual LXReal GetValue() const = 0;
    virtual LXReal GetMaximum() const = 0;
    virtual LXReal GetMinimum() const = 0;
};

/// Optional on a slider: its thumb shows only in the state kSliderHasValue.
using ISliderViewState = IValueHolder<int32, 0x63F>;
inline constexpr int32 kSliderHasValue = 2;

/// On a tracker's boss: the controls that it drives.
class ITrackedControls : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x640};

    using Controls = R8Vector<InterfacePtr<ILXUnknown>>;

    virtual void SetControls(std::unique_ptr<Controls> controls) = 0;
    /// Null until it has been given a list.
    virtual const Controls* GetControls() const = 0;
};
