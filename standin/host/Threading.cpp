/*
 * Tells whether the caller runs on the thread that initialised gMainThread, and keeps a number for
 * each key and thread, 0 if none was set.
 */
#include "platform/host/Threading.h"

#include <map>
#include <thread>

namespace VDThreading {

namespace {

const std::thread::id gMainThread = std::this_thread::get_id();
thread_local std::map<ThreadLocalKey, int16> tValues;

} // namespace

bool IsMainThreadDomain()
{
    return std::this_thread::get_id() == gMainThread;
}

int16 PublicThreadLocalStorageGet(ThreadLocalKey key)
{
    return tValues[key];
}

void PublicThreadLocalStorageSet(ThreadLocalKey key, int16 value)
{
    tValues[key] = value;
}

} // namespace VDThreading
