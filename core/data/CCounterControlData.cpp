/*
 * Runs a bounded counter along two private paths. Value changes end in MoveTo, which records,
 * mirrors and then announces them, after SetValue has applied both bounds or StepUp and StepDown
 * the one ahead. Bounds and page size go through SetAndMirror, which announces nothing.
 */
#include "core/data/CCounterControlData.h"

#include "platform/host/Stream.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/IControlView.h"

namespace {

bool IsTallerThanWide(const IControlView* view)
{
    const LXRect box{view->GetBBox()};
    return box.Height() > box.Width();
}

} // namespace

void CCounterControlData::SetMinimum(int32 minimum)
{
    SetAndMirror(fMinimum, minimum);
}

void CCounterControlData::SetMaximum(int32 maximum)
{
    SetAndMirror(fMaximum, maximum);
}

void CCounterControlData::SetValue(int32 value, bool16 invalidate, bool16 notify)
{
    // The minimum is applied last and so wins: with a minimum of 10 and a maximum of 5, a value of
    // 7 becomes 5 and then 10.
    MoveTo(std::max(std::min(value, fMaximum), fMinimum), invalidate, notify);
}

void CCounterControlData::SetPageSize(int32 pageSize)
{
    SetAndMirror(fPageSize, pageSize);
}

int32 CCounterControlData::Increment(bool16 invalidate, bool16 notify)
{
    return StepUp(fIncrement, invalidate, notify);
}

int32 CCounterControlData::Decrement(bool16 invalidate, bool16 notify)
{
    return StepDown(fIncrement, invalidate, notify);
}

int32 CCounterControlData::IncrementMultiple(bool16 invalidate, bool16 notify)
{
    return StepUp(fIncrementMultiple, invalidate, notify);
}

int32 CCounterControlData::DecrementMultiple(bool16 invalidate, bool16 notify)
{
    return StepDown(fIncrementMultiple, invalidate, notify);
}

void CCounterControlData::SetIncrement(int32 increment)
{
    PreDirty();
    fIncrement = increment != 0 ? increment : 1;
}

void CCounterControlData::SetIncrementMultiple(int32 increment)
{
    PreDirty();
    fIncrementMultiple = increment != 0 ? increment : 1;
}

void CCounterControlData::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferInt32(fMinimum);
    stream->XferInt32(fMaximum);
    stream->XferInt32(fValue);
    stream->XferInt32(fIncrement);
    stream->XferInt32(fIncrementMultiple);
}

void CCounterControlData::DoNotify(const ClassID& change, const CounterControlUpdateParams& params) const
{
    const InterfacePtr<IControlView> view{this};
    CounterControlUpdateParams message = params;
    // A square widget counts as horizontal, and so does a counter without a view.
    message.vertical = view && IsTallerThanWide(view);
    Broadcast(this, change, ICounterControlData::kIID, &message);
}

void CCounterControlData::SetAndMirror(int32& field, int32 value)
{
    PreDirty();
    field = value;
    _UpdateSysControl(/*invalidate=*/false);
}

int32 CCounterControlData::StepUp(int32 step, bool16 invalidate, bool16 notify)
{
    // The sum is made in double because an int32 could overflow: 2147483640 plus 10 is 2147483650,
    // which is brought back to 2147483647 before the maximum applies.
    return MoveTo(std::min(Saturate(double(fValue) + step), fMaximum), invalidate, notify);
}

int32 CCounterControlData::StepDown(int32 step, bool16 invalidate, bool16 notify)
{
    // The maximum plays no part here: at value 50, with a maximum since lowered to 20, a step of 1
    // down gives 49, while a step up gives 20.
    return MoveTo(std::max(Saturate(double(fValue) - step), fMinimum), invalidate, notify);
}

int32 CCounterControlData::MoveTo(int32 value, bool16 invalidate, bool16 notify)
{
    PreDirty();
    const int32 oldValue = std::exchange(fValue, value);
    // Mirroring comes before the notice, so that observers find a mirrored control already up to
    // date.
    _UpdateSysControl(invalidate);
    if (notify)
        DoNotify(kCounterChangedMsg, {.oldValue = oldValue, .newValue = value});
    return value;
}
