#pragma once

#include "core/plugin/Export.h"
#include "platform/host/values/Measurement.h"

/// A length in the host's first unit. Derive from it to choose another unit or another kind of presets.
class GIZMOTRAY_EXPORT CMeasureType : public CLXUnknown<IMeasurementType> {
public:
    enum WritingDirection : int32 {
        kHorizontalWriting = 0,
        kVerticalWriting = 1,
        kNoWriting = 2,
        kMixedWriting = 3
    };

    using CLXUnknown::CLXUnknown;

    int32 GetUnitOfMeasureIndex() override { return 0; }
    bool16 ShouldRebuildStringList() override { return true; }
    MeasureKind WhatKind() override { return kLengthKind; }
    /// Round values that suit the kind and the unit, written with the locale's decimal separator.
    void GetMeasurementEntries(R8Vector<LXString*>& entries) override;
    void SetCheckVertical(bool16 check) override { fCheckVertical = check; }
    bool16 GetCheckVertical() const override { return fCheckVertical; }

protected:
    enum class Axis { kHorizontal, kVertical };

    /// The unit in which the user last typed, from the boss's data under kMeasurementClassIID; else -1.
    virtual int32 GetCustomMeasureIndex();

    /// That of the selected text.
    WritingDirection GetCurrentWritingDirection() const;
    /// The custom unit, or else the one that the active context prefers along the axis.
    int32 GetUnitIndexAlong(Axis axis);

private:
    bool16 fCheckVertical = false;
};

/// A horizontal length, in the unit that the user last typed in or else prefers.
class GIZMOTRAY_EXPORT XMeasureType : public CMeasureType {
public:
    using CMeasureType::CMeasureType;
    virtual ~XMeasureType() = default;

protected:
    int32 GetUnitOfMeasureIndex() override { return GetUnitIndexAlong(Axis::kHorizontal); }
};

/// A vertical length, likewise.
class GIZMOTRAY_EXPORT YMeasureType : public CMeasureType {
public:
    using CMeasureType::CMeasureType;
    virtual ~YMeasureType() = default;

protected:
    int32 GetUnitOfMeasureIndex() override { return GetUnitIndexAlong(Axis::kVertical); }
};
