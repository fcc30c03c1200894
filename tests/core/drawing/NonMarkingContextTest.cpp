/*
 * Checks a graphics context built on a view: fills and text measuring leave the view's pixels as
 * they were, and its transform follows the view's position.
 */
#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "standin/graphics/Text.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"

namespace {

using NonMarkingContext = HostTest;

TEST_F(NonMarkingContext, FollowsItsViewAndMeasuresWithoutMarkingIt)
{
    IControlView* view = ShowInWindow({.boss = kPanelBoss, .frame = {10, 20, 60, 70}});
    const Pixels before = SurfaceOf(view).GetPixels();

    NonMarkingRVXGraphicsContext context{view};
    context.GetPort()->FillRect(view->GetLocalFrame());
    EXPECT_EQ(SurfaceOf(view).GetPixels(), before);
    // The single & is dropped and && counts as one character, so the nine characters of "Save &
    // go" at 10 each make 90.
    EXPECT_EQ(StringUtils::LXMeasureString(&context, "&Save && go", FixedFont(10), /*hasMnemonics=*/true).x,
              90);

    view->MoveTo({5, 6});
    // The view moved after the context was built, so the transform cannot be a copy taken at
    // construction.
    EXPECT_EQ(context.GetTransform().Transform(kZeroPoint), LXPoint(5, 6));
    EXPECT_TRUE(NonMarkingRVXGraphicsContext{nullptr}.GetTransform().IsIdentity());
}

} // namespace
