/*
 * Gathers the definitions of the selection, point and rubber band trackers behind a single call.
 */
#include "sample/editing/Editing.h"

#include "sample/editing/PointTracker.h"
#include "sample/editing/RubberBandTracker.h"
#include "sample/editing/SelectionTracker.h"

namespace sample {

void DefineEditing()
{
    DefineSelectionTracker();
    DefinePointTracker();
    DefineRubberBandTracker();
}

} // namespace sample
