#pragma once

namespace standin {

/// Gives dialog windows their preview support, and defines the preview and end-dialog commands. A preview is
/// one command sequence, named after its dialog; the commands act on the one that began last.
void InstallPreview();

} // namespace standin
