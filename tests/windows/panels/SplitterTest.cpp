/*
 * Checks a splitter panel: two child panels with a bar between them that the user drags or clicks.
 * Open builds a panel from settings and looks up its parts, so it comes first in each test and may
 * be called again for a fresh panel. Tests move the bar through the simulated user, the controller
 * or a resize, then compare frames, visibility and the stored position. In the vertical layout the
 * bar is 6 thick, so with a height of 400 its lowest position is 394.
 */
#include "sample/windows/Splitter.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/toolkit/Splitter.h"
#include "tests/support/HostTest.h"

namespace {

constexpr WidgetID kTopID{1};
constexpr WidgetID kBottomID{2};
constexpr WidgetID kStretchingID{3};

constexpr int32 kToTop = SplitterSettings::kClickToTop;
constexpr int32 kToBottom = SplitterSettings::kClickToBottom;
constexpr int32 kBack = SplitterSettings::kClickBack;

class SplitterPanel : public HostTest {
protected:
    void Open(const SplitterSettings& settings, const LXPoint& size = {300, 400})
    {
        panel = ShowInWindow(Splitter({kZeroPoint, size}, settings, {.boss = kPanelBoss, .id = kTopID},
                                      {.boss = kPanelBoss, .id = kBottomID}));
        top = FindDescendant(panel, kTopID);
        bottom = FindDescendant(panel, kBottomID);
        data = As<SplitterData>(panel);
        controller = Peek<ISplitterPanelController>(panel);
    }

    // The bar is the third child, after the two panels. It is looked up on each call because the
    // controller can replace it, which would leave a stored pointer stale.
    IControlView* Bar() const { return Peek<IPanelControlData>(panel)->GetWidget(2); }

