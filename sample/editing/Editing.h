#pragma once

namespace sample {

/// Defines the trackers that edit page items, and registers them.
void DefineEditing();

} // namespace sample
