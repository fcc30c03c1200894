/*
 * Checks the drop-down list of colours and the swatch list box against a document with two
 * swatches, A and B. The drop-down tests fill the list and compare its rows, written as one
 * string, or the UID that it reports as selected. The list box tests click rows or broadcast the
 * list's messages by hand, then look at the undo steps, at the counters kept by each swatch and at
 * an observer of the graphic state.
 */
#include "standin/host/swatches/Swatches.h"

#include "core/selection/GraphicStateObserver.h"
#include "core/swatches/SwatchesObserver.h"
#include "platform/host/swatches/SwatchWidgets.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/lists/Lists.h"
#include "sample/swatches/Swatches.h"
#include "standin/graphics/Theme.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Commands.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/selection/GraphicState.h"
#include "standin/toolkit/Window.h"
#include "standin/toolkit/controls/DropDownList.h"
#include "tests/core/selection/SelectionTest.h"
#include "tests/support/Colors.h"

namespace {

struct SwatchTest : HostTest, DocumentSelection {
    // The members below build on each other from here down, so their order matters: the database
    // comes from the document, the swatches from the database.
    IDataBase* dataBase = GetDataBase(document);
    SwatchList& swatches = SwatchesOf(dataBase);
    UIDRef a = swatches.Add("A", FromRGB(kRed));
    UIDRef b = swatches.Add("B");
    CommandProcessor& commands = The<CommandProcessor>();
};

struct ColorList : SwatchTest {
    // The interface ID chooses the source of the rows: the document's swatches by default, or the
    // indexed colours. A row for a custom colour is requested in either case.
    void Fill(UID selected, LXIID iid = ISwatchList::kIID)
    {
        list->Setup(document->GetWorkspace(), iid, IColorListControlData::kIncludeCustom, selected);
    }

    /// A disabled row is marked by "-", and the selected one by "*".
    std::string Rows() const
    {
        std::string rows;
        const InterfacePtr<IDropDownListController> controller{list};
        int32 index = 0;
        for (const auto& row : ChildrenOf(list)) {
            rows += controller->IsRowEnabled(index) ? "" : "-";
            // Advances index, so the check for a disabled row has to come before it. A disabled
            // "Warm" followed by a selected "C" gives "-Warm *C ".
            rows += controller->GetSelected() == index++ ? "*" : "";
            rows += TextOf(row).ToUTF8() + ' ';
        }
        return rows;
    }

