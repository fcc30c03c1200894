#pragma once

#include "standin/host/Host.h"

#include <functional>
#include <map>

namespace standin {

class Timer;

/// The host's time, in milliseconds. It moves only when the user waits.
class Clock : public HostState {
public:
    uint32 Now() const { return fNow; }
    /// Fires the timers that fall due on the way, each at its own time.
    void Advance(uint32 milliseconds);

    void CheckAtRest() override;

private:
    friend class Timer;

    uint32 fNow = 100'000;
    std::multimap<uint32, Timer*> fRunning;
};

/// Calls back once, after a delay. The callback may start, stop or destroy its timer.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Stop(); }

    /// Replaces an earlier start. The delay is at least a millisecond.
    void Start(uint32 delay, std::function<void()> callback);
    void Stop();

private:
    friend class Clock;

    std::function<void()> fCallback;
};

} // namespace standin
