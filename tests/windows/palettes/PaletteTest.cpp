/*
 * Checks the palette helpers against a test double of the docking library: how native handles map
 * to typed refs, and how docks, tab panes, toolbars and labels are found, placed, opened and
 * closed. The fixture opens the application frame before a test body runs, and its helpers nest a
 * panel in a tab group, in an open tab pane, in a dock. Tests act through the static utilities and
 * read the outcome back from refs, from the library's own objects or from the screen. The
 * registered frame and the requested state of the side panes outlive a single call, so the order
 * of calls matters.
 */
#include "platform/host/ApplicationChanges.h"
#include "platform/host/Edition.h"
#include "platform/host/ServiceRegistry.h"
#include "sample/windows/Presentations.h"
#include "sample/windows/Workspace.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Resources.h"
#include "standin/host/Screens.h"
#include "standin/host/Session.h"
#include "standin/palette/PaletteTree.h"
#include "standin/palette/Panels.h"
#include "tests/support/HostTest.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

namespace {

using Utils = PaletteRefUtils;

class Palettes : public HostTest {
protected:
    // The request to open a side is remembered outside the fixture, since the calls are static.
    // Without closing both sides here, a request left by one test would turn the next test's
    // opening of that side into a no-op.
    ~Palettes() override
    {
        Utils::OpenCloseTabPanes(Utils::kLeftHandTabPanes, /*open=*/false);
        Utils::OpenCloseTabPanes(Utils::kRightHandTabPanes, /*open=*/false);
    }

    static PaletteRef NewDock(ZEPDockAnchor anchor, ZEPDockContent content = kZEPContentTabbedPalettes)
    {
        HWND dock = nullptr;
        ZEPDockCreate(anchor, content, &dock);
        return Utils::GetPaletteRefFromZEPPalette(dock);
    }

    // Registers a panel of the given size under the next free widget ID, then moves it into the
    // group; its ref exists only through that move, so the lookup comes last.
    PaletteRef NewPalette(const PaletteRef& tabGroup, const LXPoint& size = {100, 50})
    {
        IControlView* panel =
            RegisterPanel({.boss = kPalettePanelBoss, .id = WidgetID{++lastID}, .frame = {kZeroPoint, size}});
        panels->MovePanelInto(panel, tabGroup);
        return panels->GetPaletteRefOfPanel(panel);
    }

    // Puts an open tab pane between the dock and the group, so the parent of the returned ref is
    // the pane and not the dock.
    static PaletteRef NewGroupIn(const PaletteRef& dock)
    {
        return Utils::NewTabGroupPalette(Utils::NewTabPaneInDock(dock, Utils::kTabPaneOpen, {}));
    }

    static LXPoint PositionOf(const PaletteRef& ref) { return LXPoint{Utils::GetPalettePosition(ref)}; }

