#pragma once

#include <cstdint>
#include <limits>

using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;

/// A truth value as it crosses the host's interfaces: 0 is false, 1 is true.
using bool16 = int16;

/// What an operation that can fail answers. Any value but kSuccess is a failure.
using ErrorCode = int32;
inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFailure = 1;

/// Truncates toward zero, and stops at the ends of the integer's range. Not-a-number gives 0.
template <class Integer = int32>
constexpr Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value == value ? static_cast<Integer>(value) : Integer{0};
}
