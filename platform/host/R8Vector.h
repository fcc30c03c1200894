#pragma once

#include "platform/host/Types.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

/// The host's vector: its first eight elements stand inside the object.
template <class Element>
using R8Vector = boost::container::small_vector<Element, 8>;

/// An entry of a look-up table that is kept in an R8Vector.
template <class Key, class Value>
struct KeyValuePair {
    Key key;
    Value value;
};

/// The index that the host's lists answer for something they don't hold.
inline constexpr int32 kNotFound = -1;

int32 LengthOf(const auto& list)
{
    return static_cast<int32>(list.size());
}

bool IsIndexIn(const auto& list, int32 index)
{
    return index >= 0 && index < LengthOf(list);
}

/// The index of the first element that equals the value, or kNotFound.
int32 IndexIn(const auto& list, const auto& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? kNotFound : static_cast<int32>(found - list.begin());
}
