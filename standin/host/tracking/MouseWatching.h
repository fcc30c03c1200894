#pragma once

#include "platform/host/tracking/MouseWatching.h"

namespace standin {

void InstallMouseWatching();

} // namespace standin
