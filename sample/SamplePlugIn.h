#pragma once

#include "standin/driver/User.h"
#include "standin/graphics/Pixels.h"

#include <optional>
#include <span>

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

} // namespace sample

extern "C" const sample::SamplePlugIn* GetSamplePlugIn();
