#pragma once

#include "platform/host/documents/Presentations.h"

namespace standin {

/// The search for presentations, and the commands that close documents and windows. A plug-in gives each
/// document its IPresentationList, and the application its IWindowList.
void InstallPresentations();

} // namespace standin
