#pragma once

#include "platform/host/Subject.h"
#include "sample/RunningHost.h"
#include "sample/Widgets.h"
#include "standin/host/Bosses.h"
#include "standin/host/MemoryStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sample;
using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

/// Runs each test in a fresh host, and fails it when a boss, region, pushed handler, filter, timer or open
/// command sequence is left. A derived fixture's members have let go of theirs by then.
class HostTest : public testing::Test {
protected:
    ~HostTest() override;

    User user;

private:
    RunningHost fHost;
};

/// Hears what a subject announces on one protocol, for as long as it lives.
class Listener : public CObserver {
public:
    Listener(const ILXUnknown* object, LXIID protocol);
    ~Listener() override;

    /// The changes heard since the last call.
    std::vector<ClassID> Take() { return std::exchange(fHeard, {}); }
    void Update(const ClassID& change, ISubject*, const LXIID&, void* changedBy) override;

    /// Called inside each broadcast, while what changedBy points to is still there.
    std::function<void(void* changedBy)> onChange;

private:
    WeakPtr<ISubject> fSubject;
    LXIID fProtocol;
    std::vector<ClassID> fHeard;
};

/// What the hooks of a test's object were called with, in words.
struct Diary {
    /// The entries since the last call.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
    void Note(std::string entry) { entries.push_back(std::move(entry)); }

    std::vector<std::string> entries;
};

/// The bytes of integers as a stream holds them, each at the width of its type.
Bytes BytesOf(auto... values)
{
    MemoryStream stream;
    (stream.XferBytes(&values, sizeof values), ...);
    return stream.GetBytes();
}

/// The bytes that an object that moves itself, such as a node ID, writes.
Bytes Written(const auto& object)
{
    MemoryStream stream;
    object->Write(&stream);
    return stream.GetBytes();
}

// How failed expectations show the host's values.
void PrintTo(const WideString& text, std::ostream* out);
void PrintTo(const LXString& text, std::ostream* out);
void PrintTo(const LXPoint& point, std::ostream* out);
void PrintTo(const LXRect& rect, std::ostream* out);

template <class Kind, uint32 kInvalidValue>
void PrintTo(const IDType<Kind, kInvalidValue>& id, std::ostream* out)
{
    *out << "0x" << std::hex << id.Get() << std::dec;
}
