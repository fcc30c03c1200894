#pragma once

#include "standin/graphics/Pixels.h"

// Pure colours, as the tests read them from pixels.
inline constexpr standin::RGB kBlack = 0x000000;
inline constexpr standin::RGB kWhite = 0xFFFFFF;
inline constexpr standin::RGB kRed = 0xFF0000;
inline constexpr standin::RGB kGreen = 0x00FF00;
inline constexpr standin::RGB kBlue = 0x0000FF;
