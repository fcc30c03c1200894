#pragma once

#include "sample/lists/Lists.h"

namespace sample {

/// A string list box whose selected items can be dragged to another place in it, once it is set reorderable.
inline constexpr ClassID kReorderListBoss = ClassID::Named("ReorderListBoss");

void DefineReorderList();

} // namespace sample
