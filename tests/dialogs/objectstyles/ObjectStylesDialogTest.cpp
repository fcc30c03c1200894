/*
 * Drives the object styles dialog as a user would and checks its panels, category boxes, effects,
 * preview and the style data it leaves behind. Run opens the dialog, performs the given steps and
 * closes it with a button. Panels, rows and boxes are found by panel index, and the results are
 * read from the edited style and from data on the dialog's panel. NotingObserver logs each apply
 * command, and some tests put a manager of their own on the panel before the dialog runs. The last
 * tests check the order and the stored form of the category nodes without a dialog.
 */
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "platform/host/Edition.h"
#include "platform/toolkit/tree/TreeView.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Documents.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/host/styles/StyleTables.h"
#include "standin/host/swatches/Swatches.h"
#include "standin/toolkit/controls/DropDownList.h"
#include "tests/dialogs/objectstyles/ObjectStylesTest.h"

namespace {

struct NotingObserver : ObjectStylesObserver {
    using ObjectStylesObserver::fStyleUID;
    using ObjectStylesObserver::GetOriginalStyleName;
    using ObjectStylesObserver::ObjectStylesObserver;

    // Logs who caused the change and then lets the real command run, so the tests count
    // applications without preventing them.
    void FireApplyCommand(void* changedBy) override
    {
        applied.push_back(changedBy);
        ObjectStylesObserver::FireApplyCommand(changedBy);
    }
    // Replaces the inherited update by a fixed answer. With true, a change of a panel is not
    // applied, as the preview test shows.
    bool16 UpdateXPPanelsCategoryInfo(const WidgetID&) override { return takesPreviewBack; }

