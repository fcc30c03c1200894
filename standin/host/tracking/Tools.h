#pragma once

#include "platform/host/tracking/Tools.h"

#include <filesystem>

namespace standin {

/// A new tool of the class, in the session's database and in the tool box; not yet chosen.
ITool* AddTool(ClassID toolBoss);
/// Makes the tool box's tool of that class the active one, as a click on its button would.
void ChooseTool(ClassID toolBoss);

/// Until it is given one, a plug-in has no resource directory.
void SetResourceDirectory(PluginID plugIn, const VDFile& directory);

/// The tool manager, the modes that tools set in a workspace, and the cursor that follows the pointer.
void InstallTools();

} // namespace standin
