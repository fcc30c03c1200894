#pragma once

#include "platform/host/DataHolders.h"
#include "platform/toolkit/NodeTheme.h"

namespace standin {

/// On a view that has been given a theme. All themes look alike here.
using IViewTheme = IValueHolder<KestrinThemeID, LXIID::Named("IViewTheme").Get()>;

} // namespace standin