    InterfacePtr<IColorListControlData> list{
        ShowInWindow({.boss = kColorDropDownBoss, .frame = {0, 0, 120, 20}})};
};

TEST_F(ColorList, ListsGroupsAndMakesASwatchForCustom)
{
    const UIDRef warm = swatches.AddGroup("Warm");
    const UIDRef c = swatches.Add("C", FromRGB(kRed), warm);
    // Swatches in this list get no row. D and E are left out, and with E gone the group Cold has
    // nothing to show and gets no heading, while Warm keeps its heading for C.
    Peek<IUIDListData>(list)->Set(UIDList{dataBase,
                                          {swatches.Add("D", FromRGB(kRed), warm).uid,
                                           swatches.Add("E", FromRGB(kRed), swatches.AddGroup("Cold")).uid}});
    EXPECT_FALSE(list->IsSetup(UIDRef::gNull));
    Fill(c.uid);
    EXPECT_EQ(Rows(), "A B -Warm *C Custom... ");
    EXPECT_EQ(list->GetSelection(), c.uid);

    // Rows count from 0 and include the heading: A, B, Warm, C, and then Custom at 4.
    ChooseRow(list, 4);
    // With the custom row chosen, asking for the selection is what makes the swatch. A to E were
    // five, so a length of 6 means that exactly one was added.
    const UID custom = list->GetSelection();
    EXPECT_TRUE(swatches.Contains(custom));
    EXPECT_EQ(swatches.Length(), 6);
    // When the swatch cannot be made, the answer is kInvalidUID.
    commands.MakeFail(kNewColorCommand);
    EXPECT_EQ(list->GetSelection(), kInvalidUID);

    list->Select(custom);
    EXPECT_EQ(list->GetSelection(), custom) << "the custom row takes on a swatch without a row";
}

TEST_F(ColorList, ExcludedAndStaleSelectionsChooseNoNeighbour)
{
    // No swatch has this UID, so no row may carry the "*".
    Fill(UID{999});
    EXPECT_EQ(Rows(), "A B Custom... ");

    const UID green = Peek<IIndexedColorList>(&swatches)->GetNthColor(1).uid;
    // The colour at index 1 is excluded and selected at once. It has no row of its own, so the
    // custom row takes it on instead of a neighbour such as Blue.
    Peek<IUIDListData>(list)->Set(UIDList{dataBase, {green}});
    Fill(green, IIndexedColorList::kIID);
    EXPECT_EQ(Rows(), "Red Blue Cyan Magenta Yellow Orange Gray *Custom... ");
    EXPECT_EQ(list->GetSelection(), green);
}

TEST_F(ColorList, HasSpecialRows)
{
    Fill(a.uid);
    list->AddIgnore();
    // Adding the row a second time must not show it twice.
    list->AddIgnore();
    list->AddUnnamed(swatches.Add("", FromRGB(kRed)));
    list->Select(swatches.Add("", FromRGB(kRed)).uid);
    EXPECT_EQ(Rows(), "A B Custom... (Ignore) *[Unnamed Color] ") << "unnamed colours match by value";
    list->Select(kIgnoreSwatchUID);
    EXPECT_EQ(list->GetSelection(), kIgnoreSwatchUID);
    // The row being removed is the selected one, and afterwards no other row is marked in its
    // place.
    list->RemoveIgnore();
    list->RemoveUnnamed();
    EXPECT_EQ(Rows(), "A B Custom... ");

    swatches.AddSpecialSwatches();
    Fill(swatches.GetNoneSwatch());
    EXPECT_EQ(list->GetSelection(), swatches.GetNoneSwatch());
}

TEST_F(ColorList, ShowsTheSelectionInTheAssociatedWidget)
{
    static constexpr WidgetID kListID{1};
    static constexpr WidgetID kChipID{2};
    // Names the chip for whatever interface it is asked about, which ties the list to the chip
    // beside it.
    struct Lookup : CLXUnknown<IAssociatedWidgetLookup> {
        using CLXUnknown::CLXUnknown;

        WidgetID GetWidgetFor(LXIID) const override { return kChipID; }
    };
    const IControlView* panel =
        ShowInWindow({.boss = kPanelBoss,
                      .frame = {0, 0, 120, 20},
                      .children = {{kColorDropDownBoss, kListID}, {kColorListRowBoss, kChipID}}});
    const IControlView* chip = FindDescendant(panel, kChipID);
    // Replaces the fixture's list, since Fill works on this member.
    list = InterfacePtr<IColorListControlData>{FindDescendant(panel, kListID)};
    Put<Lookup>(list);

    Fill(a.uid);
    EXPECT_EQ(Peek<IIntegerData>(list)->Get(), 0);
    EXPECT_EQ(Peek<IUIDData>(chip)->Get(), a);
    EXPECT_EQ(ShownColorOf(Peek<IColorData>(chip)), FromRGB(kRed));

    // Without a selection the chip must not keep the red of A: its UID becomes the placeholder and
    // its colour loses all components.
    Fill(kInvalidUID);
    EXPECT_EQ(Peek<IIntegerData>(list)->Get(), kNotFound);
    EXPECT_EQ(Peek<IUIDData>(chip)->Get().uid, kPlaceholderUID);
    EXPECT_THAT(Peek<IColorData>(chip)->Get().components, IsEmpty());
}

// Remembers the last swatch that the graphic state reported, and ignores the reports of none and
// of a mixed state.
struct ColorPanel : GraphicStateObserver {
    explicit ColorPanel(ILXUnknown* boss) : GraphicStateObserver(boss) { fRenderClass = kColorSwatchBoss; }

    void UpdateToRenderObject(UID object, GfxStateRenderObjectChangeMsg*) override { shown = object; }
    void UpdateToNone(UID, GfxStateRenderObjectChangeMsg*) override {}
    void UpdateToIndeterminate(GfxStateRenderObjectChangeMsg*) override {}

    UID shown;
};

struct SwatchListBox : SwatchTest {
    SwatchListBox()
    {
        SetActiveSelection(manager);
        As<ActiveContext>(Session()->GetActiveContext())->SetContextInterface(IDocument::kIID, document);
        ListSwatches(panel, dataBase);
        user.Idle();
    }

    // Points at the middle of a row: for index 1 that is 1.5 cell heights from the top.
    Place Row(int32 index) const { return {list, {80, (index + 0.5) * kListCellHeight}}; }
    static const SwatchApplier& Applier(const UIDRef& swatch)
    {
        return *As<SwatchApplier>(Instantiate<ILXUnknown>(swatch));
    }

