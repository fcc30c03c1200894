/*
 * Checks the list of styles and variables that can be loaded from one document into another, and
 * the dialog that offers it. PopulateList fills one static list from the source and compares it
 * with the document whose workspace the active context holds, which the fixture sets to
 * destination. Listed turns that list into a short text, so a test can compare keys, names and
 * clashes at once. The dialog tests fill the same list through the dialog's data, and their rows
 * are looked up from it by index.
 */
#include "dialogs/loadstyles/LoadStyleElementList.h"
#include "dialogs/loadstyles/LoadStyleListNodeID.h"
#include "platform/host/Edition.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeView.h"
#include "sample/dialogs/LoadStylesDialog.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Documents.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/host/styles/StyleTables.h"
#include "standin/host/text/TextVariables.h"
#include "tests/support/HostTest.h"

namespace {

constexpr LXIID kGrids = kFrameGridStyleTableIID;

struct LoadStyles : HostTest {
    LoadStyles()
    {
        // PopulateList is given just the source, so the destination has to be in the active
        // context before a test calls it.
        As<ActiveContext>(Session()->GetActiveContext())
            ->SetContextInterface(IWorkspaceObject::kIID, WorkspaceOf(destination));
    }
    // The list is static and would otherwise carry its items, and with them the documents of this
    // test, into the next one.
    ~LoadStyles() override { LoadStyleElementList::ResetList(); }

    static ILXUnknown* WorkspaceOf(const IDocument* document)
    {
        return Instantiate<ILXUnknown>(document->GetWorkspace());
    }

    static StyleTable* AddTable(const IDocument* document, LXIID protocol, std::vector<LXString> names,
                                StyleTable::Shape shape = StyleTable::kGrouped)
    {
        // The grid table gets a style kind of its own, while the other tables share the ordinary
        // one.
        StyleTable* table = AddStyleTable(document->GetWorkspace(), protocol, shape,
                                          protocol == kGrids ? kFrameGridStyleKindIID : kOrdinaryStyleKindIID);
        // Every table starts with this entry, which the expected lists never show.
        table->AddStyle("[None]");
        for (const LXString& name : names)
            table->AddStyle(name);
        return table;
    }

    /// Each item as its key and name, and a "!" when it clashes.
    static std::string Listed()
    {
        std::string text;
        for (const auto& item : LoadStyleElementList::GetList())
            text += std::to_string(item->GetStyleKey()) + item->GetStyleName().ToUTF8() +
                    (item->IsClashing() ? "! " : " ");
        return text;
    }

