#pragma once

namespace sample {

/// Completes the story views: their panorama, display data and thread, the observer of their text, and the
/// compose task of their windows.
void DefineTextViews();

} // namespace sample
