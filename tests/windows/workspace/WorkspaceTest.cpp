/*
 * Builds panels in a floating tab group container, saves them as XML, and reads XML back to see
 * which tabs, sizes, detail levels, control sets and closed states result. The fixture registers
 * its panels and container afresh for each test, and most tests restore into that container
 * through a short XML snippet. Results are read through the panel manager, which maps a panel to
 * its palette and back, and through the interfaces attached to the panels. Three tests plug in
 * their own handler or generator to reach the points where a subclass can change the result.
 */
#include "sample/windows/Workspace.h"

#include "platform/host/palettes/WorkspacePanels.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/xml/XML.h"
#include "standin/palette/PaletteTree.h"
#include "standin/palette/Panels.h"
#include "tests/support/HostTest.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/workspace/BasePaletteSAXHandler.h"
#include "windows/workspace/CPanelBasedXMLGenerator.h"

namespace {

using Utils = PaletteRefUtils;
using testing::HasSubstr;

// Stores whatever level it is given without checking it, so a level outside 0 to 2 that got past
// the reader would show up in the field.
struct ThreeLevels : CLXUnknown<IPanelDetailController> {
    using CLXUnknown::CLXUnknown;

    void RotateDetailLevel() override {}
    void ShowDetailLevel(int16 shown) override { level = shown; }
    int16 GetDetailLevel() const override { return level; }
    int16 GetNumDetailLevels() const override { return 3; }
    int16 GetDefaultDetailLevel() const override { return 0; }

    int16 level = 0;
};

class Workspace : public HostTest {
protected:
    static Widget Set(uint32 id) { return {.boss = kPanelBoss, .id = WidgetID{id}, .frame = {0, 0, 100, 20}}; }

    // The wrapper element has a made-up name, because the result does not depend on what the root
    // is called.
    ErrorCode Restore(const std::string& tabGroups)
    {
        return RestoreWorkspace("<W>" + tabGroups + "</W>", tabPane);
    }
    PaletteRef Group(uint16 n = 0) const { return Utils::GetNthChildOfPalette(tabPane, n); }
    PaletteRef PaletteOf(const IControlView* panel) const { return panels->GetPaletteRefOfPanel(panel); }
    // Looks only in the first tab group. The index counts from 0.
    IControlView* Tab(uint16 n) const
    {
        return panels->GetPanelShownIn(Utils::GetNthChildOfPalette(Group(), n));
    }

    // The members below are initialized in the order they are declared. The control sets and
    // detail controllers are looked up on or attached to the panels, so they have to stay after
    // them.
    const InterfacePtr<IPanelManager> panels = QueryApplicationService<IPanelManager>();
    PaletteRef tabPane = Utils::NewFloatingTabGroupContainerPalette();

