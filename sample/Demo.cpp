// Loads the library and the sample plug-in as a host does, plays scenes, and writes a picture of each.

#include "platform/host/IPlugIn.h"
#include "sample/SamplePlugIn.h"
#include "standin/host/Session.h"
#include "standin/toolkit/Desktop.h"
#include "standin/win32/System.h"

#include <iostream>

using namespace standin;
namespace fs = std::filesystem;

namespace {

// The stage ends with this function, so a picture that the scene took itself is copied out before
// it goes.
Pixels Play(const sample::Scene& scene)
{
    sample::Stage stage;
    scene.play(stage);
    if (stage.picture)
        return *stage.picture;

    stage.user.Idle();
    return The<Desktop>().Screenshot();
}

// Each scene gets a host of its own, so the bosses are defined anew each time. The host must exist
// before the library loads into its session.
void PlayInFreshHost(IPlugIn& library, const sample::SamplePlugIn& plugIn, const sample::Scene& scene,
                     const fs::path& picture)
{
    Host host;
    Require(library.Load(Session()), "the library loads");
    plugIn.define();
    Play(scene).WritePNG(picture);

    // The leftovers are only reported once the library has unloaded. By then the picture is
    // written, so a scene that leaves something behind fails but still has its picture.
    const auto leftovers = host.Stop();
    Require(library.Unload(), "the library unloads");
    if (!leftovers.empty())
        Fail("left over: " + leftovers.front());
}

int Usage(std::span<const sample::Scene> scenes)
{
    std::cerr << "usage: ./run demo [SCENE]\nThe scenes are:";
    for (const sample::Scene& scene : scenes)
        std::cerr << ' ' << scene.name;
    std::cerr << '\n';
    return 2;
}

} // namespace

/// The arguments are the folder for the pictures and, to play only one scene, its name.
int main(int argc, char** argv)
try {
    // The libraries are looked for beside the program itself, whatever the working directory is.
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    const LoadedModule libraryModule{folder / "libGizmotray.so"};
    const LoadedModule sampleModule{folder / "libSample.so"};
    IPlugIn& library = *libraryModule.Find<IPlugIn*()>("GetWidgetPlugIn")();
    const sample::SamplePlugIn& plugIn = *sampleModule.Find<decltype(GetSamplePlugIn)>("GetSamplePlugIn")();

    const auto isWanted = [&](const sample::Scene& scene) {
        return argc == 2 || std::string_view{argv[2]} == scene.name;
    };
    // The count is checked first because isWanted reads argv[2] unless argc is 2. An unknown scene
    // name also ends here, since no scene matches it.
    if (argc < 2 || argc > 3 || std::ranges::none_of(plugIn.scenes, isWanted))
        return Usage(plugIn.scenes);

    fs::create_directories(argv[1]);
    for (const sample::Scene& scene : plugIn.scenes) {
        if (!isWanted(scene))
            continue;

        const fs::path picture = fs::path{argv[1]} / (std::string{scene.name} + ".png");
        // Flushed before the scene plays, so that the name is already out if the scene brings the
        // program down.
        std::cout << scene.name << ": " << std::flush;
        PlayInFreshHost(library, plugIn, scene, picture);
        std::cout << picture.string() << '\n';
    }
    return 0;
} catch (const std::exception& failure) {
    // The first failure ends the run, and the scenes after it are not played.
    std::cerr << failure.what() << '\n';
    return 1;
}
