#include "tests/support/HostTest.h"

#include "sample/SamplePlugIn.h"
#include "standin/driver/RandomUser.h"

#include <cstdlib>

// A user who does anything at all in a scene's windows finds no fault, and leaves nothing behind. For a longer
// run, or another one, set RANDOM_USER_ACTIONS (for each scene) and RANDOM_USER_SEED.

namespace sample {

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.name;
}

} // namespace sample

namespace {

constexpr int64 kActionsPerScene = 2000;
constexpr int64 kSeed = 1;

int64 Setting(const char* name, int64 otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::strtoll(value, nullptr, 10) : otherwise;
}

class RandomUse : public HostTest, public testing::WithParamInterface<Scene> {};

TEST_P(RandomUse, FindsNoFaultAndLeavesNothing)
{
    const Scene& scene = GetParam();
    Stage stage;
    scene.play(stage);

    RandomUser anyone{stage.user, static_cast<uint32>(Setting("RANDOM_USER_SEED", kSeed))};
    const int64 actions = Setting("RANDOM_USER_ACTIONS", kActionsPerScene);
    try {
        if (scene.reopen)
            anyone.PlayIn(scene.reopen, actions);
        else
            anyone.Play(actions);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << ", after " << anyone.ActionCount()
                      << " actions; the last was: " << anyone.LastAction();
    }
}

std::string NameOf(const testing::TestParamInfo<Scene>& scene)
{
    std::string name = scene.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

const std::span<const Scene> kScenes = GetSamplePlugIn()->scenes;
INSTANTIATE_TEST_SUITE_P(EachScene, RandomUse, testing::ValuesIn(kScenes.begin(), kScenes.end()), NameOf);

} // namespace
