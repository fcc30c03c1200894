#pragma once

#include "platform/host/Unknown.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace standin {

/// A running stand-in for the host application. There is one at a time, and each starts afresh.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Closes every window, ends the session, and answers what should be gone by then and is not.
    std::vector<std::string> Stop();
};

/// What a model keeps for one run of the host, outside any boss. The hooks are the phases of Host::Stop.
class HostState {
public:
    virtual ~HostState() = default;

    /// Ends what the user would end before quitting.
    virtual void Close() {}
    /// Releases every boss that it rightly holds.
    virtual void LetGo() {}
    /// Calls NoteLeftover for whatever is still going on.
    virtual void CheckAtRest() {}
};

namespace detail {
/// Differs for each run of the host.
uint32 CurrentRun();
HostState& FindState(std::type_index type, std::unique_ptr<HostState> (*make)());
} // namespace detail

/// The running host's one object of a HostState class, made on first use.
template <class StateClass>
StateClass& The()
{
    static uint32 run = 0;
    static HostState* state = nullptr;
    if (run != detail::CurrentRun()) {
        state = &detail::FindState(
            typeid(StateClass), []() -> std::unique_ptr<HostState> { return std::make_unique<StateClass>(); });
        run = detail::CurrentRun();
    }
    return static_cast<StateClass&>(*state);
}

/// Adds a line to what Host::Stop answers.
void NoteLeftover(std::string what);

/// Counts the living things of one kind, of which none may outlast the host. Define it as a static.
class Census {
public:
    explicit Census(const char* kind);
    virtual ~Census() = default;

    void Add() { ++fCount; }
    void Remove() { --fCount; }
    /// Those that an earlier run of the host left don't count.
    int32 Count() const { return fCount - fCountAtStart; }
    /// Called as a run of the host begins.
    virtual void Restart() { fCountAtStart = fCount; }
    /// Called once the run has ended.
    virtual void NoteSurvivors() const;

private:
    const char* fKind;
    int32 fCount = 0;
    int32 fCountAtStart = 0;
};

/// Holds the object's boss until the host stops.
void KeepUntilStop(const ILXUnknown* object);

/// Ends a test or a scene, by an exception, when it cannot go on.
[[noreturn]] void Fail(const std::string& why);

inline void Require(bool condition, const char* expectation)
{
    if (!condition)
        Fail(std::string{"expected that "} + expectation);
}

} // namespace standin
