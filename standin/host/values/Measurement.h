#pragma once

#include "platform/host/SessionLocale.h"
#include "platform/host/values/Measurement.h"

namespace standin {

/// The units, by their index in the session's table.
enum UnitIndex : int16 {
    kPoints,
    kPicas,
    kInches,
    kInchesDecimal,
    kMillimeters,
    kCentimeters,
    kCiceros,
    kQ,
    kHa,
    kPixels,
};

/// On the session's workspace and on that of each document.
struct IncrementPrefs : CLXUnknown<IIncrementPrefs> {
    using CLXUnknown::CLXUnknown;

    int16 GetHorizontalUnitIndex() const override { return horizontalUnit; }
    int16 GetVerticalUnitIndex() const override { return verticalUnit; }
    LXReal GetIncrement() const override { return increment; }

    UnitIndex horizontalUnit = kPoints;
    UnitIndex verticalUnit = kPoints;
    LXReal increment = 1;
};

struct SessionLocale : CLXUnknown<ISessionLocale> {
    using CLXUnknown::CLXUnknown;

    const LXString& GetDecimalSeparator() const override { return decimalSeparator; }

    LXString decimalSeparator = ".";
};

/// Those of the active context.
IncrementPrefs& CurrentIncrementPrefs();

void InstallMeasurement();

} // namespace standin
