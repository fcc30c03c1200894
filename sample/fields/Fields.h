#pragma once

#include "sample/Widgets.h"

namespace sample {

/// A number, whose limits are named as whole numbers.
inline constexpr ClassID kRealFieldBoss = ClassID::Named("RealFieldBoss");
inline constexpr ClassID kPercentFieldBoss = ClassID::Named("PercentFieldBoss");
/// A horizontal length, which keeps the unit that the user last typed in.
inline constexpr ClassID kMeasureFieldBoss = ClassID::Named("MeasureFieldBoss");

/// Defines these bosses, and translates the keys of their messages.
void DefineFields();

/// A field of one of these classes that shows the value and accepts those within the limits.
Widget NumberField(ClassID boss, WidgetID id, const LXRect& frame, LXReal value, LXReal lowerLimit,
                   LXReal upperLimit);

/// What the list of a measurement widget offers.
std::vector<LXString> PresetsOf(const ILXUnknown* field);

} // namespace sample
