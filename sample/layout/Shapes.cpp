/*
 * Builds an oval as a path with curve handles, and rotates a node through its matrix, leaving its
 * geometry as it is.
 */
#include "sample/layout/Shapes.h"

#include "standin/host/layout/Layout.h"

using namespace standin;

Node* sample::AddOval(Node* parent, const LXRect& box)
{
    constexpr LXReal kHandleShare = 0.275;
    const LXPoint across{box.Width() * kHandleShare, 0};
    const LXPoint down{0, box.Height() * kHandleShare};
    // The sides are taken clockwise, so ahead points along the path: a box 100 wide has handles
    // 27.5 either side of its top point.
    const auto smooth = [&](LXRect::PointIndex side, const LXPoint& ahead) {
        const LXPoint anchor = box.GetPoint(side);
        return LXPathPoint{anchor - ahead, anchor, anchor + ahead};
    };
    return AddPath(parent,
                   {smooth(LXRect::kTop, across), smooth(LXRect::kRight, down),
                    smooth(LXRect::kBottom, -across), smooth(LXRect::kLeft, -down)},
                   /*isOpen=*/false);
}

void sample::Rotate(Node* item, LXReal degrees)
{
    const LXPoint center = Peek<IItemGeometry>(item)->GetBoundingBox().Center();
    // The leftmost matrix acts first: the centre goes to the origin, the turn happens there, and
    // the old placement follows.
    item->SetInnerToParent(LXMatrix::Translation(-center) * LXMatrix::Rotation(degrees) *
                           LXMatrix::Translation(center) * item->InnerToParent());
}