    // The three child widgets become the three control sets that the tests address by index 0 to
    // 2.
    IControlView* kit =
        RegisterPanel({.boss = kKitPanelBoss, .id = WidgetID{2}, .children = {Set(20), Set(21), Set(22)}});
    // The odd values are deliberate: the name needs escaping in XML, and the width has a fraction
    // that is lost as soon as it passes through the file as a whole number.
    IControlView* plain = RegisterPanel(
        {.boss = kPalettePanelBoss, .id = WidgetID{1}, .frame = {0, 0, 240.7, 120}, .text = R"(A&B "x")"},
        {.resizable = false, .minimumSize = {200, 10}});
    IControlSets* sets = Peek<IControlSets>(kit);
    ThreeLevels* detail = Put<ThreeLevels>(plain);
    // The same class sits under a second interface ID, so the list box level is kept apart from
    // the ordinary detail level.
    ThreeLevels* rows = Put<ThreeLevels>(plain, kListBoxDetailControllerIID);
};

TEST_F(Workspace, WhatIsWrittenComesBack)
{
    // This group stays empty, and the expected file has no element for it.
    Utils::NewTabGroupPalette(tabPane);
    const PaletteRef group = Utils::NewTabGroupPalette(tabPane);
    panels->MovePanelInto(plain, group);
    panels->MovePanelInto(kit, group);
    // The active tab is written as 2, which fits both the ID of this panel and its place as the
    // second tab, so this test cannot tell the two apart.
    Utils::BringPaletteToFront(PaletteOf(kit));
    Utils::ChangePaletteMinimization(PaletteOf(plain), /*minimized=*/true);
    Utils::ShowHidePalette(PaletteOf(plain), Utils::kHidePalette);
    detail->level = 2;
    rows->level = 1;
    sets->SetVisibleIndexes({0, 2});

    const std::string file = SaveWorkspace(tabPane);
    EXPECT_EQ(file, R"(<PaletteWorkspace version="2.0">
  <TabGroup activeTab="2" closed="false">
    <ZEPPaletteLeaf name="A&amp;B &quot;x&quot;" id="1" minimized="true" resizeable="false" width="240" height="120" detailLevel="2" listBoxDetailLevel="1" closed="true"/>
    <ZEPPaletteLeaf id="2" minimized="false" resizeable="true" closed="false">
      <ControlSet id="20" visible="true"/>
      <ControlSet id="21" visible="false"/>
      <ControlSet id="22" visible="true"/>
    </ZEPPaletteLeaf>
  </TabGroup>
</PaletteWorkspace>)");

    // From here on nothing may be left of the saved state: the palettes are destroyed, and levels,
    // visible sets and size get other values. What matches afterwards must have come from the
    // file.
    ZEPWidgetDestroy(tabPane.handle);
    tabPane = Utils::NewFloatingTabGroupContainerPalette();
    detail->level = rows->level = 0;
    sets->SetVisibleIndexes({1});
    plain->Resize({500, 500});

    ASSERT_EQ(RestoreWorkspace(file, tabPane), kSuccess);
    EXPECT_EQ(Tab(0), plain);
    EXPECT_EQ(Tab(1), kit);
    EXPECT_TRUE(Utils::IsPaletteVisible(PaletteOf(kit)));
    EXPECT_EQ(LXRect{Utils::GetPaletteBounds(PaletteOf(plain))}, LXRect(0, 0, 240, 120));
    // Index 1 was the only visible set just before the restore, so it is hidden now only if the
    // file was applied.
    EXPECT_FALSE(sets->GetNthControlSet(1)->GetVisibleState());
    // Saving again must give the same text, which also covers the minimized state and both detail
    // levels, not checked singly above.
    EXPECT_EQ(SaveWorkspace(tabPane), file);
}

TEST_F(Workspace, ClosedHoldsOverVisible)
{
    // A readable closed value decides. Without one, visible is used the other way round, and with
    // neither the palette is open, as it is for a value like "perhaps". The same attributes go on
    // the group and on the panel, so both are checked with one row.
    const struct {
        const char* attributes;
        bool closed;
    } cases[] = {
        {"", false},
        {R"(visible="false")", true},
        {R"(visible="false" closed="false")", false},
        {R"(visible="true" closed="true")", true},
        {R"(closed="perhaps")", false},
    };
    for (const auto& [attributes, closed] : cases) {
        Restore(std::string{"<TabGroup "} + attributes + R"(><Panel id="1" )" + attributes + "/></TabGroup>");
        EXPECT_EQ(Utils::GetIsClosed(PaletteOf(plain)), closed) << attributes;
        EXPECT_EQ(Utils::GetIsClosed(Utils::GetParentOfPalette(PaletteOf(plain))), closed) << attributes;
    }
}

TEST_F(Workspace, NumbersAreKeptToWhatThePanelCanTake)
{
    // Missing or unreadable numbers fall back to the minimum of 200 by 10, and readable ones are
    // raised to it: a width of 150 becomes 200, while a height of 80 stays. Numbers beyond 32767
    // are cut to it. The constrained size follows the size unless the file gives one of its own;
    // then the dimension left out takes the minimum, as in 250 by 10.
    const struct {
        const char* attributes;
        LXPoint size, constrained;
    } cases[] = {
        {R"(resizeable="true")", {200, 10}, {200, 10}},
        {R"(width="150" height="80" detailLevel="3" listBoxDetailLevel="3")", {200, 80}, {200, 80}},
        {R"(width="300" height="80" constrainedWidth="250")", {300, 80}, {250, 10}},
        {R"(width="2147483647" height="-2147483648" detailLevel="65537")", {32767, 10}, {32767, 10}},
        {R"(width="99999999999" height="1e9" detailLevel="-2")", {200, 10}, {200, 10}},
    };
    for (const auto& [attributes, size, constrained] : cases) {
        ASSERT_EQ(Restore(std::string{R"(<TabGroup><Panel id="1" )"} + attributes + "/></TabGroup>"), kSuccess);
        const ZEPSize kept = zep::Find<zep::Palette>(PaletteOf(plain).handle)->constrainedSize;
        EXPECT_EQ(plain->GetFrame().Dimensions(), size) << attributes;
        EXPECT_EQ(LXPoint(kept.width, kept.height), constrained) << attributes;
        // The levels offered are 0 to 2, so 3 and -2 are ignored. 65537 would turn into the valid
        // level 1 if it were cut to 16 bits before the check.
        EXPECT_EQ(detail->level + rows->level, 0) << attributes;
    }
}

TEST_F(Workspace, APanelTakesOnlyItsOwnControlSets)
{
    const ThreeLevels* kitDetail = Put<ThreeLevels>(kit);
    // Elements are matched to sets by their order: the first hides set 0, the second shows set 1.
    // If the element of panel 99 or panel 1 were counted too, the order would shift and sets 0 and
    // 2 would be visible instead. The last row has four elements for three sets, and the surplus
    // one has no effect.
    const char* const cases[] = {
        R"(<Panel id="99"><ControlSet/></Panel><Panel id="2" detailLevel="1"><ControlSet visible="false"/><ControlSet/></Panel>)",
        R"(<Panel id="1"><ControlSet/><Panel id="2"><ControlSet visible="false"/><ControlSet/></Panel></Panel>)",
        R"(<Panel id="2"><ControlSet visible="false"/><ControlSet/><ControlSet visible="false"/><ControlSet/></Panel>)",
    };
    for (const std::string content : cases) {
        // With all sets hidden at the start, a set that no element reaches stays hidden and cannot
        // blur the result.
        sets->SetVisibleIndexes({});
        ASSERT_EQ(Restore("<TabGroup>" + content + "</TabGroup>"), kSuccess);
        EXPECT_THAT(sets->GetVisibleIndexes(), ElementsAre(1)) << content;
    }
    // The first row asks for level 1, which this controller offers, yet it is not applied to this
    // panel.
    EXPECT_EQ(kitDetail->level, 0);
}

TEST_F(Workspace, ABrokenFileIsAnErrorAndHarmsNoOtherPanel)
{
    // This panel is placed before the restore and does not occur in the broken files, so its
    // palette must be the same afterwards.
    const PaletteRef elsewhere = FloatInPalette(kit);
    const std::string start =
        R"(<W><TabGroup><Panel id="99"/><Panel id="-1"/></TabGroup><TabGroup><Panel id="1" width="222" height="33"/>)";
    // The endings stop too early, stop inside a tag, close the wrong element and use an undefined
    // entity. What was read before the error stays: panel 1 keeps its tab and its size of 222 by
    // 33.
    for (const char* end : {"", "<Panel id=", "</W>", "&nothing;</TabGroup></W>"}) {
        // A fresh container for each ending keeps the group of the previous pass out of the child
        // count. The count is 1 because the group with only unknown panels leaves nothing behind.
        tabPane = Utils::NewFloatingTabGroupContainerPalette();
        EXPECT_NE(RestoreWorkspace(start + end, tabPane), kSuccess) << end;
        EXPECT_EQ(Utils::GetChildCountOfPalette(tabPane), 1);
        EXPECT_EQ(Tab(0), plain);
        EXPECT_EQ(plain->GetFrame().Dimensions(), LXPoint(222, 33));
        EXPECT_EQ(PaletteOf(kit), elsewhere);
    }
}

TEST_F(Workspace, ATabGroupWithoutAKnownPanelIsDestroyed)
{
    struct EmptyGroupReader : BasePaletteSAXHandler {
        // The group exists in the container before parsing starts, so a child count of 0 means
        // that this group was removed as well.
        EmptyGroupReader(ILXUnknown* boss, const PaletteRef& group) : BasePaletteSAXHandler(boss)
        {
            SetActiveTabGroup(group);
        }
    };
    ParseXML(R"(<TabGroup><Panel id="99"/></TabGroup>)",
             Make<EmptyGroupReader>(Utils::NewTabGroupPalette(tabPane)));
    EXPECT_EQ(Utils::GetChildCountOfPalette(tabPane), 0);
}

TEST_F(Workspace, ADynamicPanelIsMadeOnRequest)
{
    Listener owner{panels, IPanelManager::kIID};
    IControlView* made = nullptr;
    // Stands in for the owner of dynamic panels: it is told of each request, and answers by
    // filling in the ID of a panel it has made.
    owner.onChange = [&](void* data) {
        auto* request = static_cast<DynamicPanelRequest*>(data);
        // Panel 49 gets no answer and therefore no tab, which is why the panel made below ends up
        // as tab 0.
        if (request->requestedID != WidgetID{50})
            return;
        // The answer may differ from the ID in the file: 50 is asked for, and the panel is
        // registered as 51.
        request->resultID = WidgetID{static_cast<uint32>(request->attributes->GetAttributeInt("serial", 0))};
        made = RegisterPanel({.boss = kPalettePanelBoss, .id = request->resultID});
        // The flag has to be on the panel before the request returns, so that the NeverShown value
        // from the file finds a place to go.
        Put<Holder<INeverShownFlag>>(made);
    };

    Restore(
        R"(<TabGroup><Panel id="49" dynamicPanel=""/><Panel id="50" dynamicPanel="" serial="51" NeverShown="true"/></TabGroup>)");
    ASSERT_TRUE(made);
    EXPECT_EQ(Tab(0), made);
    EXPECT_TRUE(Peek<INeverShownFlag>(made)->Get());
}

TEST_F(Workspace, ASubclassCanPutAPanelInAToolbar)
{
    // Naming a parent palette here lets panels be read without any tab group around them.
    struct ToolbarReader : BasePaletteSAXHandler {
        using BasePaletteSAXHandler::BasePaletteSAXHandler;
        PaletteRef GetActivePanelParent() const override { return toolbar; }

        PaletteRef toolbar = Utils::NewToolbarPalette();
    };
    const auto reader = Make<ToolbarReader>();

    ParseXML(
        R"(<W><Panel id="1" closed="true" width="999" listBoxDetailLevel="1"/><ZEPPaletteLeaf id="2"/></W>)",
        reader);
    // The second panel in the file does not replace the first one in the toolbar.
    EXPECT_EQ(panels->GetPanelShownIn(reader->toolbar), plain);
    EXPECT_TRUE(Utils::GetIsClosed(reader->toolbar));
    // The fraction is still there, so the width of 999 was not applied; the list box level is left
    // alone too. Only the closed state reached the toolbar.
    EXPECT_EQ(plain->GetFrame().Width(), 240.7);
    EXPECT_EQ(rows->level, 0);
}

TEST_F(Workspace, APanelCanWriteItselfAndNamesItsExtension)
{
    struct OwnGenerator : BasePanelXMLGenerator {
        using BasePanelXMLGenerator::BasePanelXMLGenerator;
        void PushPanelAttributes(AttributeList& attributes, IControlView* panel) override
        {
            // The base attributes go first, and the expected text relies on the extra one coming
            // last.
            BasePanelXMLGenerator::PushPanelAttributes(attributes, panel);
            PushInt(attributes, "own", -7);
        }
    };
    struct Extensions : CLXUnknown<IExtensionRecords> {
        using CLXUnknown::CLXUnknown;
        // Gives the same record for every widget, so whichever panel is written gets the extension
        // ID.
        const Record* FindRecord(const WidgetID&) const override { return &record; }

        Record record{"org.example"};
    };
    Put<OwnGenerator>(kit);
    Put<Extensions>(Session());
    panels->MovePanelInto(kit, Utils::NewTabGroupPalette(tabPane));

    EXPECT_THAT(
        SaveWorkspace(tabPane),
        HasSubstr(
            R"(id="2" VNTAExtensionID="org.example" minimized="false" resizeable="true" closed="false" own="-7">
      <ControlSet id="20")"));
}

} // namespace
