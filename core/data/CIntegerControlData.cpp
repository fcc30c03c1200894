/*
 * Holds an integer that reacts to real changes only, and a variant that reports a change twice: to
 * the widget's own observers through the base class, then to the subject of the layout's default
 * parent.
 */
#include "core/data/CIntegerControlData.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/Session.h"
#include "platform/host/Stream.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/IControlView.h"

void CIntegerControlData::SetValue(int32 value, bool16 invalidate, bool16 notify)
{
    if (value == fValue)
        return;

    PreDirty();
    // The value is set before the redraw and the message, so both meet the new one.
    fValue = value;
    if (InterfacePtr<IControlView> view{this}; view && invalidate)
        view->Invalidate();
    if (notify)
        Broadcast(this, kIntegerChangedMsg, IIntegerControlData::kIID);
}

void CIntegerControlData::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferInt32(fValue);
}

void MeasurementClassControlData::SetValue(int32 value, bool16 invalidate, bool16 notify)
{
    // The base class makes the same test, but once it has run the old value is gone, and a change
    // could no longer be told from a repeat.
    if (value == GetValue())
        return;

    // An observer of the first message may let go of the widget.
    const auto self = Hold(this);
    CIntegerControlData::SetValue(value, invalidate, notify);

    const auto utils = UtilsBoss::QueryUtils<ILayoutUtils>();
    if (!utils)
        return;
    if (InterfacePtr<ISubject> subject{utils->QueryDefaultParent()})
        subject->ChangeInDataBase(GetDataBase(subject), kIntegerChangedMsg, kMeasurementClassIID, this);
}
