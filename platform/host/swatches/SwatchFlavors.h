#pragma once

#include "platform/host/DataExchange.h"

// The handlers of these three have an IUIDListData.
inline constexpr LXFlavor kLXSwatchesFlavor = 0x20;
inline constexpr LXFlavor kLXSwatchesZOrderFlavor = 0x21;
inline constexpr LXFlavor kLXSwatchLibSwatchesFlavor = 0x22;

/// Its handler has an IUIDData. The other two convert into it.
inline constexpr LXFlavor kLXColorFlavor = 0x23;
inline constexpr LXFlavor kLXStrokeColorFlavor = 0x24;
inline constexpr LXFlavor kLXFillColorFlavor = 0x25;
