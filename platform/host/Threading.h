#pragma once

#include "platform/host/Types.h"

namespace VDThreading {

/// Names a 16-bit value of which each thread has its own, 0 at first.
enum class ThreadLocalKey : int32 {};

bool IsMainThreadDomain();
int16 PublicThreadLocalStorageGet(ThreadLocalKey key);
void PublicThreadLocalStorageSet(ThreadLocalKey key, int16 value);

} // namespace VDThreading
