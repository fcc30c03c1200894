/*
 * Moves the time from one due timer to the next, where a running timer has both a callback and an
 * entry in the clock's map.
 */
#include "standin/host/Clock.h"

namespace standin {

void Clock::Advance(uint32 milliseconds)
{
    const uint32 end = fNow + milliseconds;
    while (!fRunning.empty() && fRunning.begin()->first <= end) {
        // The entry and the callback are both taken away before the call, so the callback may
        // restart or destroy its timer. At 100000, Advance(50) fires a timer due at 100020;
        // restarted with 20, it fires again at 100040.
        const auto [due, timer] = *fRunning.begin();
        fRunning.erase(fRunning.begin());
        fNow = std::max(fNow, due);
        std::exchange(timer->fCallback, nullptr)();
    }
    fNow = std::max(fNow, end);
}

void Clock::CheckAtRest()
{
    if (!fRunning.empty())
        NoteLeftover(std::to_string(fRunning.size()) + " x running timer");
    for (const auto& [due, timer] : std::exchange(fRunning, {}))
        timer->fCallback = nullptr;
}

void Timer::Start(uint32 delay, std::function<void()> callback)
{
    Stop();
    fCallback = std::move(callback);
    Clock& clock = The<Clock>();
    // With a delay of zero, a timer that restarts itself would keep Advance looping.
    clock.fRunning.emplace(clock.Now() + std::max(delay, 1u), this);
}

void Timer::Stop()
{
    if (std::exchange(fCallback, nullptr))
        std::erase_if(The<Clock>().fRunning, [this](const auto& entry) { return entry.second == this; });
}

} // namespace standin
