#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/R8Vector.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"

#include <optional>

/// A unit of length. Internal units are points. The class of its boss identifies the unit.
class IMeasureUnit : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IMeasureUnit");

    /// A key, the same in every locale.
    virtual LXString GetUnitName() const = 0;
    virtual LXReal FromInternal(LXReal internal) const = 0;
    /// A length in this unit's own scale, rounded, with a decimal point and the unit's sign.
    virtual LXString FormatValue(LXReal length) const = 0;
    /// Reads a number, bare or with this unit's sign, and answers it in internal units.
    virtual std::optional<LXReal> ParseText(const LXString& text) const = 0;
};

/// The session's units of length.
class IMeasureUnitTable : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1203};

    virtual int16 CountUnits() const = 0;
    /// The first unit stands in for an index outside the table.
    virtual InterfacePtr<IMeasureUnit> QueryUnitAt(int16 index) const = 0;
    /// kNotFound for a class that is no unit's.
    virtual int16 IndexOfUnitClass(ClassID unitClass) const = 0;
};

/// The preferences for measuring and moving things on a page.
class IIncrementPrefs : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1202};

    // Indexes into the IMeasureUnitTable.
    virtual int16 GetHorizontalUnitIndex() const = 0;
    virtual int16 GetVerticalUnitIndex() const = 0;
    /// How far one arrow key moves an item, in internal units.
    virtual LXReal GetIncrement() const = 0;
};

/// Says in which unit a widget measures, and which values its list offers.
class IMeasurementType : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x641};

    enum MeasureKind : int32 { kTextSizeKind = 0, kLengthKind = 1, kOffsetKind = 2 };

    /// An index into the IMeasureUnitTable.
    virtual int32 GetUnitOfMeasureIndex() = 0;
    virtual bool16 ShouldRebuildStringList() = 0;
    virtual MeasureKind WhatKind() = 0;
    /// Appends the preset values as texts, which the caller must delete.
    virtual void GetMeasurementEntries(R8Vector<LXString*>& entries) = 0;
    /// Whether the horizontal and vertical units change places in vertical writing.
    virtual void SetCheckVertical(bool16 check) = 0;
    virtual bool16 GetCheckVertical() const = 0;
};

/// A suite of the selection: the direction in which its text runs.
class IWritingDirectionSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1E6};

    enum Direction : int32 { kMixedDirection = 0, kHorizontal = 1, kVertical = 2 };

    virtual bool16 CanGetDirection() const = 0;
    virtual Direction GetDirection() const = 0;
};

/// The unit in which the widget measures; null when it has no IMeasurementType.
inline InterfacePtr<IMeasureUnit> QueryUnitOf(const ILXUnknown* widget)
{
    const InterfacePtr<IMeasurementType> type{widget};
    if (!type)
        return nullptr;

    const auto index = static_cast<int16>(type->GetUnitOfMeasureIndex());
    return QuerySessionService<IMeasureUnitTable>()->QueryUnitAt(index);
}
