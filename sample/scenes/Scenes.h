#pragma once

#include "sample/SamplePlugIn.h"

namespace sample {

/// The sample's own scenes, in the order in which they are played. Those of the add-ons follow them.
std::span<const Scene> OwnScenes();

void PlayDialogs(Stage& stage);
void PlayDrag(Stage& stage);
void PlayDraw(Stage& stage);
void PlayFields(Stage& stage);
void PlayFocus(Stage& stage);
void PlayHandles(Stage& stage);
void PlayLists(Stage& stage);
void PlayPalettes(Stage& stage);
void PlayRubberBand(Stage& stage);
void PlayStyleDialog(Stage& stage);
void PlayStory(Stage& stage);
void PlayStyles(Stage& stage);
void PlayTools(Stage& stage);
void PlayViews(Stage& stage);

/// The dialogs of these scenes, as they are when the scene has been played.
void RunDocumentSetupDialog();
void RunObjectStyleDialog();

/// The second half of PlayFields, in a window of its own.
void PlayControlsBesideFields(Stage& stage);
/// The swatch list of the scene "styles", in a window of its own.
void PlaySwatchesBesideStyles(Stage& stage);

} // namespace sample
