/*
 * Checks which of nine positions a click, a key or the direction of a line picks, also with the
 * item turned or flipped. The click and key tests write angle, scale or mode straight into the
 * proxy's ProxyData, send the input, and read the position back from the same object.
 */
#include "sample/controls/Proxy.h"

#include "core/controls/C9PointProxyEH.h"
#include "core/events/KeyFocusHandler.h"
#include "standin/host/KeyFocusManager.h"
#include "tests/support/HostTest.h"

namespace {

using enum IReferencePointData::ReferencePointPosition;
using Position = C9PointProxyEH::Position;

class NinePointProxy : public HostTest {
protected:
    // A square of 32 units, so its centre is {16, 16}, the point that the click offsets are added
    // to.
    IControlView* proxy = ShowInWindow({.boss = kProxyBoss, .frame = {10, 10, 42, 42}});
    ProxyData* item = As<ProxyData>(proxy);
};

TEST_F(NinePointProxy, ClickPicksThePositionThatShowsThere)
{
    // Offsets grow to the right and down, and the flip comes before the turn. At 450 degrees with
    // scale {-1, 1}, left middle is flipped to the right and the quarter turn brings it to the
    // top, where {0, -7} hits it.
    const struct {
        LXReal angle;
        LXPoint scale, fromCenter;
        Position picked;
    } cases[] = {
        {0, {1, 1}, {0, 0}, kCenter},        {10, {1, 1}, {-10, -10}, kTopLeft},
        {0, {1, 1}, {11, 0}, kNoPosition},   {0, {-2, 1}, {-7, 0}, kRightMiddle},
        {0, {1, -1}, {7, 7}, kTopRight},     {80, {1, 1}, {-7, -7}, kTopRight},
        {-90, {1, 1}, {0, -7}, kLeftMiddle}, {450, {-1, 1}, {0, -7}, kLeftMiddle},
        {30, {1, 1}, {0, -14}, kTopRight},   {30, {1, 1}, {5, 5}, kBottomMiddle},
        {30, {1, 1}, {-9, -9}, kNoPosition}, {-45, {1, 1}, {0, -12}, kTopLeft},
        {90, {0, 1}, {7, 0}, kRightMiddle},
    };
    for (const auto& [angle, scale, fromCenter, picked] : cases) {
        // Cleared so that the result stems from this row's click alone.
        item->position = kNoPosition;
        item->angle = angle;
        item->scale = scale;
        user.Click({proxy, LXPoint{16, 16} + fromCenter});
        EXPECT_EQ(item->position, picked) << angle << " at " << fromCenter.x << ", " << fromCenter.y;
    }
}

TEST_F(NinePointProxy, LineKeepsItsSquaresWhenRotated)
{
    item->mode = IReferencePointData::kLineMode;
    item->angle = 45;
    // This is {-9, -9} from the centre, the direction in which a turn of 45 degrees carries the
    // top middle.
    user.Click({proxy, {7, 7}});
    EXPECT_EQ(item->position, kTopMiddle);
}

TEST_F(NinePointProxy, KeysMoveAmongThePointsAsTheyShow)
{
    // Keys follow what is seen: after a turn of 90 degrees the top right point shows at the top
    // left, so Num 7 picks it. Right from the bottom right wraps to the top left.
    const struct {
        Position from;
        VirtualKey key;
        Position to;
        LXReal angle = 0, horizontalScale = 1;
    } cases[] = {
        {kBottomRight, kVirtualRightArrowKey, kTopLeft},
        {kTopLeft, kVirtualLeftArrowKey, kBottomRight},
        {kTopMiddle, kVirtualUpArrowKey, kBottomMiddle},
        {kBottomMiddle, kVirtualDownArrowKey, kTopMiddle},
        {kNoPosition, kVirtualUpArrowKey, kBottomRight},
        {kTopLeft, kNumericPad5, kCenter},
        {kCenter, VirtualKeyOf(U'7'), kTopLeft},
        {kCenter, kNumericPad7, kTopRight, 90},
        {kCenter, kVirtualLeftArrowKey, kRightMiddle, 0, -1},
    };
    MakeKeyFocusTarget(Peek<IEventHandler>(proxy));
    for (const auto& [from, key, to, angle, horizontalScale] : cases) {
        item->position = from;
        item->angle = angle;
        item->scale.x = horizontalScale;
        user.Key(key);
        EXPECT_EQ(item->position, to) << "from " << from;
    }

    user.Key(kVirtualEscapeKey);
    EXPECT_FALSE(HasKeyFocus(proxy));
}

TEST_F(NinePointProxy, LinesEndAtOppositePositions)
{
    // On a slanting line the first position is the left end, whichever way the line runs: from
    // zero to {-5, -1} it is top left, where the line ends.
    const struct {
        LXPoint to;
        Position first, last;
    } cases[] = {{{0, 5}, kTopMiddle, kBottomMiddle},
                 {{5, 0}, kLeftMiddle, kRightMiddle},
                 {{5, -1}, kBottomLeft, kTopRight},
                 {{-5, -1}, kTopLeft, kBottomRight}};
    for (const auto& [to, first, last] : cases) {
        EXPECT_EQ(C9PointProxyEH::GetFirstPosition({kZeroPoint, to}), first);
        EXPECT_EQ(C9PointProxyEH::GetLastPosition({kZeroPoint, to}), last);
    }
}

TEST_F(NinePointProxy, DiamondOfNoPositionContainsNothing)
{
    C9PointProxyEH::Diamond outline;
    C9PointProxyEH::MakeDiamond(outline, kZeroPoint, 21);
    EXPECT_FALSE(
        C9PointProxyEH::Contains(C9PointProxyEH::GetCornerDiamond(kNoPosition, outline, 7), kZeroPoint));
}

} // namespace
