/*
 * Supplies the preset values for a measurement field and works out which unit such a field uses.
 * GetMeasurementEntries asks the virtual GetUnitOfMeasureIndex and WhatKind, through which a
 * subclass steers it, then picks a table by kind and unit name and turns its numbers into text.
 * GetUnitIndexAlong serves fields whose unit follows an axis: a custom unit wins over the
 * context's preference, and vertical text can swap the axes.
 */
#include "core/values/CMeasureType.h"

#include "platform/host/ControlData.h"
#include "platform/host/Preferences.h"
#include "platform/host/SessionLocale.h"
#include "platform/host/selection/SelectionUtils.h"

#include <span>

namespace {

/// In the unit's own scale.
using Presets = std::span<const LXReal>;

// One Q is a quarter of a millimetre, so 32 here is a size of 8 mm.
constexpr LXReal kQuarterMillimeterSizes[] = {7, 7.5, 8, 8.5, 9, 10, 11, 13, 16, 24, 32, 60, 100};
constexpr LXReal kTextSizes[] = {6, 8, 9, 10, 11, 12, 14, 18, 24, 30, 36, 48, 60, 72};

// clang-format off
constexpr LXReal kPicaLengths[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr LXReal kInchLengths[] = {
    0, 0.0078125, 0.03125, 0.0625, 0.125, 0.25, 0.5, 0.75, 1, 1.125, 1.25, 1.375, 1.5};
constexpr LXReal kMillimeterLengths[] = {
    0, 0.1, 0.25, 0.35, 0.5, 0.75, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
// Up to 1 these are the millimetre presets divided by ten: 0.35 mm is 0.035 here. Nothing ties the
// two tables together, so keeping them matched means editing both.
constexpr LXReal kCentimeterLengths[] = {
    0, 0.01, 0.025, 0.035, 0.05, 0.075, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr LXReal kPixelLengths[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr LXReal kOtherLengths[] = {
    0, 0.25, 0.5, 0.75, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// clang-format on

constexpr LXReal kOffsets[] = {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

Presets LengthsIn(const LXString& unit)
{
    if (unit == "Picas" || unit == "Ciceros")
        return kPicaLengths;
    if (unit == "Inches" || unit == "Inches Decimal")
        return kInchLengths;
    if (unit == "Millimeters")
        return kMillimeterLengths;
    if (unit == "Centimeters")
        return kCentimeterLengths;
    if (unit == "Pixels")
        return kPixelLengths;
    // The comparisons above are by exact name, so a unit that is renamed drops to this general
    // list without any error.
    return kOtherLengths;
}

Presets PresetsFor(IMeasurementType::MeasureKind kind, const LXString& unit)
{
    switch (kind) {
    case IMeasurementType::kTextSizeKind:
        return unit == "Q" || unit == "Ha" ? Presets{kQuarterMillimeterSizes} : Presets{kTextSizes};
    case IMeasurementType::kLengthKind: return LengthsIn(unit);
    case IMeasurementType::kOffsetKind: return kOffsets;
    // An empty span, for which GetMeasurementEntries adds nothing.
    default: return {};
    }
}

/// A point that doesn't follow a number belongs to the unit's sign, and stays.
void LocalizeDecimalPoint(LXString& text)
{
    const int32 point = text.IndexOfWChar(U'.');
    if (point < 0)
        return;

    // In "0.5 in" the point at 1 follows "0" and is replaced; in "12 in." the one at 5 follows "12
    // in", which is no number.
    bool16 followsNumber = false;
    text.Substring(0, point).GetAsDouble(&followsNumber);
    if (!followsNumber)
        return;

    text.Remove(point, 1);
    text.Insert(QuerySessionService<ISessionLocale>()->GetDecimalSeparator(), point);
}

} // namespace

void CMeasureType::GetMeasurementEntries(R8Vector<LXString*>& entries)
{
    const auto index = static_cast<int16>(GetUnitOfMeasureIndex());
    const auto unit = QuerySessionService<IMeasureUnitTable>()->QueryUnitAt(index);
    for (const LXReal preset : PresetsFor(WhatKind(), unit->GetUnitName())) {
        LXString text = unit->FormatValue(preset);
        LocalizeDecimalPoint(text);
        // Entries are appended, and the strings allocated here are not freed here, so whoever
        // holds the list has to delete them.
        entries.push_back(new LXString{std::move(text)});
    }
}

int32 CMeasureType::GetCustomMeasureIndex()
{
    const InterfacePtr<IIntegerControlData> unitClass{this, kMeasurementClassIID};
    if (!unitClass)
        return kNotFound;

    const ClassID customClass{static_cast<uint32>(unitClass->GetValue())};
    return QuerySessionService<IMeasureUnitTable>()->IndexOfUnitClass(customClass);
}

CMeasureType::WritingDirection CMeasureType::GetCurrentWritingDirection() const
{
    const auto suite = QuerySelectionInterface<IWritingDirectionSuite>();
    if (!suite || !suite->CanGetDirection())
        return kNoWriting;

    switch (suite->GetDirection()) {
    case IWritingDirectionSuite::kHorizontal: return kHorizontalWriting;
    case IWritingDirectionSuite::kVertical: return kVerticalWriting;
    default: return kMixedWriting;
    }
}

int32 CMeasureType::GetUnitIndexAlong(Axis axis)
{
    const auto preferences =
        QueryPreferences<IIncrementPrefs>(GetExecutionContextSession()->GetActiveContext());
    if (!preferences)
        return 0;
    // Index 0 is a valid unit, so it takes a negative answer to mean that there is no custom one.
    if (const int32 custom = GetCustomMeasureIndex(); custom >= 0)
        return custom;

    // With the check on, vertical text makes the axes trade places: a horizontal length then takes
    // the vertical unit. Mixed writing, or no text to ask, leaves them as they are.
    const bool isTurned = GetCheckVertical() && GetCurrentWritingDirection() == kVerticalWriting;
    const bool isVertical = (axis == Axis::kVertical) != isTurned;
    return isVertical ? preferences->GetVerticalUnitIndex() : preferences->GetHorizontalUnitIndex();
}
