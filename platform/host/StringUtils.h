#pragma once

#include "platform/host/Strings.h"

#include <span>

namespace StringUtils {

/// The characters that a filter takes out.
using CharFilter = std::span<const char16_t>;

/// The marks that stand in a story for breaks, notes, tables and anchored items, and mean nothing outside it.
inline constexpr char16_t kIgnoredCharsFilterArray[] = {0x0003, 0x0004, 0x0007, 0x0008,
                                                        0x0016, 0x0017, 0xFEFF, 0xFFFC};

void FilterString(WideString& text, CharFilter filter);

/// A story's text as a widget shows it, and the other way round.
LXString ConvertToUIString(const WideString& storyText);
WideString ConvertFromUIString(const LXString& widgetText, CharFilter filter);

LXString InLowerCase(const LXString& text);

/// Turns the decimal digits of every script into 0 to 9.
void NormalizeDigits(LXString& text);

} // namespace StringUtils
