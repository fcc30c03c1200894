#pragma once

#include "platform/host/Resources.h"

// The family of applications that a feature set of LXLocaleId belongs to, in its high byte; the edition
// within the family is its low byte.
inline constexpr uint16 kFamilyMask = 0xFF00;
inline constexpr uint16 kMainFamily = 0x0100;
inline constexpr uint16 kCompanionFamily = 0x0200;
/// The build that has every family's features.
inline constexpr uint16 kEveryFamily = 0xFF00;
/// The edition of the main family that has frame grids.
inline constexpr uint16 kFrameGridFeatureSet = 0x0101;

/// Whether the running application is of the companion family, or is the build that has every family's
/// features.
inline bool IsCompanionEdition()
{
    const uint16 family = WLocaleSetting::GetLocale().GetFeatureSet() & kFamilyMask;
    return family == kCompanionFamily || family == kEveryFamily;
}

/// Whether the running application is the edition that has frame grids.
inline bool IsFrameGridEdition()
{
    return WLocaleSetting::GetLocale().GetFeatureSet() == kFrameGridFeatureSet;
}
