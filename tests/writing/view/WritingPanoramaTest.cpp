#include "platform/host/text/GalleyData.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Views.h"
#include "sample/windows/ScrolledView.h"
#include "standin/host/text/StoryView.h"
#include "tests/support/HostTest.h"
#include "writing/view/CWritingPanorama.h"

namespace {

constexpr ClassID kWritingViewBoss = ClassID::Named("WritingViewBoss");

/// A 200 by 120 view without lines beside a view that follows it, in a panel within a panel.
struct WritingPanorama : HostTest {
    static bool DefineView()
    {
        DefineBoss(kWritingViewBoss)
            .Like(kWidgetBoss)
            .With<KSControlView>()
            .With<CWritingPanorama>(IPanorama::kIID, /*pushTransform=*/true)
            .With<StoryViewModel>();
        return true;
    }

    bool defined = DefineView();
    IControlView* root =
        ShowInWindow({.boss = kPanelBoss,
                      .frame = {0, 0, 300, 120},
                      .children = {{.boss = kPanelBoss,
                                    .frame = {0, 0, 300, 120},
                                    .children = {{kWritingViewBoss, kStoryTextWidgetID, {0, 0, 200, 120}},
                                                 {kChartBoss, kStorySiblingWidgetID, {200, 0, 300, 120}}}}}});
    IPanorama* panorama = Peek<IPanorama>(FindDescendant(root, kStoryTextWidgetID));
    IPanorama* sibling = Peek<IPanorama>(FindDescendant(root, kStorySiblingWidgetID));
};

TEST_F(WritingPanorama, WithoutLinesReachesFiftyThousandDown)
{
    EXPECT_EQ(panorama->GetBounds(), LXRect(0, 0, 10000, 50000));
    EXPECT_EQ(panorama->GetXScaleFactor(), 1);
    panorama->ScalePanorama(2, 2);
    EXPECT_EQ(panorama->GetYScaleFactor(), 1);
}

TEST_F(WritingPanorama, ScrollsDownByWholeUnitsAndTakesItsSiblingAlong)
{
    EXPECT_EQ(panorama->ScrollBy({30, 12.7}), LXPoint(0, 12));
    EXPECT_EQ(panorama->GetScrollOffset_neg(), LXPoint(0, -12));
    EXPECT_EQ(sibling->GetScrollOffset_neg(), LXPoint(0, -12));

    EXPECT_EQ(panorama->ScrollBy({0, -40}), LXPoint(0, -12)) << "no higher than the top";
    panorama->ScrollTo_neg({-5.5, -30.8});
    EXPECT_EQ(panorama->GetScrollOffset_neg(), LXPoint(-5, -30));
    EXPECT_EQ(sibling->GetScrollOffset_neg(), LXPoint(0, -30));
}

TEST_F(WritingPanorama, AutoScrollsByALineOrSevenBeyondThePointer)
{
    const struct {
        LXPoint point;
        LXPoint step;
    } cases[] = {
        {{100, 60}, {0, 0}},  {{100, 130}, {0, 22}}, {{100, -5}, {0, 0}},
        {{210, 60}, {94, 0}}, {{10020, 60}, {0, 0}},
    };
    for (const auto& [point, step] : cases)
        EXPECT_EQ(panorama->GetAutoScrollDelta(point), step) << testing::PrintToString(point);
}

} // namespace
