/*
 * Helpers for the panorama code: a checked cast to a widget's toolkit sub-view, the filling of a
 * matrix record and a region's bounding box.
 */
#include "windows/panorama/PanoramaUtils.h"

#include "platform/toolkit/Nodes.h"
#include "platform/win32/Regions.h"

ksaui::ui::UI_SubView* GetToolkitSubView(const ILXUnknown* widget)
{
    return dynamic_cast<ksaui::ui::UI_SubView*>(GetToolkitNode(widget));
}

MatrixRecord& InitMatrixRecord(MatrixRecord& record, const LXMatrix& matrix)
{
    return record = {MatrixRecord::kPlainMatrix, matrix};
}

RECT GetRegionBounds(HRGN region)
{
    RECT box{};
    GetRgnBox(region, &box);
    return box;
}
