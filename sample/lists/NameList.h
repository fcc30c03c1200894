#pragma once

#include "sample/lists/Lists.h"

namespace sample {

/// A string list box whose items are renamed in place: click, pause, click.
inline constexpr ClassID kNameListBoss = ClassID::Named("NameListBoss");
/// One of its rows.
inline constexpr ClassID kNameRowBoss = ClassID::Named("NameRowBoss");

void DefineNameList();

} // namespace sample
