#include "lists/tree/TreeScrollBarSizes.h"

#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeView.h"

int32 TreeScrollBarSizes::Get(const IControlView* tree, bool horizontal)
{
    int32& size = horizontal ? fHorizontalBarHeight : fVerticalBarWidth;
    if (size < 0) {
        const LXPoint taken = tree->GetFrame().Dimensions() - FrameInsideBars(tree).Dimensions();
        size = Saturate(horizontal ? taken.y : taken.x);
    }
    return size;
}

RECT TreeScrollBarSizes::BoxInsideBars(const IControlView* tree)
{
    const InterfacePtr<ITreeViewAttributes> attributes{tree};
    RECT box = tree->GetBBox();
    if (attributes->HasScrollBar(ITreeViewAttributes::kVertical))
        box.right -= Get(tree, /*horizontal=*/false);
    if (attributes->HasScrollBar(ITreeViewAttributes::kHorizontal))
        box.bottom -= Get(tree, /*horizontal=*/true);
    return box;
}

LXRect TreeScrollBarSizes::FrameInsideBars(const IControlView* tree)
{
    LXRect frame = tree->GetLocalFrame();
    if (const IControlView* bar = FindDescendant(tree, kVerticalScrollBarWidgetID))
        frame.right = bar->GetFrame().left;
    if (const IControlView* bar = FindDescendant(tree, kHorizontalScrollBarWidgetID))
        frame.bottom = bar->GetFrame().top;
    return frame;
}
