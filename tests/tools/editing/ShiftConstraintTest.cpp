#include "tools/editing/ShiftConstraint.h"
#include "tests/support/HostTest.h"

namespace {

TEST(ShiftConstraint, TakesADragToTheNearerAxisOrTo45Degrees)
{
    const LXPoint anchor{100, 100};
    const struct {
        LXPoint drag;
        LXPoint constrained;
    } cases[] = {
        {{10, 4}, {10, 0}},                         // flatter than 1/2
        {{10, 6}, {6, 6}},                          // the longer leg is shortened
        {{4, 10}, {0, 10}},                         // steeper than 2
        {{-7, 5}, {-5, 5}},                         // the sign of the longer leg stays
        {{5, -7}, {5, -5}},     {{5, 0.5}, {5, 0}}, // a shorter leg below 1 counts as none
        {{0.5, 0.9}, {0, 0.9}}, {{8, 8}, {8, 8}},
        {{8, -8}, {8, -8}},     {{-10, 5}, {-5, 5}}, // a slope of 2 is still diagonal
        {{-10, 4.9}, {-10, 0}}, {{0, 0}, {0, 0}},
    };
    for (const auto& [drag, constrained] : cases) {
        LXPoint point = anchor + drag;
        ShiftConstrainPoint(anchor, point);
        EXPECT_EQ(point, anchor + constrained) << "for a drag of " << testing::PrintToString(drag);
    }
}

} // namespace