    IDocument* source = NewDocument();
    IDocument* destination = NewDocument();
};

TEST_F(LoadStyles, KeysCountOnThroughGroupedAndFlatTables)
{
    for (IDocument* document : {source, destination}) {
        // Besides the ordinary names, these tables hold a second "[None]" and an empty name, both
        // of which must be skipped. "Body" and "Other" differ, so neither clashes.
        StyleTable* table =
            AddTable(document, kFirstStyleTableIID, {"[None]", "", document == source ? "Body" : "Other"});
        // A style in a group is listed with the group in front, as "Small:Note". It clashes
        // because the destination has the same group and style in the same table.
        table->AddStyle("Note", table->AddGroup("Small"));
    }
    AddTable(source, kSecondStyleTableIID, {"Bold", "Note"}, StyleTable::kFlat);
    AddTable(destination, kSecondStyleTableIID, {"Bold"}, StyleTable::kFlat);
    AddTable(source, kGrids, {"Wide"}, StyleTable::kFlat);
    // A table or style that only the destination has adds nothing to the list.
    AddTable(destination, kThirdStyleTableIID, {"Only here"});
    AddTable(source, kFourthStyleTableIID, {"Only there"});

    // The second round must give the same text, which shows that filling replaces the list and
    // counts from 1 again. Within a round the keys run on from table to table, in the order of the
    // protocols passed and not in that of their creation.
    for (int32 filling = 0; filling < 2; ++filling) {
        LoadStyleElementList::PopulateList(source, {kFirstStyleTableIID, kThirdStyleTableIID,
                                                    kSecondStyleTableIID, kFourthStyleTableIID, kGrids});
        EXPECT_EQ(Listed(), "1Body 2Small:Note! 3Bold! 4Note 5Only there 6Wide ");
    }
}

TEST_F(LoadStyles, TheNormalGridIsListedOnlyWhereItIsUsed)
{
    struct Unused : CLXUnknown<IFrameGridStyleUse> {
        using CLXUnknown::CLXUnknown;
        bool16 IsNormalStyleUsed() const override { return false; }
    };
    AddTable(source, kGrids, {"[Normal Grid]", "Wide"});

    The<Resources>().locale = {kFrameGridFeatureSet, LXLocaleId::kEnglish};
    LoadStyleElementList::PopulateList(source, {kGrids});
    EXPECT_EQ(Listed(), "1[Normal Grid] 2Wide ");

    // Until now nothing in the source said whether the normal grid is used, and it was listed.
    // This answer of false removes it, and "Wide" moves up to key 1.
    Put<Unused>(source);
    LoadStyleElementList::PopulateList(source, {kGrids});
    EXPECT_EQ(Listed(), "1Wide ");
}

TEST_F(LoadStyles, ListsTheVariablesThatDiffer)
{
    constexpr LXIID kVariables = ITextVariableTable::kIID;
    AddTable(source, kFirstStyleTableIID, {"Body"});
    LoadStyleElementList::PopulateList(source, {kFirstStyleTableIID});
    // Works on the same list as the styles. A source without a variable table leaves that list as
    // it is, so "Body" is still there.
    LoadVariableElementList::PopulateList(source, {kVariables});
    EXPECT_EQ(Listed(), "1Body ") << "a source without variables";

    Put<TextVariableTable>(WorkspaceOf(source))->variables = {
        {"Same", "a"}, {"Hidden", "b", /*isInternal=*/true}, {"Differs", "c"}, {"New", "d"}};
    LoadVariableElementList::PopulateList(source, {kVariables});
    // Here the source has variables, so the list is emptied first, but without a table in the
    // destination nothing is added.
    EXPECT_EQ(Listed(), "") << "a destination without variables";

    Put<TextVariableTable>(WorkspaceOf(destination))->variables = {{"Same", "a"}, {"Differs", "x"}};
    LoadVariableElementList::PopulateList(source, {kVariables});
    // "Same" has equal values on both sides and "Hidden" is internal, so both are left out.
    // "Differs" exists with another value and clashes, and "New" is missing from the destination.
    EXPECT_EQ(Listed(), "1Differs! 2New ");
}

TEST_F(LoadStyles, ARowsIconFollowsItsTableAndTheLocale)
{
    const struct {
        uint32 protocol;
        LXLocaleId locale;
        RsrcID icon;
        // The icon can depend on both parts of the locale: 51724 gives 8537 for {0x101, 1}, but
        // 8532 when either part differs. The last row is a table without an icon, which gives 0
        // and still names a plug-in.
        uint32 plugIn;
    } cases[] = {{51724, {0x100, 1}, 8532, 8449},     {51724, {0x101, 1}, 8537, 8449},
                 {51724, {0x101, 34}, 8532, 8449},    {51725, {0x1FE, 1}, 8538, 8449},
                 {51725, {0x100, 1}, 8533, 8449},     {46696, {0x101, 1}, 132152, 132096},
                 {46697, {0x100, 1}, 132153, 132096}, {112932, {0x100, 1}, 140, 113153},
                 {707, {0x101, 1}, 0, 8449}};
    for (auto [protocol, locale, icon, plugIn] : cases) {
        The<Resources>().locale = locale;
        const LoadStyleElement item{1, kInvalidUID, "", LXIID{protocol}, 1, 0, 1};
        const NodeID node = LoadStyleListNodeID::Create(&item);
        EXPECT_EQ(AsLoadStyleListNodeID(node)->GetIcon(), icon) << protocol;
        EXPECT_EQ(AsLoadStyleListNodeID(node)->GetIconPlugIn(), PluginID{plugIn}) << protocol;
    }
}

struct LoadStylesDialog : LoadStyles {
    LoadStylesDialog()
    {
        AddTable(source, kGrids, {"Body", "Head", "[Normal Grid]", "Wide"});
        AddTable(destination, kGrids, {"Head"});
        data.source = source;
        data.protocols = {kGrids};
    }