    // Opened during construction, so it is the first frame registered and the docks a test makes
    // find it in place.
    const PaletteRef frame = OpenApplicationFrame();
    const InterfacePtr<IPanelManager> panels = QueryApplicationService<IPanelManager>();
    // Incremented before use, so a test's first panel gets ID 1.
    uint32 lastID = 0;
};

TEST_F(Palettes, TellsKindsAndWhatFloats)
{
    const PaletteRef docked = NewGroupIn(NewDock(kZEPAnchorLeft));
    const PaletteRef floating = NewGroupIn(NewDock(kZEPAnchorFloating));
    // Floating is inherited: a group or panel gets it from the dock at its root, while the frame
    // and new bars count as floating by themselves. The last case claims to be a dock but wraps a
    // plain window, so the lookup must go by the handle and answer kNoPaletteType.
    const struct {
        PaletteRef ref;
        PaletteRefType type;
        bool floats;
    } cases[] = {
        {Utils::GetRootPaletteNode(), kWorkspacePaletteType, false},
        {frame, kApplicationContainerPaletteType, true},
        {Utils::GetApplicationContainerDocumentDock(), kDockPaletteType, false},
        {Utils::GetParentOfPalette(docked), kTabPanePaletteType, false},
        {floating, kTabGroupPaletteType, true},
        {NewPalette(docked), kTabPanelContainerPaletteType, false},
        {NewPalette(floating), kTabPanelContainerPaletteType, true},
        {Utils::NewToolbarPalette(), kToolbarPaletteType, true},
        {Utils::NewControlbarPalette(), kControlBarPaletteType, true},
        {{kDockPaletteType, NewNativeWindow("Other", {})}, kNoPaletteType, false},
    };
    for (const auto& [ref, type, floats] : cases) {
        EXPECT_EQ(Utils::GetPaletteRefFromZEPPalette(ref.handle), (PaletteRef{type, ref.handle}));
        EXPECT_EQ(Utils::IsPaletteFloating(ref), floats) << type;
    }
}

TEST_F(Palettes, FindsDocksOfTheFirstRegisteredFrame)
{
    // A document dock on the left, made before the tabbed one, must neither be counted nor be
    // found as the left dock.
    NewDock(kZEPAnchorLeft, kZEPContentDocuments);
    const PaletteRef right = NewDock(kZEPAnchorRight);
    const PaletteRef left = NewDock(kZEPAnchorLeft);
    const PaletteRef loose = NewDock(kZEPAnchorFloating);
    const PaletteRef looseDocuments = NewDock(kZEPAnchorFloating, kZEPContentDocuments);
    const HWND secondFrame = zep::NewApplicationContainer();
    // A frame is already registered, so this call changes nothing: the two docks counted below
    // belong to the first frame.
    Utils::SetApplicationContainer(secondFrame);

    EXPECT_EQ(Utils::GetDockCount(), 2);
    EXPECT_EQ(Utils::GetNthDock(0), right);
    // Valid indexes are 0 and 1; one past the end gives an empty ref.
    EXPECT_EQ(Utils::GetNthDock(2), PaletteRef{});
    EXPECT_EQ(Utils::FindDockByLocation(Utils::kLeftDock), left);
    EXPECT_EQ(Utils::FindDockByLocation(Utils::kTopDock), PaletteRef{});
    EXPECT_EQ(Utils::GetFloatingTabbedPaletteDockCount(), 1);
    EXPECT_EQ(Utils::GetNthFloatingTabbedPaletteDock(0), loose);
    EXPECT_EQ(Utils::GetNthFloatingDocumentDock(0), looseDocuments);

    // Null clears the registration, which is what lets the second frame take its place afterwards.
    Utils::SetApplicationContainer(nullptr);
    EXPECT_FALSE(Utils::IsApplicationContainer(frame));
    EXPECT_EQ(Utils::GetDockCount(), 0);
    Utils::SetApplicationContainer(secondFrame);
    EXPECT_EQ(Utils::GetApplicationContainer().handle, secondFrame);
}

TEST_F(Palettes, OpensTheSideTabPanesOnceForEachRequest)
{
    std::vector<PaletteRef> panes;
    for (const ZEPDockAnchor anchor : {kZEPAnchorLeft, kZEPAnchorTop, kZEPAnchorRight})
        panes.push_back(Utils::NewTabPaneInDock(NewDock(anchor), Utils::kTabPaneIconic, {}));
    // Gives one letter per pane in the order left, top, right, so "--o" means that only the right
    // one is open. It reads the real modes, not the remembered requests.
    const auto openPanes = [&] {
        std::string open;
        for (const PaletteRef& pane : panes)
            open += Utils::GetTabPaneMode(pane) == Utils::kTabPaneOpen ? 'o' : '-';
        return open;
    };

    Utils::OpenCloseTabPanes(Utils::kRightHandTabPanes, /*open=*/true);
    EXPECT_EQ(openPanes(), "--o");
    EXPECT_FALSE(Utils::AreTabPanesOpen(Utils::kAllTabPanes));

    // Makes the pane iconic behind the back of the request. The right side still counts as opened,
    // so asking again leaves the pane iconic, while the left side's first request does open its
    // pane.
    Utils::SetTabPaneMode(panes[2], Utils::kTabPaneIconic);
    Utils::OpenCloseTabPanes(Utils::kRightHandTabPanes, /*open=*/true);
    Utils::OpenCloseTabPanes(Utils::kLeftHandTabPanes, /*open=*/true);
    EXPECT_EQ(openPanes(), "o--");
    // Answered from the requests, not from the modes: both sides were asked to open, although the
    // right pane is iconic at this point.
    EXPECT_TRUE(Utils::AreTabPanesOpen(Utils::kAllTabPanes));

    Utils::OpenCloseTabPanes(Utils::kAllTabPanes, /*open=*/false);
    EXPECT_EQ(openPanes(), "---");
    EXPECT_FALSE(Utils::AreTabPanesOpen(Utils::kRightHandTabPanes));
}

TEST_F(Palettes, MapsModesToTheLibrarysValues)
{
    const PaletteRef dock = NewDock(kZEPAnchorLeft);
    const PaletteRef toolbar = Utils::NewToolbarPalette();
    for (const int32 mode : {1, 2, 3, 9}) {
        // The library counts from 0 and the utilities from 1, so mode 3 is stored as 2. The
        // unknown mode 9 falls back to 2 and is stored as 1.
        const int32 kept = mode == 9 ? 2 : mode;
        Utils::SetDockMode(dock, Utils::DockMode{mode});
        Utils::SetToolbarSizeVariant(toolbar, Utils::ToolbarSizeVariant{mode});
        EXPECT_EQ(zep::Find<zep::Dock>(dock.handle)->mode, kept - 1);
        EXPECT_EQ(zep::Find<zep::Toolbar>(toolbar.handle)->variant, kept - 1);
        EXPECT_EQ(Utils::GetDockMode(dock), kept);
        EXPECT_EQ(Utils::GetToolbarSizeVariant(toolbar), kept);
    }
    // Toolbox states have their own order: 0, 1 and 2 become variants 2, 1 and 3, and the unknown
    // state 7 becomes variant 1.
    for (const auto& [state, variant] : {std::pair{0, 2}, {1, 1}, {2, 3}, {7, 1}}) {
        Utils::SetToolbarSizeVariant(toolbar, IUserInterfacePreferences::ToolboxState{state});
        EXPECT_EQ(Utils::GetToolbarSizeVariant(toolbar), variant) << state;
    }
    // A dock is no tab pane, so there is no width to report and the answer is -1.
    EXPECT_EQ(Utils::GetTabPanePreferredIconicWidth(dock), -1);
}

TEST_F(Palettes, PlacesFloatingPalettesOnTheScreen)
{
    const PaletteRef dock = NewDock(kZEPAnchorFloating);
    const PaletteRef group = NewGroupIn(dock);
    const PaletteRef palette = NewPalette(group, {301.9, 100});

    Utils::CenterPaletteOnScreen(palette);
    // The dock moves, not the palette inside it. The fraction goes before the subtraction: half of
    // 301.9 counts as 150, giving 810, where 960 - 150.95 cut at the end would give 809.
    EXPECT_EQ(PositionOf(dock), LXPoint(960 - 150, 600 - 50));
    Utils::PositionPaletteOnScreen(palette, 0);
    // A position of 0 puts the palette's middle on the left edge of the screen, hence x = -150;
    // vertically it stays centred.
    EXPECT_EQ(PositionOf(dock), LXPoint(-150, 550));
    // Doubling the scale factor halves the screen's centre from (960, 600) to (480, 300).
    The<Screens>().scaleFactor = 2;
    Utils::CenterPaletteOnScreen(group);
    EXPECT_EQ(PositionOf(dock), LXPoint(480 - 103, 300 - 100));

    // A dock attached to the frame does not float, so centring a palette in it must leave it in
    // place.
    const PaletteRef attached = NewDock(kZEPAnchorLeft);
    Utils::CenterPaletteOnScreen(NewPalette(NewGroupIn(attached)));
    EXPECT_EQ(PositionOf(attached), kZeroPoint);
}

TEST_F(Palettes, TruncatesEachFloatOfTheBounds)
{
    const PaletteRef bar = Utils::NewControlbarPalette();
    zep::Find(bar.handle)->Place({10.75, -5.5}, {20.75, 30.5});
    // Position and size are each cut toward zero before they are added: 10 + 20 = 30 for the right
    // edge, where 10.75 + 20.75 would give 31. The top goes from -5.5 to -5, not -6.
    EXPECT_EQ(LXRect{Utils::GetPaletteBounds(bar)}, LXRect(10, -5, 30, 25));

    zep::Find(bar.handle)->Place({10, 20}, {100, 100});
    zep::Find(bar.handle)->metrics = {.topInset = 1, .leftInset = 2, .bottomInset = 3, .rightInset = 4.5};
    // Insets are cut as well: the right edge is 110 - 4 = 106, not 105.5 cut to 105.
    EXPECT_EQ(LXRect{Utils::GetOpticalPaletteBounds(bar)}, LXRect(12, 21, 106, 117));
    // A sum beyond the int32 range stops at the largest value instead of overflowing.
    EXPECT_EQ(SysRectFromFloatLTWH(2e9, 0, 1e30f, 0).right, std::numeric_limits<int32>::max());

    Utils::AdjustClientAreaToPalettes();
    EXPECT_EQ(The<Screens>().clientRect, LXRect(1, 1, 1919, 1199));
}

TEST_F(Palettes, AToolbarFloatsOnlyWhenItGetsADock)
{
    const PaletteRef toolbar = Utils::NewToolbarPalette();
    const PaletteRef home = NewDock(kZEPAnchorLeft);
    Utils::ReparentPalette(toolbar, home, {});

    // When no dock can be made, the toolbar must keep its old parent rather than end up with none.
    The<zep::PaletteSystem>().makesDocks = false;
    Utils::FloatPalette(toolbar);
    EXPECT_EQ(Utils::GetParentOfPalette(toolbar), home);

    The<zep::PaletteSystem>().makesDocks = true;
    Utils::FloatPalette(toolbar);
    // Positioning the toolbar moves the new floating dock that now holds it.
    Utils::SetPalettePosition(toolbar, 30, 40);
    EXPECT_EQ(PositionOf(Utils::GetNthFloatingTabbedPaletteDock(0)), LXPoint(30, 40));
}

TEST_F(Palettes, MakesNothingWithoutAFactoryOrTheRightEdition)
{
    const PaletteRef dock = NewDock(kZEPAnchorTop);
    for (const auto& [featureSet, hasPanes] : {std::pair<uint16, bool>{kFrameGridFeatureSet, false},
                                               {kCompanionFamily + 1, true},
                                               {kEveryFamily + 0xFF, true}}) {
        // The locale is shared state read when the pane is made, so it is set before each attempt.
        The<Resources>().locale = {featureSet, LXLocaleId::kEnglish};
        EXPECT_EQ(Utils::IsControlBarPane(Utils::NewControlBarPaneInDock(dock, {})), hasPanes) << featureSet;
    }

    // Done last because nothing in this test can make a palette through the registry afterwards;
    // the result is then an empty ref.
    TakeAway(Session(), IServiceRegistry::kIID);
    EXPECT_EQ(Utils::NewToolbarPalette(), PaletteRef{});
}

TEST_F(Palettes, ShowsHidesAndLabels)
{
    const PaletteRef group = NewGroupIn(NewDock(kZEPAnchorRight));
    const PaletteRef palette = NewPalette(group);
    Utils::SetPaletteLabel(palette, "Größe", Utils::kTitleLabel);
    EXPECT_EQ(Utils::GetPaletteLabel(palette, Utils::kTitleLabel), "Größe");
    EXPECT_EQ(Utils::GetPaletteLabel(group, Utils::kTitleLabel), "");

    Utils::ShowHidePalette(group, Utils::kHidePalette);
    // Hiding the group leaves the palette's own state on, yet the palette is not visible, as
    // IsPaletteVisible also looks at what contains it.
    EXPECT_TRUE(Utils::GetVisibleState(palette));
    EXPECT_FALSE(Utils::IsPaletteVisible(palette));
    Utils::ChangeIsClosed(group, 2);
    EXPECT_TRUE(Utils::IsPaletteVisible(palette));

    // Attached only now, so the earlier hiding and reopening are not recorded and a single message
    // is expected.
    Listener listener{Application(), kApplicationChangesIID};
    Utils::ShowHidePalettes(Utils::kHideAllPalettes);
    EXPECT_FALSE(Utils::IsPaletteVisible(palette));
    EXPECT_THAT(listener.Take(), ElementsAre(ClassID{91256}));
}

TEST_F(Palettes, AClosingDockAnnouncesItsPanelsLastToFirstAndFreesKeyFocus)
{
    const PaletteRef dock = NewDock(kZEPAnchorFloating);
    const PaletteRef group = NewGroupIn(dock);
    NewPalette(group);
    NewPalette(group);
    // The field is a panel and a focus holder at once. NewPalette has used IDs 1 and 2, so 3 is
    // free.
    IControlView* field = ShowInWindow({.boss = kEditBoxBoss, .id = WidgetID{3}, .frame = {0, 0, 80, 20}});
    panels->MovePanelInto(RegisterPanel(field), NewGroupIn(dock));
    ASSERT_TRUE(RequestKeyFocusFor(field));

    std::vector<uint32> closing;
    Listener listener{panels, IPanelManager::kIID};
    // The cast is valid only because the panel manager sends the closing panel as an IControlView.
    // The ID is read during the call, while the panel is still there.
    listener.onChange = [&](void* panel) {
        closing.push_back(static_cast<IControlView*>(panel)->GetWidgetID().Get());
    };
    Utils::NotifyPaletteContainerIsClosing(dock);

    EXPECT_THAT(closing, ElementsAre(3, 2, 1));
    EXPECT_FALSE(HasKeyFocus(field));
}

} // namespace
