#pragma once

#include "core/plugin/Export.h"
#include "platform/host/MatrixRecord.h"

class ILXUnknown;

namespace ksaui::ui {
class UI_SubView;
}

/// The widget's toolkit node, not counted; null when it has none, or one that is no sub-view.
GIZMOTRAY_EXPORT ksaui::ui::UI_SubView* GetToolkitSubView(const ILXUnknown* widget);

/// Makes the record ask for bounds under the matrix, and answers it.
GIZMOTRAY_EXPORT MatrixRecord& InitMatrixRecord(MatrixRecord& record, const LXMatrix& matrix);

/// The smallest box around the region; all zeros for none.
GIZMOTRAY_EXPORT RECT GetRegionBounds(HRGN region);
