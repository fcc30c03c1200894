#pragma once

#include "sample/lists/Lists.h"

namespace sample {

/// A tree of the parts of a book, each a StringNodeID of its name:
/// Book (the root) has Front matter (Title page, Contents), Chapters (Harbour (Boats, Nets), Market) and Index.
inline constexpr ClassID kOutlineBoss = ClassID::Named("OutlineBoss");

inline constexpr LXReal kOutlineRowHeight = 20;

void DefineOutline();

} // namespace sample