    // Goes from the list to a node and from the node to its widget, so it needs a filled list and
    // the dialog in front. An index past the end throws.
    static IControlView* Row(int32 index)
    {
        const NodeID node = LoadStyleListNodeID::Create(LoadStyleElementList::GetList().at(index).get());
        return Peek<ITreeViewMgr>(InFrontDialog(kLoadStylesListID))->QueryWidgetFromNode(node);
    }
    static LXString Details()
    {
        LXString text = TextOf(InFrontDialog(kStyleDescriptionID));
        // The heading and the panel about the clash must be shown or hidden together, whatever is
        // selected.
        EXPECT_EQ(InFrontDialog(kClashHeadingID)->IsVisible(), InFrontDialog(kClashPanelID)->IsVisible());
        if (InFrontDialog(kClashPanelID)->IsVisible()) {
            text.Append(", ");
            text.Append(TextOf(InFrontDialog(kClashDescriptionID)));
        }
        return text;
    }

    InterfacePtr<IDialog> dialog = NewDialog(LoadStylesPanel());
    // Refers to data held by the dialog's panel, so it has to be declared after dialog, which is
    // initialised first.
    LoadStylesData& data = *As<LoadStylesData>(dialog->GetDialogPanel());
};

TEST_F(LoadStylesDialog, DescribesTheSelectedRowAndCancelEmptiesTheList)
{
    user.Then([&] {
        EXPECT_EQ(Listed(), "1Body 2Head! 3Wide ");
        EXPECT_EQ(Details(), "");
        user.Click(Row(1));
        EXPECT_EQ(Details(), "Incoming Head, Existing Head");
        // The modifier adds the row to the selection. With two rows selected there is no single
        // style to describe, so the text is empty.
        user.Click(Row(2), kCommandModifier);
        EXPECT_EQ(Details(), "");
        user.Click(Row(0));
        EXPECT_EQ(Details(), "Incoming Body");
        user.Click(InFrontDialog(kCancelButtonWidgetID));
    });
    RunDialog(dialog);
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(data.wasCancelled, true);
}

TEST_F(LoadStylesDialog, TheButtonsCheckOnlyTheFirstTwoTables)
{
    AddTable(source, kFirstStyleTableIID, {"Plain"});
    AddTable(source, kSecondStyleTableIID, {"Bold"});
    // The order decides the rows: 0 is Plain, 1 is Bold, and 2 to 4 are Body, Head and Wide from
    // the grid table.
    data.protocols = {kFirstStyleTableIID, kSecondStyleTableIID, kGrids};
    const auto checks = [] {
        std::string marks;
        for (int32 row = 0; row < 5; ++row)
            marks += Peek<ITriStateControlData>(FindDescendant(Row(row), kImportCheckBoxID))->IsSelected()
                         ? 'x'
                         : '-';
        return marks;
    };

    user.Then([&] {
        user.Click(InFrontDialog(kUncheckAllButtonID));
        // Rows 0 and 1 are cleared, while the grid rows keep their first state: Body and Wide
        // checked, the clashing Head not.
        EXPECT_EQ(checks(), "--x-x");
        user.Click(InFrontDialog(kCheckAllButtonID));
        EXPECT_EQ(checks(), "xxx-x");
        // Unchecks Body by hand, so that OK returns Plain, Bold and Wide.
        user.Click(FindDescendant(Row(2), kImportCheckBoxID));
        user.Click(InFrontDialog(kOKButtonWidgetID));
    });
    RunDialog(dialog);
    EXPECT_THAT(data.chosen, ElementsAre("Plain", "Bold", "Wide"));
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(data.wasCancelled, false);
}

} // namespace