    IControlView* panel = ShowInWindow(SwatchPanel({0, 0, 180, 100}));
    IControlView* list = FindDescendant(panel, kSwatchListID);
};

TEST_F(SwatchListBox, AppliesOneRowAndNotTwo)
{
    const auto observer = Make<ColorPanel>();
    observer->AutoAttach();
    user.Click(Row(1));
    EXPECT_EQ(observer->shown, b.uid);
    EXPECT_THAT(commands.UndoStepNames(), ElementsAre("Swatch"));
    EXPECT_THAT(commands.Processed(), ElementsAre(kClearAllBlocksCommand));
    EXPECT_EQ(Applier(b).applications, 1);

    // B is applied already, so neither message may apply it again. Together they count as one
    // repeat.
    Broadcast(list, kListSelectionChangedByUserMsg, IListControlData::kIID);
    Broadcast(list, kSwatchChosenAgainMsg, IListControlData::kIID);
    EXPECT_EQ(Applier(b).applications, 1);
    EXPECT_EQ(Applier(b).repeats, 1);

    // Adds A to the selection. With two rows selected none is applied, so the panel keeps showing
    // B.
    user.Click(Row(0), kShiftModifier);
    EXPECT_EQ(Peek<ISelectedUIDListData>(panel)->Get().Length(), 2);
    EXPECT_EQ(Applier(a).applications, 0);
    EXPECT_EQ(observer->shown, b.uid);
    observer->AutoDetach();
}

TEST_F(SwatchListBox, DisabledAndInternalSwatchesAreNotApplied)
{
    (*Peek<IViewListBoxControlData>(list))[0]->Disable();
    // Selects silently and then sends the message by hand, so that the handling of a disabled row
    // is reached without a click.
    Peek<IListBoxController>(list)->Select(0, /*invalidate=*/true, /*notify=*/false);
    Broadcast(list, kListSelectionChangedByUserMsg, IListControlData::kIID);
    EXPECT_THAT(Peek<ISelectedUIDListData>(panel)->Get(), IsEmpty());

    // Has to be set before the click. An internal swatch still counts as selected, but leaves no
    // undo step.
    As<SwatchKind>(Instantiate<ILXUnknown>(b))->kind = ISwatchKind::kInternal;
    user.Click(Row(1));
    EXPECT_THAT(Peek<ISelectedUIDListData>(panel)->Get(), ElementsAre(b.uid));
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
}

TEST_F(SwatchListBox, ReportsBlocksAsClearedOnlyWhenTheyWere)
{
    struct OnlyClears : SwatchesObserver {
        using SwatchesObserver::ProcessGraphicStateChanges;
        using SwatchesObserver::SwatchesObserver;

        // Reports that nothing was updated, so the result of ProcessGraphicStateChanges depends on
        // the clearing of blocks alone.
        bool16 UpdateRenderObject(IGraphicStateRenderObjects*, ClassID, UID, UID) override { return false; }
    };
    const auto observer = Make<OnlyClears>();
    const auto clears = [&](const UIDRef& swatch) {
        return observer->ProcessGraphicStateChanges(&RenderObjectsOf(dataBase), swatch,
                                                    kListSelectionChangedMsg);
    };
    // Makes A the current swatch. Passing A again then clears nothing, while the gradient or B
    // does.
    user.Click(Row(0));
    const UIDRef gradient = swatches.Add("Dusk", FromRGB(kRed), {}, kGradientSwatchBoss);
    EXPECT_FALSE(clears(a));
    EXPECT_TRUE(clears(gradient));

    // With the key held, the gradient, whose class differs from that of the current swatch, no
    // longer clears the blocks.
    user.KeyDown(kVirtualOptionAltKey);
    EXPECT_FALSE(clears(gradient));
    EXPECT_TRUE(clears(b)) << "Alt makes no difference to a swatch of the current class";
    user.KeyUp(kVirtualOptionAltKey);

    // B cleared blocks a moment ago, so the false below comes from the failing command.
    commands.MakeFail(kClearAllBlocksCommand);
    EXPECT_FALSE(clears(b));
}

TEST_F(SwatchListBox, RowShowsChipAndSelection)
{
    user.Click(Row(0));
    user.Idle();
    // In the first row, x = 10 hits the chip and x = 80 the highlighted background. The last check
    // looks further down, outside the highlight.
    EXPECT_EQ(PixelAt(list, {10, 8}), kRed);
    EXPECT_EQ(PixelAt(list, {80, 8}), ToRGB(ColorOf(kHiliteFillColor)));
    EXPECT_NE(PixelAt(list, {80, 25}), PixelAt(list, {80, 8}));
}

} // namespace