    std::vector<void*> applied;
    bool takesPreviewBack = false;
};

struct ObjectStylesDialog : ObjectStylesTest {
    // Is created with the fixture, so the observer is on the panel before a test opens the dialog.
    NotingObserver& observer = *Put<NotingObserver>(panel);
};

TEST_F(ObjectStylesDialog, AClickOnARowShowsItsPanelAndEnablesItsCategories)
{
    Run([&] {
        EXPECT_TRUE(PanelOf(kGeneralStylePanel)->IsVisible());
        for (int32 each : {kFillStylePanel, kExportStylePanel}) {
            user.Click(Row(each));
            EXPECT_TRUE(PanelOf(each)->IsVisible() && PanelOf(each)->IsEnabled());
            EXPECT_EQ(TextOf(Find(kPanelHeadingID)), InfoOf(each).title);
            // Selecting a category also checks its box and records it as changed, without a click
            // on the box itself.
            EXPECT_TRUE(IsChecked(Box(each)) && IsChanged(each) && Row(each)->IsHilited());
            EXPECT_TRUE(As<CategoryData>(panel)->entries[each].isEnabled);
        }
        EXPECT_FALSE(PanelOf(kFillStylePanel)->IsVisible() || Row(kFillStylePanel)->IsHilited());

        // Clicking the box of the current category takes it out again. The change mark goes too,
        // and panel and heading are disabled but stay in view.
        user.Click(Box(kExportStylePanel));
        EXPECT_THAT(Enabled(), ElementsAre(kFillStylePanel));
        EXPECT_FALSE(IsChanged(kExportStylePanel) ||
                     As<CategoryData>(panel)->entries[kExportStylePanel].isEnabled);
        EXPECT_FALSE(PanelOf(kExportStylePanel)->IsEnabled() || Find(kPanelHeadingID)->IsEnabled());

        user.Click(Box(kExportStylePanel));
        EXPECT_TRUE(PanelOf(kExportStylePanel)->IsEnabled() && Find(kPanelHeadingID)->IsEnabled());

        user.Click(Box(kExportStylePanel));
        user.Click(Row(kGeneralStylePanel));
        // The general panel has no category to switch on, so selecting it leaves its box
        // unchecked, yet the heading is enabled again.
        EXPECT_FALSE(IsChecked(Box(kGeneralStylePanel)));
        EXPECT_TRUE(Find(kPanelHeadingID)->IsEnabled());
    });
    // Without preview and without OK, no change leads to an apply command.
    EXPECT_THAT(observer.applied, IsEmpty());
}

TEST_F(ObjectStylesDialog, TheTreesFlagSuppressesOneAutomaticCheck)
{
    Run([&] {
        // The flag makes the next switch select the row without checking its box, which leaves
        // panel and heading disabled.
        Peek<ISuppressAutoCheckFlag>(Find(kCategoryTreeID))->Set(true);
        switcher->SwitchDialogPanelByID(StylePanelID(kFillStylePanel));
        EXPECT_TRUE(Row(kFillStylePanel)->IsHilited());
        EXPECT_FALSE(PanelOf(kFillStylePanel)->IsEnabled() || Find(kPanelHeadingID)->IsEnabled());

        // The first switch used the flag up, so this one checks its category as usual. Fill is
        // still not enabled.
        switcher->SwitchDialogPanelByID(StylePanelID(kStrokeStylePanel));
        EXPECT_THAT(Enabled(), ElementsAre(kStrokeStylePanel));
    });
}

TEST_F(ObjectStylesDialog, AnAltClickTurnsTheRestOfTheBaseGroupTheOtherWay)
{
    Run([&] {
        for (int32 each : {kFillStylePanel, kCornersStylePanel, kExportStylePanel})
            user.Click(Box(each));

        // The clicked box goes on and the others of its group go off. Export keeps its state
        // because it is outside the group.
        user.Click(Box(kStrokeStylePanel), kOptionModifier);
        EXPECT_THAT(Enabled(), ElementsAre(kStrokeStylePanel, kExportStylePanel));
        EXPECT_FALSE(IsChecked(Box(kFillStylePanel)) || IsChecked(Box(kCornersStylePanel)));

        // The same click again reverses it: Stroke goes off, Fill and Corners go on.
        user.Click(Box(kStrokeStylePanel), kOptionModifier);
        EXPECT_THAT(Enabled(), ElementsAre(kFillStylePanel, kCornersStylePanel, kExportStylePanel));
        EXPECT_TRUE(IsChecked(Box(kFillStylePanel)) && IsChecked(Box(kCornersStylePanel)));
        // Notifications must be switched on again after the boxes have been changed together, or
        // later changes would go unnoticed.
        EXPECT_FALSE(Peek<ISubject>(panel)->IsSilenced());
    });
}

TEST_F(ObjectStylesDialog, AnEffectsBoxWritesItsAttribute)
{
    using Value = XPAttributeValue;
    const struct {
        int32 effect;
        XPAttributeType type;
        Value::Kind kind;
        int32 whenOn;
    } cases[] = {{kDropShadowStylePanel, 4, Value::kMode, 1},
                 {kInnerShadowStylePanel, 10301, Value::kBoolean, 1},
                 {kBevelStylePanel, 11, Value::kShape, 3}};

    Run([&] {
        for (auto [effect, type, kind, whenOn] : cases) {
            // For an effect, clicking the row selects it without turning it on. That is why the
            // first click on the box below means on.
            user.Click(Row(effect));
            for (bool on : {true, false}) {
                user.Click(Box(effect));
                const Value value = EffectAttributeOf(style, type);
                EXPECT_EQ(value.kind, kind);
                EXPECT_EQ(kind == Value::kBoolean ? value.boolean : value.integer, on ? whenOn : 0);
                EXPECT_EQ(As<EffectAttributeData>(panel)->IsOn(InfoOf(effect).name, InfoOf(effect).target), on);
                EXPECT_TRUE(IsChecked(Find(on ? kEffectOnBoxID : kEffectOffBoxID)));
                // An effect that is off is still part of the style, so its panel stays enabled.
                EXPECT_TRUE(PanelOf(effect)->IsVisible() && PanelOf(effect)->IsEnabled());
            }
        }

        // Turns the drop shadow on while Bevel is still the selected row, so the boxes in the
        // panel go on showing Bevel as off.
        user.Click(Box(kDropShadowStylePanel));
        EXPECT_TRUE(IsChecked(Find(kEffectOffBoxID))) << "the boxes are those of the current effect";

        // The mixed state means that the style ignores the effect. This takes its category out and
        // disables the panel, unlike off, which keeps both.
        Peek<ITriStateControlData>(Box(kBevelStylePanel))->SetMixed();
        EXPECT_THAT(Enabled(), ElementsAre(kDropShadowStylePanel, kInnerShadowStylePanel));
        EXPECT_TRUE(IsChecked(Find(kEffectIgnoredBoxID)));
        EXPECT_FALSE(PanelOf(kBevelStylePanel)->IsEnabled());
    });
}

TEST_F(ObjectStylesDialog, AnEffectWithoutAnAttributeWritesNothing)
{
    /// Between the runs of the effects' categories, and so of no effect.
    static constexpr ClassID kNoEffectsCategory{0x1B93A};
    struct OddManager : StylePanelManager {
        using StylePanelManager::StylePanelManager;
        PanelInfoRecord GetNthPanelRecord(int32 index) const override
        {
            PanelInfoRecord record = StylePanelManager::GetNthPanelRecord(index);
            // Leaves Bevel with no category and gives the others exactly one that belongs to no
            // effect. The two clicks below cover both cases, and neither may write an attribute.
            record.categories.assign(index == kBevelStylePanel ? 0 : 1, kNoEffectsCategory);
            return record;
        }
    };
    Put<OddManager>(panel);

    Run([&] {
        user.Click(Box(kDropShadowStylePanel));
        user.Click(Box(kBevelStylePanel));
    });
    EXPECT_EQ(Peek<IStyleAttributeList>(style, kTransparencyAttributesIID)->GetCount(), 0);
}

TEST_F(ObjectStylesDialog, AnotherTargetBringsItsOwnEffects)
{
    // Tells whether the observer listens to the tree that contains the row of this effect. Each
    // target has its own tree.
    const auto observes = [&](int32 effect) {
        return Peek<ISubject>(QueryEnclosing<ITreeViewMgr>(Row(effect)))
            ->IsAttached(&observer, ITreeViewController::kIID);
    };
    Run([&] {
        // Choosing a target shows its first effect but selects no row, so the flag for a picked
        // effect stays clear. The observer also leaves the tree of the former target.
        ChooseRow(Find(kEffectTargetDropDownID), 1);
        EXPECT_TRUE(PanelOf(kStrokeShadowStylePanel)->IsVisible());
        EXPECT_FALSE(Row(kGeneralStylePanel)->IsHilited() || Peek<IEffectPickedFlag>(panel)->Get());
        EXPECT_FALSE(observes(kDropShadowStylePanel));

        user.Click(Box(kStrokeShadowStylePanel));
        EXPECT_EQ(EffectAttributeOf(style, 20101).integer, 1);

        // The flag is set by a click on the row, not by the click on the box before it.
        user.Click(Row(kStrokeShadowStylePanel));
        EXPECT_TRUE(Peek<IEffectPickedFlag>(panel)->Get());
        user.Click(Row(kFillStylePanel));
        // Categories and effects are in different trees, so picking in one has to clear the
        // highlight in the other.
        EXPECT_FALSE(Row(kStrokeShadowStylePanel)->IsHilited());
    });
    // Lets the closed dialog finish its pending work, after which the observer must no longer be
    // attached.
    user.Idle();
    EXPECT_FALSE(observes(kStrokeShadowStylePanel));
}

TEST_F(ObjectStylesDialog, WithPreviewAPanelsChangeIsAppliedOnce)
{
    // Fill is already enabled in the style, so selecting its row changes nothing and the mark
    // below stays clear.
    Peek<IEnabledCategoryList>(style)->SetItems(InfoOf(kFillStylePanel).categories);
    Run([&] {
        user.Click(Row(kFillStylePanel));
        user.Click(Find(kPreviewButtonWidgetID));
        EXPECT_FALSE(IsChanged(kFillStylePanel));
        // Switching the preview on may itself apply something, which must not be counted with the
        // edit.
        observer.applied.clear();

        user.ReplaceText(FindDescendant(PanelOf(kFillStylePanel), kStrengthFieldID), "40");
        // Leaving the field commits the text. That has to reach the style and be applied once,
        // with the Fill panel as the cause.
        user.Key(kVirtualTabKey);
        EXPECT_THAT(observer.applied, ElementsAre(PanelOf(kFillStylePanel)));
        EXPECT_EQ(EffectAttributeOf(style, kStrengthAttribute).real, 40);
        EXPECT_TRUE(IsChanged(kFillStylePanel));
        observer.applied.clear();

        observer.takesPreviewBack = true;
        Peek<ITriStateControlData>(Find(kEffectOnBoxID))->Select();
    });
    EXPECT_THAT(observer.applied, IsEmpty()) << "neither a preview that is taken back nor Cancel applies";
}

TEST_F(ObjectStylesDialog, OKAppliesUnlessPreviewIsOn)
{
    Run([] {}, kOKButtonWidgetID);
    EXPECT_EQ(observer.applied.size(), 1u);

    Run(
        [&] {
            user.Click(Find(kPreviewButtonWidgetID));
            // Forgets what the preview applied, so that an empty log shows that OK did not apply
            // the same again.
            observer.applied.clear();
        },
        kOKButtonWidgetID);
    EXPECT_THAT(observer.applied, IsEmpty());
}

TEST_F(ObjectStylesDialog, GuardsTheStyleWhileAPreviewOfCertainCategoriesIsTakenBack)
{
    const struct {
        uint32 changed;
        bool previews;
        // Only the first row expects a guard. The others vary the category, the button and the
        // preview, and each of them ends without one.
        WidgetID button;
        size_t guards;
    } cases[] = {{0x37C9, true, kCancelButtonWidgetID, 1},
                 {0x37C8, true, kOKButtonWidgetID, 0},
                 {0x37C8, false, kCancelButtonWidgetID, 0},
                 {0x37C7, true, kCancelButtonWidgetID, 0}};

    Peek<IOriginalStyleName>(panel)->Set("Frame");
    for (auto [changed, previews, button, guards] : cases) {
        Run(
            [&] {
                Peek<IChangedCategoryList>(style)->Add(ClassID{changed});
                // The first click turns the preview on and the second takes it back. Without
                // previews the loop does not run at all.
                for (int32 click = 0; previews && click < 2; ++click)
                    user.Click(Find(kPreviewButtonWidgetID));
            },
            button);
        user.Idle();
        // The parentheses make a vector of that many copies: 1 gives {"Frame"} and 0 an empty one.
        // The exchange clears the log for the next case.
        EXPECT_EQ(std::exchange(ObjectStyles().guarded, {}), std::vector<LXString>(guards, "Frame")) << changed;
        EXPECT_EQ(ObjectStyles().livingGuards, 0);
    }
}

TEST_F(ObjectStylesDialog, KeepsTheNameOfThePreviewedStyle)
{
    const UIDRef workspace = NewDocument()->GetWorkspace();
    As<ActiveContext>(Session()->GetActiveContext())
        ->SetContextInterface(IWorkspaceObject::kIID, Instantiate<ILXUnknown>(workspace));
    StyleTable* table = AddStyleTable(workspace, kFrameGridStyleTableIID, StyleTable::kGrouped);

    Run([&] {
        // The preview takes its style from this member, so it has to be set before the button is
        // clicked.
        observer.fStyleUID = table->AddStyle("Previewed");
        user.Click(Find(kPreviewButtonWidgetID));
        EXPECT_EQ(observer.GetOriginalStyleName(), "Previewed");
    });
    // Closing the dialog resets the previewed style, so the name below can no longer come from it
    // and is looked up from the UID on the panel.
    EXPECT_EQ(observer.fStyleUID, kInvalidUID);

    Peek<IUIDData>(panel)->Set({workspace.dataBase, table->AddStyle("Edited")});
    EXPECT_EQ(observer.GetOriginalStyleName(), "Edited");
}

TEST_F(ObjectStylesDialog, ShowsTheStylesEffectsWithTheDefaultSwatchForNone)
{
    const auto effects = UtilsBoss::QueryUtils<IXPUtils>();
    const InterfacePtr<IStyleAttributeList> attributes{style, kTransparencyAttributesIID};
    // Has no swatch, whereas the next attribute names one. The dialog must fill in the default for
    // the first and leave UID 77 alone.
    attributes->Apply(effects->CreateAttribute(5, {.kind = XPAttributeValue::kSwatch}));
    attributes->Apply(effects->CreateAttribute(6, {.kind = XPAttributeValue::kSwatch, .uid = UID{77}}));
    auto& values = As<EffectAttributeData>(panel)->values;
    // A leftover that the style does not have. Opening the dialog must drop it, so that two values
    // remain.
    values[7] = {};
    SwatchList& swatches = SwatchesOf(/*dataBase=*/nullptr);
    swatches.AddSpecialSwatches();

    Run([] {});
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(values[5].uid, swatches.Find("[Black]").uid);
    EXPECT_EQ(values[6].uid, UID{77});
}

TEST_F(ObjectStylesDialog, MakesStyleDataForANewStyleAndForAMissingOne)
{
    const InterfacePtr<IEditedStyleHolder> edited{panel};
    Peek<IDialogMode>(panel)->Set(kNewStyleMode);
    Run([] {});
    // In the mode for a new style, the dialog works on data of its own instead of the fixture's
    // style.
    ASSERT_NE(edited->Get(), style);
    const auto* exports = As<KeyedStringData>(edited->Get());
    EXPECT_THAT(exports->entries.at("EPUB"), ElementsAre("", "", ""));
    EXPECT_TRUE(exports->isExported && !exports->isCustomized);

    user.Idle();
    // Mode 0 edits an existing style, but no style has the name set below, so there is nothing to
    // edit at first.
    Peek<IDialogMode>(panel)->Set(0);
    Peek<ITextControlData>(Find(kStyleNameFieldID))->SetString("Unknown");
    Run(
        [&] {
            user.Click(Row(kFillStylePanel));
            user.Click(Box(kDropShadowStylePanel), kOptionModifier);
            // Clicks must work while there is no style data, and they do not create it either.
            // That happens by the time the dialog has been closed with OK.
            EXPECT_FALSE(edited->Get());
        },
        kOKButtonWidgetID);
    EXPECT_EQ(GetClass(edited->Get()), kStyleDataBoss);
}

TEST_F(ObjectStylesDialog, LoadingAsksForTheViewsThatTheLanguageNeeds)
{
    struct NotingManager : StylePanelManager {
        using StylePanelManager::StylePanelManager;
        IControlView* GetPanelView(const WidgetID& id) override
        {
            // Logs the index of the panel asked for and passes the request on, so loading itself
            // works as usual.
            asked.push_back(GetPanelIndex(id));
            return StylePanelManager::GetPanelView(id);
        }
        std::vector<int32> asked;
    };
    auto& asked = Put<NotingManager>(panel)->asked;

    // Each list is the exact sequence of requests. Drop Shadow always comes first, and some
    // languages ask for one more view, which for 12 is the same one again.
    const KeyValuePair<uint16, std::vector<int32>> cases[] = {
        {5, {kDropShadowStylePanel}},
        {40, {kDropShadowStylePanel}},
        {7, {kDropShadowStylePanel, kFillStylePanel}},
        {12, {kDropShadowStylePanel, kDropShadowStylePanel}},
        {22, {kDropShadowStylePanel, kInnerShadowStylePanel}},
        {3, {kDropShadowStylePanel, kBevelStylePanel}},
    };
    for (const auto& [language, panels] : cases) {
        The<Resources>().locale = {kMainFamily, language};
        switcher->LoadDialogPanels();
        // Takes the requests out of the log, so that each language starts with an empty one.
        EXPECT_EQ(std::exchange(asked, {}), panels) << language;
    }
}

TEST_F(ObjectStylesDialog, AnAddedPanelMovesTheLaterOnesAndTheCurrentIndex)
{
    switcher->SwitchDialogPanel(kStrokeStylePanel, /*validateCurrent=*/false);
    // Is inserted at the place of Stroke, the current panel. Stroke moves from 2 to 3 and the
    // current index has to follow it, while Fill in front stays at 1.
    switcher->AddDialogPanel(Build({kDialogPageBoss, WidgetID{99}}), "", kStrokeStylePanel, /*inList=*/false);
    // An index beyond the end and, in the next line, an unknown ID are ignored, so Stroke remains
    // current.
    switcher->SwitchDialogPanel(50, /*validateCurrent=*/false);
    switcher->SwitchDialogPanelByID(WidgetID{98});

    EXPECT_EQ(switcher->GetDialogPanelIndex(StylePanelID(kFillStylePanel)), 1);
    EXPECT_EQ(switcher->GetDialogPanelIndex(WidgetID{99}), 2);
    EXPECT_EQ(switcher->GetCurrentPanelIndex(), 3);
    EXPECT_EQ(switcher->GetPanelWidgetID(3), StylePanelID(kStrokeStylePanel));
}

R8Vector<ClassID> Classes(const std::vector<uint32>& numbers)
{
    R8Vector<ClassID> classes;
    for (uint32 number : numbers)
        classes.emplace_back(number);
    return classes;
}

// Takes the name first and the parents last, because most nodes here have no parents. Create
// expects the parents before the categories.
NodeID Node(const char* name, std::vector<uint32> categories, std::vector<uint32> parents = {},
            bool isHierarchy = false)
{
    return ObjStylesSelDialogNodeID::Create(isHierarchy, Classes(parents), Classes(categories), name);
}

using CategoryNode = HostTest;

TEST_F(CategoryNode, SortsByNameThenCategoriesThenParents)
{
    // Neighbours differ in one deciding way each. "a" goes before "b" despite its larger category,
    // {5} before the longer {5, 1} although it has a parent, and with equal categories the parents
    // decide. 0x80000000 comes last, so the numbers are compared as unsigned.
    const NodeID inOrder[] = {Node("a", {9}),      Node("b", {5}, {3}), Node("b", {5, 1}),
                              Node("b", {7}, {1}), Node("b", {7}, {2}), Node("b", {0x80000000})};
    // Looks for a pair in which the left node is greater or equal. Finding none proves the order
    // strict, so no two nodes count as equal.
    EXPECT_EQ(std::ranges::adjacent_find(inOrder, std::greater_equal{}), std::end(inOrder));
    EXPECT_TRUE(Node("a", {1}, {2}, /*isHierarchy=*/true) == Node("a", {1}, {2}));
}

TEST_F(CategoryNode, IsReadOntoTheListsThatItHas)
{
    MemoryStream written;
    Node("Fill", {}, {1, 2}, /*isHierarchy=*/true)->Write(&written);
    // The first 18 bytes are a 16-bit flag and four 32-bit numbers: two parents, their values 1
    // and 2, and no categories. The name follows and is not compared here.
    EXPECT_TRUE(std::ranges::equal(std::span{written.GetBytes()}.first(18), BytesOf(int16{1}, 2, 1, 2, 0)));

    MemoryStream stream{written.GetBytes()};
    // Starts with a category and a parent of its own. Reading replaces the name but appends to the
    // lists, so the parents become 9, 1, 2 and the category 8 stays.
    NodeID node = Node("", {8}, {9});
    node->Read(&stream);
    EXPECT_TRUE(node == Node("Fill", {8}, {9, 1, 2}));
    // Needs its own check, because the comparison of nodes ignores this flag.
    EXPECT_TRUE(node.As<ObjStylesSelDialogNodeID>()->IsHierarchy());
}

} // namespace
