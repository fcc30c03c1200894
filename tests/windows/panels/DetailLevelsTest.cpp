/*
 * Checks the controllers that switch a panel between detail levels, where a level is a set of
 * child widgets to show or, for the size controller, one of two sizes. The fixture builds one
 * panel with three children, gives it a controller and loads the sets through the persistence
 * stream. Tests then change levels and compare child frames, panel size and the bytes written
 * back. Palettes and the host's size service come in where they affect the resulting size.
 */
#include "platform/toolkit/PanelControlData.h"
#include "standin/host/Session.h"
#include "standin/palette/Panels.h"
#include "tests/support/HostTest.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/panels/SetsDetailControllers.h"
#include "windows/panels/SizePanelDetailController.h"

namespace {

constexpr LXIID kDetailIID = IPanelDetailController::kIID;

/// A 200 by 300 panel whose children 1, 2 and 3 are as many tens high, and twice as wide.
class DetailLevels : public HostTest {
protected:
    // The children all start at the same place, so a test sees their stacking only if the
    // controller moves them. Child 3, for example, starts as (5, 100, 65, 130).
    static Widget Child(uint32 id)
    {
        return {.boss = kPanelBoss, .id = WidgetID{id}, .frame = LXRect(5, 100, 5 + id * 20, 100 + id * 10)};
    }

    /// With the sets {1}, {3, 1} and {2, 3}, no known level, and 1 as the default.
    template <class Controller>
    Controller* Give()
    {
        auto* controller = Put<Controller>(panel);
        // The stream holds the current level, the number of sets, each set as a length followed by
        // its IDs, and the default level. The controller must be on the panel before this, as
        // reading goes to whatever answers to the interface ID.
        Read(panel, kDetailIID, BytesOf(int16{9999}, 3, 1, 1, 2, 3, 1, 2, 2, 3, int16{1}));
        return controller;
    }

    // Lists frames in child order, not in the order of the set: for the set {3, 1}, child 1 comes
    // first although it lies below child 3.
    std::vector<LXRect> ShownFrames() const
    {
        std::vector<LXRect> frames;
        for (const auto& child : ChildrenOf(panel)) {
            if (child->GetVisibleState())
                frames.push_back(child->GetFrame());
        }
        return frames;
    }

    LXPoint PanelSize() const { return panel->GetFrame().Dimensions(); }

    IControlView* panel = RegisterPanel({.boss = kPanelBoss,
                                         .id = WidgetID{77},
                                         .frame = {0, 0, 200, 300},
                                         .children = {Child(1), Child(2), Child(3)}});
};

TEST_F(DetailLevels, StackTheirSetsAndRotateDownward)
{
    auto* levels = Give<SetsPanelDetailController>();
    // The unknown level 9999 has been replaced by the default, 1, so writing does not give back
    // the bytes that were read.
    EXPECT_EQ(Write(panel, kDetailIID), BytesOf(int16{1}, 3, 1, 1, 2, 3, 1, 2, 2, 3, int16{1}));

    levels->ShowDetailLevel(1);
    EXPECT_THAT(ShownFrames(), ElementsAre(LXRect(5, 30, 25, 40), LXRect(5, 0, 65, 30)));
    // Heights add up to 30 + 10 = 40; the width is left alone.
    EXPECT_EQ(PanelSize(), LXPoint(200, 40));

    // Rotation counts down and wraps from 0 to the last set.
    for (const int16 level : {0, 2, 1}) {
        levels->RotateDetailLevel();
        EXPECT_EQ(levels->GetDetailLevel(), level);
    }
    // Levels just outside 0 to 2 are ignored by each of these calls, and the current level stays.
    for (const int16 outside : {-1, 3}) {
        levels->ShowDetailLevel(outside);
        levels->AddToSet(outside, WidgetID{2});
        EXPECT_FALSE(levels->RemoveFromSet(outside, WidgetID{1}));
    }
    EXPECT_EQ(levels->GetDetailLevel(), 1);
}

TEST_F(DetailLevels, AddingShowsAtOnceAndRemovingDoesNot)
{
    auto* levels = Give<SetsPanelDetailController>();
    // Widget 3 is already in set 1, and set 0 is not the current one, so neither call lays the
    // panel out and its height stays 300.
    levels->AddToSet(1, WidgetID{3});
    levels->AddToSet(0, WidgetID{2});
    EXPECT_EQ(PanelSize().y, 300);

    // An ID without a widget adds no height. With widget 2 the stack is 30 + 10 + 20 = 60, and
    // that height remains after the removal.
    levels->AddToSet(1, WidgetID{404});
    levels->AddToSet(1, WidgetID{2});
    EXPECT_TRUE(levels->RemoveFromSet(1, WidgetID{2}));
    EXPECT_FALSE(levels->RemoveFromSet(1, WidgetID{2}));
    EXPECT_EQ(PanelSize().y, 60);
}

struct ManagedSizes : CLXUnknown<IPanelSizeUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 ManagesPanel(const IControlView*) const override { return true; }
    std::optional<LXPoint> GetManagedSize(const IControlView*) const override { return LXPoint{180, 40}; }
    void ForgetDocumentWidget(HWND) override {}
};

