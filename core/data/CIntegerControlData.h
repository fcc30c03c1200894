#pragma once

#include "core/plugin/Export.h"
#include "platform/host/ControlData.h"

class ILXStream;

/// Keeps one integer for a widget and tells the widget's observers when it changes.
class GIZMOTRAY_EXPORT CIntegerControlData : public CLXUnknown<IIntegerControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void SetValue(int32 value, bool16 invalidate = true, bool16 notify = true) override;
    int32 GetValue() const override { return fValue; }
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    int32 fValue = 0;
};

/// Keeps the class of a widget's measurement unit; it stands on the boss under kMeasurementClassIID.
/// The whole application hears of a change, whether or not the widget's own observers do.
class GIZMOTRAY_EXPORT MeasurementClassControlData : public CIntegerControlData {
public:
    using CIntegerControlData::CIntegerControlData;

    void SetValue(int32 value, bool16 invalidate = true, bool16 notify = true) override;
    virtual ~MeasurementClassControlData() = default;
};
