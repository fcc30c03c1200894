#pragma once

#include "platform/host/IDs.h"

namespace sample {

/// The tracker of the selection tool, which the registry gives for presses beside the handles.
inline constexpr ClassID kSelectionTrackerBoss = ClassID::Named("SelectionTrackerBoss");

/// Defines the trackers that edit page items, and registers them.
void DefineEditing();

} // namespace sample