    IControlView* panel = nullptr;
    IControlView* top = nullptr;
    IControlView* bottom = nullptr;
    SplitterData* data = nullptr;
    ISplitterPanelController* controller = nullptr;
};

TEST_F(SplitterPanel, LaysOutSnapsCollapsesOnAClickAndComesBack)
{
    Open({.topSnap = 20,
          .bottomSnap = 30,
          .bottomCollapsible = true,
          .initialProportion = 0.25,
          .clickFlags = kToBottom | kBack});
    // The proportion applies to the full height, bar included: 0.25 * 400 = 100.
    EXPECT_EQ(top->GetFrame(), LXRect(0, 0, 300, 100));
    EXPECT_EQ(Bar()->GetFrame(), LXRect(0, 100, 300, 106));
    EXPECT_EQ(bottom->GetFrame(), LXRect(0, 106, 300, 400));

    // The drag would leave the top panel under its snap distance of 20. That panel is not
    // collapsible, so the bar stops at 20 instead of going to 0.
    user.Drag(Bar(), {panel, {150, 10}});
    EXPECT_EQ(top->GetFrame().bottom, 20);
    // The bar is held by its middle, 3 below its edge, so dropping it at 153 puts the edge at 150.
    // This is the position the second click returns to.
    user.Drag(Bar(), {panel, {150, 153}});

    user.Click(Bar());
    EXPECT_EQ(Bar()->GetFrame(), LXRect(0, 394, 300, 400));
    EXPECT_FALSE(bottom->IsVisible());

    user.Click(Bar());
    EXPECT_EQ(bottom->GetFrame(), LXRect(0, 156, 300, 400));
    EXPECT_TRUE(bottom->IsVisible());
}

TEST_F(SplitterPanel, SnapsNearTheEnds)
{
    // Within a snap distance of an end, the edge goes to the snap position, or right to the end if
    // that panel may collapse. For 370 that is 400 - 6 - 30 = 364, or 394 when collapsed; the
    // horizontal case collapses at the full 400.
    const struct {
        bool horizontal, collapsible;
        int32 asked, expected;
    } cases[] = {
        {false, false, 10, 20}, {false, false, 370, 364}, {false, false, 200, 200},
        {false, true, 10, 0},   {false, true, 370, 394},  {true, true, 370, 400},
    };
    for (const auto& [horizontal, collapsible, asked, expected] : cases) {
        Open({.horizontal = horizontal,
              .topSnap = 20,
              .bottomSnap = 30,
              .topCollapsible = collapsible,
              .bottomCollapsible = collapsible},
             {400, 400});
        // The result tells whether the edge was put elsewhere than asked, so 200 gives false.
        EXPECT_EQ(controller->SetSplitterEdge(asked), asked != expected);
        EXPECT_EQ(data->GetPosition(), expected);
        // Resting at the snap position counts as being at that end, just as a collapsed panel
        // does.
        EXPECT_EQ(controller->IsSplitterTop(), asked == 10);
        EXPECT_EQ(controller->IsSplitterBottom(), asked == 370);
        EXPECT_EQ(top->IsVisible(), expected != 0);
    }
}

TEST_F(SplitterPanel, ClicksGoRoundAsTheFlagsAllow)
{
    // The bar starts in the middle, at 200. With both ends allowed, a click goes to the bottom
    // first and then to the top; going back comes after the last end.
    const struct {
        int32 flags;
        std::vector<int32> positions;
    } cases[] = {
        {0, {200, 200, 200}},
        {kToTop, {0, 0, 0}},
        {kToTop | kBack, {0, 200, 0}},
        {kToTop | kToBottom, {394, 0, 394}},
        {kToTop | kToBottom | kBack, {394, 0, 200}},
    };
    for (const auto& [flags, positions] : cases) {
        Open({.clickFlags = flags});
        for (const int32 position : positions) {
            user.Click(Bar());
            EXPECT_EQ(data->GetPosition(), position) << flags;
        }
    }
}

TEST_F(SplitterPanel, IsFirstPlacedInSightAndNeverBelowZero)
{
    Open({.topSnap = 20, .topCollapsible = true, .initialProportion = 0.01});
    // 0.01 * 400 = 4 would collapse the panel, but the first placement keeps it in view at its
    // snap distance.
    EXPECT_EQ(data->GetPosition(), 20);
    Open({}, {300, 5});
    // A height of 5 is less than the bar's 6, and the position stops at 0 rather than -1.
    EXPECT_EQ(data->GetPosition(), 0);
}

TEST_F(SplitterPanel, ResizingKeepsTheFixedPanelOrTheProportion)
{
    const struct {
        WidgetID fixed;
        LXReal height;
        int32 position;
    } cases[] = {
        {kBottomID, 500, 344}, {kBottomID, 100, 0},          {kTopID, 500, 244},
        {kTopID, 200, 194},    {kInvalidWidgetID, 500, 305},
    };
    for (const auto& [fixed, height, position] : cases) {
        Open({.fixedPanel = fixed});
        controller->SetSplitterEdge(244);
        panel->Resize({300, height});
        EXPECT_EQ(Bar()->GetFrame().top, position);
    }
}

TEST_F(SplitterPanel, ResizingOpensACollapsedPanelWhereBothFit)
{
    const struct {
        int32 collapsedAt;
        LXReal height;
        // A panel reopens at its snap distance: 20 from the top, or 500 - 6 - 30 = 464 for the
        // bottom one. At a height of 62 it stays collapsed.
        int32 position;
    } cases[] = {{0, 500, 20}, {394, 500, 464}, {0, 62, 0}};
    for (const auto& [collapsedAt, height, position] : cases) {
        Open({.topSnap = 20, .bottomSnap = 30, .topCollapsible = true, .bottomCollapsible = true});
        controller->SetSplitterEdge(collapsedAt);
        panel->Resize({300, height});
        EXPECT_EQ(data->GetPosition(), position);
    }
}

TEST_F(SplitterPanel, AStretchingChildNeverTurnsInsideOut)
{
    Open({.horizontal = true});
    const auto child = Build(
        {.boss = kPanelBoss, .id = kStretchingID, .frame = {10, 0, 40, 20}, .binding = kBindLeft | kBindRight});
    Peek<IPanelControlData>(top)->AddWidget(child);
    controller->SetSplitterEdge(100);
    // The top panel narrows from 150 to 100, which would carry the child's right edge from 40 to
    // -10; it stops at the left edge, 10.
    EXPECT_EQ(child->GetFrame(), LXRect(10, 0, 10, 20));
}

TEST_F(SplitterPanel, SwapsItsPanelsReplacesItsBarAndShowsOneOrNone)
{
    Open({});
    // Child 1, the bottom panel, now takes the upper place.
    controller->SetTopWidgetIndex(1);
    EXPECT_EQ(bottom->GetFrame(), LXRect(0, 0, 300, 200));

    controller->SetSplitterDrawWidgetClassID(kPushButtonBoss);
    EXPECT_EQ(GetClass(Bar()), kPushButtonBoss);
    EXPECT_EQ(Bar()->GetFrame(), LXRect(0, 200, 300, 206));

    // The value is a child index, not a place: 0 still means the panel called top, although it was
    // just swapped down. Nothing changes until the panels are synchronised.
    data->onlyPanel = 0;
    controller->SyncPanelsToSplitter();
    EXPECT_EQ(top->GetFrame(), panel->GetLocalFrame());
    EXPECT_FALSE(bottom->IsVisible() || Bar()->IsVisible());

    panel->Hide();
    controller->SyncPanelsToSplitter();
    EXPECT_FALSE(top->GetVisibleState());
}

} // namespace
