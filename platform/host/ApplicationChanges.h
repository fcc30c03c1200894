#pragma once

#include "platform/host/IDs.h"

/// The protocol on which the application's subject announces its own changes.
inline constexpr LXIID kApplicationChangesIID{0x103};
