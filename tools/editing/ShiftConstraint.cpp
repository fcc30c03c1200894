#include "tools/editing/ShiftConstraint.h"

void ShiftConstrainPoint(const LXPoint& anchor, LXPoint& point)
{
    constexpr LXReal kLargestDiagonalSlope = 2.00000001;

    const LXReal dx = point.x - anchor.x;
    const LXReal dy = point.y - anchor.y;
    // A tie goes to y.
    const bool xIsLonger = std::abs(dx) > std::abs(dy) + kRealTolerance;
    const LXReal longer = xIsLonger ? dx : dy;
    const LXReal shorter = xIsLonger ? dy : dx;

    if (std::trunc(std::abs(shorter)) == 0 || std::abs(longer / shorter) > kLargestDiagonalSlope) {
        (xIsLonger ? point.y : point.x) = xIsLonger ? anchor.y : anchor.x;
        return;
    }

    const LXReal leg = longer > kRealTolerance ? std::abs(shorter) : -std::abs(shorter);
    if (xIsLonger)
        point.x = anchor.x + leg;
    else
        point.y = anchor.y + leg;
}
