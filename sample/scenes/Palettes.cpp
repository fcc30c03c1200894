/*
 * Plays palettes that are restored from a workspace file into the panes of a splitter, next to a
 * scrolled view. The panels are registered first, because the file refers to them and their
 * controls by ID alone. Each restored panel is then moved from its tab group to a pane. After that
 * the scene scrolls the view, drags the splitter and clicks a check box in one of the moved
 * panels.
 */
#include "platform/host/Session.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "sample/scenes/Scenes.h"
#include "sample/windows/ScrolledView.h"
#include "sample/windows/Splitter.h"
#include "sample/windows/Workspace.h"
#include "standin/host/Host.h"
#include "standin/palette/Panels.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace standin;

namespace sample {

namespace {

constexpr WidgetID kSplitterID = WidgetID::Named("PalettesSplitter");
constexpr WidgetID kGridPanelID{1};
constexpr WidgetID kGuidesPanelID{2};
constexpr uint32 kLockGuidesID = 21;
constexpr uint32 kShowGuidesID = 22;

// The numbers are the widget IDs given in RegisterPanels: panel 2 is "Guides", with its heading
// and options as control sets 20 to 23, and panel 1 is "Grid". Changing an ID in one place means
// changing it in the other. Set 21 is the one that RestorePanels expects to be hidden.
constexpr const char* kWorkspaceFile = R"(<PaletteWorkspace version="2.0">
  <TabGroup>
    <Panel id="2" width="240" height="104">
      <ControlSet id="20" visible="true"/>
      <ControlSet id="21" visible="false"/>
      <ControlSet id="22" visible="true"/>
      <ControlSet id="23" visible="true"/>
    </Panel>
  </TabGroup>
  <TabGroup>
    <Panel id="1" width="240" height="80"/>
  </TabGroup>
</PaletteWorkspace>)";

Widget Heading(const LXString& text, uint32 id)
{
    const auto embolden = [](IControlView* heading) {
        Peek<IStaticTextAttributes>(heading)->SetFontID(kWindowHiliteFontID);
    };
    return {
        .boss = kStaticTextBoss, .id = WidgetID{id}, .frame = {8, 0, 232, 32}, .text = text, .setUp = embolden};
}

// An option is 24 high, so tops of 32, 56 and 80 stack without gaps below the heading. The last
// one ends at 104, the height of the "Guides" panel.
Widget Option(const LXString& text, uint32 id, LXReal top)
{
    return {.boss = kCheckBoxBoss, .id = WidgetID{id}, .frame = {8, top, 232, top + 24}, .text = text};
}

void RegisterPanels()
{
    RegisterPanel(
        {.boss = kPalettePanelBoss,
         .id = kGridPanelID,
         .frame = {0, 0, 240, 80},
         .children = {Heading("Grid", 12), Option("Show grid", 10, 32), Option("Snap to grid", 11, 56)}});
    RegisterPanel({.boss = kKitPanelBoss,
                   .id = kGuidesPanelID,
                   .frame = {0, 0, 240, 104},
                   .children = {Heading("Guides", 20), Option("Lock guides", kLockGuidesID, 32),
                                Option("Show guides", kShowGuidesID, 56), Option("Snap to guides", 23, 80)}});
}

/// Puts the front panel of each restored tab group in the splitter, in the order of the file.
void RestorePanels(const IControlView* splitter)
{
    const PaletteRef tabPane = PaletteRefUtils::NewFloatingTabGroupContainerPalette();
    Require(RestoreWorkspace(kWorkspaceFile, tabPane) == kSuccess, "the workspace file is read");

    // Child 0 is the group of "Guides" and child 1 that of "Grid", as in the file. The panel is
    // looked up one level below its group.
    for (const uint16 n : {0, 1}) {
        const PaletteRef group = PaletteRefUtils::GetNthChildOfPalette(tabPane, n);
        IControlView* panel = QueryApplicationService<IPanelManager>()->GetPanelShownIn(
            PaletteRefUtils::GetNthChildOfPalette(group, 0));
        Require(panel, "each tab group has its panel");
        // The splitter's first two children are its panes, so n picks the group and the pane
        // alike.
        Peek<IPanelControlData>(ChildrenOf(splitter)[n])->AddWidget(panel);
    }
    // The search starts at the splitter, so it also depends on the panel having been added to a
    // pane.
    Require(!FindDescendant(splitter, WidgetID{kLockGuidesID})->IsVisible(), "the file hides a control set");
}

Widget Workbench()
{
    // The splitter is 240 wide, as are both registered panels.
    Widget splitter = Splitter({523, 0, 763, 315}, {.topSnap = 40, .bottomSnap = 40, .initialProportion = 0.25},
                               {.boss = kPanelBoss}, {.boss = kPanelBoss});
    splitter.id = kSplitterID;
    return {
        .boss = kPanelBoss, .frame = {0, 0, 771, 315}, .children = {ScrolledView({0, 0, 500, 300}), splitter}};
}

// Moves one bar by a click and the other by a drag of its thumb, so that both ways of scrolling
// are played.
void ScrollAndZoom(User& user, const IControlView* workbench)
{
    const InterfacePtr<IPanorama> panorama{FindDescendant(workbench, kScrolledViewID)};
    const IControlView* barX = FindDescendant(workbench, kScrolledViewBarXID);
    const IControlView* barY = FindDescendant(workbench, kScrolledViewBarYID);

    panorama->ScalePanorama(0.8, 0.8);
    user.Click({barX, {400, 7}});
    user.Drag({barY, ThumbOf(barY).Center()}, {barY, {7, 170}});
    // The panorama hands out the offset with its sign turned, and the minus turns it back: a view
    // scrolled right and down gives a positive x and y.
    const LXPoint topLeft = -panorama->GetScrollOffset_neg();
    Require(topLeft.x > 0 && topLeft.y > 0, "the bars scroll the view");
}

void DragSplitter(User& user, const IControlView* splitter)
{
    // The bar is the last child, after the panes. The first pane starts at about a quarter of 315
    // and ends up 140 high, 3 short of the drop at 143, since the bar is held within its height
    // and not at its top edge.
    user.Drag(ChildrenOf(splitter).back(), {splitter, {120, 143}});
    Require(ChildrenOf(splitter).front()->GetFrame().Height() == 140, "the panes follow the splitter");
}

} // namespace

void PlayPalettes(Stage& stage)
{
    const IControlView* workbench = ShowInWindow(Workbench(), "Panorama and palettes");
    const IControlView* splitter = FindDescendant(workbench, kSplitterID);
    RegisterPanels();
    RestorePanels(splitter);
    ScrollAndZoom(stage.user, workbench);
    DragSplitter(stage.user, splitter);

    const IControlView* showGuides = FindDescendant(splitter, WidgetID{kShowGuidesID});
    stage.user.Click(showGuides);
    Require(Peek<ITriStateControlData>(showGuides)->IsSelected(), "a restored panel can be used");
}

} // namespace sample
