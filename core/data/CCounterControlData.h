#pragma once

#include "core/plugin/Export.h"
#include "platform/host/ControlData.h"

class ILXStream;

/// A bounded counter that moves in small and large steps: the model of a scroll bar.
/// Setting or stepping the value always counts as a change, even when the value stays the same.
class GIZMOTRAY_EXPORT CCounterControlData : public CLXUnknown<ICounterControlData> {
public:
    using CLXUnknown::CLXUnknown;

    /// A new bound leaves the value where it is until that is next set or stepped.
    void SetMinimum(int32 minimum) override;
    void SetMaximum(int32 maximum) override;
    /// Keeps the value within the bounds; a minimum above the maximum wins.
    void SetValue(int32 value, bool16 invalidate = true, bool16 notify = true) override;
    void SetPageSize(int32 pageSize) override;
    int32 GetMinimum() const override { return fMinimum; }
    int32 GetMaximum() const override { return fMaximum; }
    int32 GetValue() const override { return fValue; }
    int32 GetPageSize() const override { return fPageSize; }

    /// A step stops at the bound that it moves toward.
    int32 Increment(bool16 invalidate = true, bool16 notify = true) override;
    int32 Decrement(bool16 invalidate = true, bool16 notify = true) override;
    int32 IncrementMultiple(bool16 invalidate = true, bool16 notify = true) override;
    int32 DecrementMultiple(bool16 invalidate = true, bool16 notify = true) override;
    int32 GetIncrement() const override { return fIncrement; }
    int32 GetIncrementMultiple() const override { return fIncrementMultiple; }
    /// A step of 0 is taken as 1.
    void SetIncrement(int32 increment) override;
    void SetIncrementMultiple(int32 increment) override;

    virtual ~CCounterControlData() = default;
    /// The page size is not stored.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// Called after the value, a bound or the page size has been set, for a subclass that mirrors them
    /// in a control of the system.
    virtual void _UpdateSysControl(bool16 /*invalidate*/) {}
    /// Called last, when the caller asked for notice. Adds the widget's direction and tells its observers.
    virtual void DoNotify(const ClassID& change, const CounterControlUpdateParams& params) const;

private:
    void SetAndMirror(int32& field, int32 value);
    int32 StepUp(int32 step, bool16 invalidate, bool16 notify);
    int32 StepDown(int32 step, bool16 invalidate, bool16 notify);
    int32 MoveTo(int32 value, bool16 invalidate, bool16 notify);

    int32 fMinimum = 0;
    int32 fMaximum = std::numeric_limits<int32>::max();
    int32 fValue = 0;
    int32 fPageSize = 0;
    int32 fIncrement = 1;
    int32 fIncrementMultiple = 10;
};
