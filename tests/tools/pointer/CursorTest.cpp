/*
 * Moves the mouse over a layout window and checks which cursor appears for the chosen tool, the
 * keys held and the item below. The fixture lays out a selected frame, an unselected one and one
 * with a picture, and opens the tool box; Expect then goes through places, modifiers and expected
 * cursors in order. Several tests first change the surroundings, by a suite, a filter, a marker, a
 * lock or another tool. The last test calls a cursor provider directly, to see what it snapped to.
 */
#include "platform/host/layout/Picking.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/tracking/ToolCursors.h"
#include "sample/layout/Layout.h"
#include "sample/tools/Tools.h"
#include "standin/host/Cursors.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/ServiceRegistry.h"
#include "standin/host/tracking/Tools.h"
#include "tests/support/HostTest.h"
#include "tools/pointer/CToolCursorProvider.h"

namespace {

struct RefuseAll : CLXUnknown<ISelectionFilter> {
    using CLXUnknown::CLXUnknown;

    void Filter(UIDList& items, int32&, UIDList&, ILXUnknown*) const override { items.clear(); }
};

constexpr CursorID kSuitesHandleCursorID = 9001;
constexpr CursorID kSuitesContentCursorID = 9002;

/// Has content everywhere, and a handle wherever x is 200 or more.
struct GreedySuite : CLXUnknown<ICursorSuite> {
    using CLXUnknown::CLXUnknown;

    void SwitchHandlesOff(GraphicsData*, bool16) override {}
    bool16 AreHandlesOff(GraphicsData*) const override { return false; }

    bool16 HitsHandle(IControlView*, const LXPoint& point, PointSelector* hit, bool16*,
                      const Reach&) const override
    {
        // The point is written on a miss too. GetCursor tells content from a handle by kNone, so
        // it has to be given a selector that this call has not filled.
        hit->point = 0;
        return point.x >= 200;
    }

    bool16 HitsContent(IControlView*, const LXPoint&, bool16*, int32) const override { return true; }

    CursorSpec GetCursor(IControlView*, const LXPoint&, PointSelector* hit, bool16*) const override
    {
        return {hit->point == PointSelector::kNone ? kSuitesContentCursorID : kSuitesHandleCursorID};
    }
};

struct GivesWayWithShift : CLXUnknown<IToolModifierTest> {
    using CLXUnknown::CLXUnknown;

    bool16 AcceptsModifiers(Modifiers modifiers) const override
    {
        // Compares the whole set, so Command alone is refused and so is Command with Shift and
        // Option.
        return modifiers == (kCommandModifier | kShiftModifier);
    }
};

// Makes SnapCursor callable from a test, whatever access the base class gives it.
struct SnappingProvider : CToolCursorProvider {
    using CToolCursorProvider::CToolCursorProvider;
    using CToolCursorProvider::SnapCursor;
};

class Cursor : public HostTest {
protected:
    struct Case {
        LXPoint where;
        CursorID cursor;
        Modifiers modifiers = kNoModifiers;
    };

    Cursor()
    {
        AddImage(pictureFrame, {100, 200, 200, 280});
        OpenToolBox();
        layout.Select({selected});
    }

    void Expect(std::initializer_list<Case> cases)
    {
        for (const auto& [where, cursor, modifiers] : cases) {
            user.MoveTo({layout.view, where}, modifiers);
            EXPECT_EQ(The<Cursors>().Current().id, cursor) << testing::PrintToString(where) << ' ' << modifiers;
        }
    }

