#pragma once

#include "standin/driver/User.h"
#include "standin/graphics/Pixels.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace sample {

/// Where a scene is played.
struct Stage {
    /// Takes the scene's picture now, as it is. Otherwise it is taken, after a repaint, when the scene ends.
    void TakePicture();

    standin::User user;
    std::optional<standin::Pixels> picture;
};

/// Something that a user does with the library. It checks what it shows with standin::Require.
struct Scene {
    const char* name;
    void (*play)(Stage& stage);
    /// For a scene whose windows are gone when it ends, such as a modal dialog: shows them again after it has
    /// been played, and returns when the user closes them. Null for a scene whose windows stay.
    void (*reopen)() = nullptr;
};

/// What the sample plug-in offers a host.
struct SamplePlugIn {
    /// Defines the plug-in's bosses and resources in the running host.
    void (*define)();
    std::span<const Scene> scenes;
};

/// A plug-in of one's own, in a folder beside the sample, that joins what the sample offers: every host of the
/// tests and the demo defines its bosses after the sample's, and the demo and the tests' random user play its
/// scenes after the sample's. Among themselves the add-ons go in the order of their names. Its define function
/// defines the folder's bosses with DefineBoss (standin/host/Bosses.h). Make one at namespace scope in one of
/// the folder's sources, which the folder adds to the sample's library:
///
///     const sample::AddOn kMyPlugIn{"myplugin", DefineMyPlugIn, {{"my-dialog", PlayMyDialog}}};
struct AddOn {
    AddOn(const char* name, void (*define)(), std::initializer_list<Scene> scenes);

    const char* const name;
    void (*const define)();
    const std::vector<Scene> scenes;
};

} // namespace sample

extern "C" const sample::SamplePlugIn* GetSamplePlugIn();
