/*
 * Runs one host at a time and reports what outlives it. The constructor sets the census baselines
 * before it installs the models and starts the session. Stop takes the states through their
 * phases, ends the session, destroys the states and only then counts survivors. States are made on
 * demand and share the current run's record.
 */
#include "standin/host/Host.h"

#include "standin/Models.h"
#include "standin/host/Session.h"

#include <stdexcept>

namespace standin {

namespace {

struct Run {
    std::vector<std::pair<std::type_index, std::unique_ptr<HostState>>> states;
    std::vector<InterfacePtr<ILXUnknown>> kept;
    std::vector<std::string> leftovers;
};

std::unique_ptr<Run> gRun;
// Starts at 1 because The begins with 0, so its first use looks the state up.
uint32 gRunNumber = 1;

// A static inside the function exists by the first call, even when a static Census in another
// source file registers before this one is initialized.
std::vector<Census*>& Censuses()
{
    static std::vector<Census*> censuses;
    return censuses;
}

/// By index, since one state may bring another into being.
void RunPhase(void (HostState::*phase)())
{
    for (std::size_t i = 0; i < gRun->states.size(); ++i)
        (*gRun->states[i].second.*phase)();
}

void DestroyStates()
{
    while (!gRun->states.empty()) {
        auto latest = std::move(gRun->states.back().second);
        gRun->states.pop_back();
        // The new number makes The drop its cached pointers, so a destructor that asks for a state
        // can't get the one being destroyed.
        ++gRunNumber;
        latest.reset();
    }
}

} // namespace

Host::Host()
{
    Require(!gRun, "only one host runs at a time");
    gRun = std::make_unique<Run>();
    for (Census* census : Censuses())
        census->Restart();
    InstallModels();
    StartSession();
}

Host::~Host()
{
    Stop();
}

std::vector<std::string> Host::Stop()
{
    // The destructor calls this again after an explicit Stop, and then there is nothing left to
    // do.
    if (!gRun)
        return {};

    RunPhase(&HostState::Close);
    std::exchange(gRun->kept, {}).clear();
    RunPhase(&HostState::LetGo);
    RunPhase(&HostState::CheckAtRest);
    EndSession();
    DestroyStates();
    for (Census* census : Censuses())
        census->NoteSurvivors();

    return std::move(std::exchange(gRun, nullptr)->leftovers);
}

uint32 detail::CurrentRun()
{
    return gRunNumber;
}

HostState& detail::FindState(std::type_index type, std::unique_ptr<HostState> (*make)())
{
    Require(gRun != nullptr, "a host is running");
    for (auto& [stateType, state] : gRun->states) {
        if (stateType == type)
            return *state;
    }
    // Made before it is added, since its constructor may ask for another state. That one then
    // stands earlier in the list and is destroyed later.
    auto state = make();
    return *gRun->states.emplace_back(type, std::move(state)).second;
}

void NoteLeftover(std::string what)
{
    gRun->leftovers.push_back(std::move(what));
}

Census::Census(const char* kind) : fKind(kind)
{
    Censuses().push_back(this);
}

void Census::NoteSurvivors() const
{
    if (fCount > fCountAtStart)
        NoteLeftover(std::to_string(Count()) + " x " + fKind);
}

void KeepUntilStop(const ILXUnknown* object)
{
    gRun->kept.emplace_back(object);
}

void Fail(const std::string& why)
{
    throw std::runtime_error{why};
}

} // namespace standin