TEST_F(DetailLevels, TheHostHasItsSayOnSizeAndOnACompanionWidget)
{
    const auto outer =
        Build({.boss = kPanelBoss,
               .children = {{.boss = kPanelBoss}, {.boss = kPanelBoss, .id = kCompanionWidgetID}}});
    // The companion sits beside the panel's parent, so the controller has to look beyond its own
    // children to reach it.
    Peek<IPanelControlData>(ChildrenOf(outer).front())->AddWidget(panel);
    Peek<IPanelControlData>(panel)->AddWidget(Build(Child(kAccompaniedWidgetID.Get())));
    // The size service must be in place before a level is shown, as it is consulted during layout.
    Put<ManagedSizes>(Utilities());

    auto* levels = Give<SetsPanelDetailController>();
    levels->ShowDetailLevel(1);
    // The stack is as high as the managed size, 40, and the panel keeps its width of 200. At level
    // 0 the stack is only 10 high, and the panel takes the whole managed size.
    EXPECT_EQ(PanelSize(), LXPoint(200, 40));
    levels->ShowDetailLevel(0);
    EXPECT_EQ(PanelSize(), LXPoint(180, 40));
    // The accompanied widget is in none of the sets, so it is not shown, and its companion is
    // hidden with it.
    EXPECT_FALSE(FindDescendant(outer, kCompanionWidgetID)->IsVisible());
}

TEST_F(DetailLevels, LineUpFromTheLeft)
{
    Give<SetsHPanelDetailController>()->ShowDetailLevel(1);
    // Widths add up here: child 3 takes 0 to 60 and child 1 takes 60 to 80. The height stays 300.
    EXPECT_THAT(ShownFrames(), ElementsAre(LXRect(60, 0, 80, 10), LXRect(0, 0, 60, 30)));
    EXPECT_EQ(PanelSize(), LXPoint(80, 300));
}

TEST_F(DetailLevels, ZoomThePaletteInsteadOfThePanel)
{
    auto* levels = Give<ZoomSetsDetailController>();
    levels->ShowDetailLevel(0);
    EXPECT_EQ(PanelSize(), LXPoint(200, 300)) << "it is in no palette";

    FloatInPalette(panel);
    // With a palette around it, the panel gets the height of its set, 20 + 30 = 50.
    levels->ShowDetailLevel(2);
    EXPECT_THAT(ShownFrames(), ElementsAre(LXRect(5, 0, 45, 20), LXRect(5, 20, 65, 50)));
    EXPECT_EQ(PanelSize(), LXPoint(200, 50));
}

TEST_F(DetailLevels, FollowTheVisibleControlSets)
{
    auto* sets = Put<ControlSets>(panel);
    auto* levels = Give<ControlSetsDetailController>();
    levels->ShowDetailLevel(1);
    // Indexes count children from 0, so the set {3, 1} becomes 0 and 2.
    EXPECT_THAT(sets->GetVisibleIndexes(), ElementsAre(0, 2));
    EXPECT_EQ(ShownFrames().size(), 2u);

    // The level is worked out from what is visible. A combination that matches no set gives the
    // default, 1, and not the previous level, which was 0 before the third case.
    const std::pair<IControlSets::Indexes, int16> cases[] = {{{1, 2}, 2}, {{0}, 0}, {{0, 1, 2}, 1}, {{9}, 1}};
    for (const auto& [visible, level] : cases) {
        sets->SetVisibleIndexes(visible);
        EXPECT_EQ(levels->GetDetailLevel(), level);
    }
}

TEST_F(DetailLevels, ToggleBetweenTheDefaultSizeAndTheUsers)
{
    auto* levels = Put<SizePanelDetailController>(panel, kDetailIID);
    Read(panel, kDetailIID, BytesOf(bool16{true}));
    // A stream with only the flag brings no sizes. The default becomes the panel's own 200 by 300,
    // and the user's size is 15 wider and 25 higher.
    EXPECT_EQ(Write(panel, kDetailIID), BytesOf(bool16{false}, 200.0, 300.0, 215.0, 325.0));
    levels->RotateDetailLevel();
    EXPECT_EQ(levels->GetDetailLevel(), 0) << "it is in no palette";

    const PaletteRef palette = FloatInPalette(panel);
    // Level 7 is out of range and acts as the user's level.
    levels->ShowDetailLevel(7);
    EXPECT_EQ(PanelSize(), LXPoint(215, 325));

    // Resizing the palette at the user's level must survive a trip to the default size and back.
    PaletteRefUtils::SetPaletteSize(palette, {250, 400});
    levels->ShowDetailLevel(1);
    levels->RotateDetailLevel();
    EXPECT_EQ(PanelSize(), LXPoint(200, 300));
    levels->RotateDetailLevel();
    EXPECT_EQ(PanelSize(), LXPoint(250, 400));

    levels->SetDefaultSize({250, 400});
    // Only the first pair, the default size, has changed; the second was already 250 by 400 from
    // the user's resizing.
    EXPECT_EQ(Write(panel, kDetailIID), BytesOf(bool16{false}, 250.0, 400.0, 250.0, 400.0));
}

} // namespace