    LayoutWindow layout;
    Node* selected = AddFrame(layout.layer, {100, 100, 200, 150});
    Node* other = AddFrame(layout.layer, {250, 100, 350, 150});
    Node* pictureFrame = AddFrame(layout.layer, {100, 200, 200, 280});
};

TEST_F(Cursor, OfTheSelectionToolSaysWhatADragWouldDo)
{
    // The frame's corners, edge middles and inside stand for resizing, moving and, with Option,
    // copying. In the picture frame the centre (150, 240) grabs the content, while (120, 215)
    // counts as the frame itself.
    Expect({{{200, 150}, kResizeFallingCursorID},
            {{200, 100}, kResizeRisingCursorID},
            {{150, 100}, kResizeVerticalCursorID},
            {{100, 125}, kResizeHorizontalCursorID},
            {{120, 115}, kMoveCursorID},
            {{120, 115}, kMoveCopyCursorID, kOptionModifier},
            {{150, 125}, kMoveCopyCursorID, kOptionModifier},
            {{270, 115}, kOverItemCursorID},
            {{270, 115}, kOverItemCursorID, kCommandModifier},
            {{120, 215}, kOverItemCursorID},
            {{150, 240}, kGrabContentCursorID},
            {{30, 30}, kSelectionCursorID},
            {{30, 30}, kSelectionCursorID, kCommandModifier | kShiftModifier}});

    // The filter empties the hits, so the unselected frame at (270, 115) now looks like bare page.
    RegisterProvider(kSelectionFilterService, Make<RefuseAll>());
    Expect({{{270, 115}, kSelectionCursorID}});
}

TEST_F(Cursor, ShowsALockOnlyWhereTheLockedItemIsOnTop)
{
    const Node* locked = AddFrame(layout.layer, {300, 120, 390, 200});
    As<ItemLock>(locked)->isLocked = true;
    // Added last and so on top: it covers the locked frame at (375, 185). The locked frame in turn
    // covers the unselected one at (330, 140).
    AddFrame(layout.layer, {360, 170, 395, 220});

    Expect({{{330, 140}, kLockedItemCursorID},
            {{320, 180}, kLockedItemCursorID},
            {{375, 185}, kOverItemCursorID}});
}

TEST_F(Cursor, OfTheSelectionsOwnSuiteTakesItsTurnAmongThoseOfTheItems)
{
    Put<GreedySuite>(QueryViewSelection(layout.view));
    // The suite claims content everywhere and, from x = 200, a handle. An item's handle still wins
    // at (200, 150), and the suite's handle beats the item at (270, 115). Below 200 the picture's
    // content beats the suite's, which in turn beats moving at (120, 115).
    Expect({{{200, 150}, kResizeFallingCursorID},
            {{270, 115}, kSuitesHandleCursorID},
            {{150, 240}, kGrabContentCursorID},
            {{120, 115}, kSuitesContentCursorID}});
}

TEST_F(Cursor, CommandBringsASelectionToolOnlyIfTheChosenToolGivesWay)
{
    ChooseTool(kTypeToolBoss);
    Put<GivesWayWithShift>(QueryPointerTool());
    Expect({{{30, 30}, kNoCursorID, kCommandModifier},
            {{30, 30}, kDirectSelectionCursorID, kCommandModifier | kShiftModifier}});
}

TEST_F(Cursor, TurnsPagesInAViewThatShowsTheDocumentAsPrinted)
{
    Put<Marker>(layout.view, kShowsAsPrintedMarkerIID);
    Expect({{{200, 150}, kNextPageCursorID}, {{200, 150}, kPreviousPageCursorID, kShiftModifier}});
}

TEST_F(Cursor, ANewProviderTakesEffectAtOnceOnlyForTheChosenTool)
{
    const auto plain = Make<CCursorProvider>();
    // The pen is not the chosen tool, so the cursor keeps coming from the selection tool's
    // provider.
    UtilsBoss::QueryUtils<IToolUtils>()->QueryToolInBox(kPenToolBoss)->SetCursorProvider(plain);
    Expect({{{30, 30}, kSelectionCursorID}});

    QueryPointerTool()->SetCursorProvider(plain);
    Expect({{{30, 30}, kDefaultCursorID}});
}

TEST_F(Cursor, OfTheDirectSelectionToolTellsThePartsOfAPathApart)
{
    ChooseTool(kDirectSelectionToolBoss);
    Expect({{{200, 150}, kAnchorCursorID},
            {{130, 100}, kSegmentCursorID},
            {{120, 115}, kDirectSelectionCursorID},
            {{350, 150}, kAnchorCursorID},
            {{280, 100}, kSegmentCursorID},
            {{300, 125}, kMoveCursorID},
            {{270, 115}, kDirectOverItemCursorID},
            {{120, 215}, kGrabContentCursorID},
            {{120, 215}, kMoveCursorID, kCommandModifier},
            {{30, 30}, kGroupSelectionCursorID, kCommandModifier | kOptionModifier},
            {{30, 30}, kDirectSelectionCursorID}});
}

TEST_F(Cursor, SpaceBringsTheHandAndWithCommandTheZoomUpToItsLimits)
{
    ICursorProvider* provider = The<Cursors>().provider.Get();
    EXPECT_TRUE(provider->HasLockedState());
    user.KeyDown(kVirtualSpaceKey);
    EXPECT_FALSE(provider->HasLockedState());
    Expect({{{30, 30}, kHandCursorID}});

    const struct {
        LXReal zoom;
        CursorID in, out;
    } cases[] = {{1, kZoomInCursorID, kZoomOutCursorID},
                 {40, kZoomLimitCursorID, kZoomOutCursorID},
                 {0.05, kZoomInCursorID, kZoomLimitCursorID}};
    for (auto [zoom, in, out] : cases) {
        layout.Zoom(zoom);
        // The same window point lies elsewhere in the content at another zoom, so it is converted
        // anew for each one. The space bar is still down from above.
        const LXPoint middle = layout.view->WindowToContentTransform(LXPoint{200, 150});
        Expect({{middle, in, kCommandModifier}, {middle, out, kCommandModifier | kOptionModifier}});
    }
}

TEST_F(Cursor, SnapsToAGuideUnlessAKeyBringsAnotherTool)
{
    AddGuide(layout.layer, {50, 0, 50, 800});
    const auto provider = Make<SnappingProvider>();
    // The pointer is 1 beside a vertical guide, so x snaps and y does not. The same place with
    // Command does not snap.
    const POINT nearGuide = Place{layout.view, {51, 40}}.globalPoint;

    EXPECT_EQ(provider->SnapCursor(nearGuide, /*modifiers=*/0, layout.view, /*snapTargets=*/-1),
              ISnapTo::kSnappedX);
    EXPECT_EQ(provider->SnapCursor(nearGuide, ICursorMgr::kCommandKeyState, layout.view, -1),
              ISnapTo::kNotSnapped);
}

} // namespace
