/*
 * Checks drop-down lists of styles, first the list data that builds the rows, then complete
 * drop-downs that apply a choice to the text and follow the style table and the active document.
 * Show places the widget beside a panel in a window, and Rows and Shown turn the result into
 * strings, in which "+" marks an override. The complete drop-downs take up table changes at idle
 * time, so tests call Idle before reading the rows, while those of StyleGroupList rebuild by hand
 * through Built.
 */
#include "sample/styles/StyleDropDown.h"

#include "platform/host/ListLazyNotificationData.h"
#include "sample/dialogs/MarginsDialog.h"
#include "standin/host/Actions.h"
#include "standin/host/Holder.h"
#include "standin/host/Subject.h"
#include "standin/toolkit/controls/DropDownList.h"
#include "standin/toolkit/controls/StyleListRow.h"
#include "tests/lists/styles/StylesTest.h"

namespace {

class DropDownTest : public StylesTest {
protected:
    // Puts its own ID and frame on the widget, so callers need give neither. The two pointers it
    // finds belong to the window.
    void Show(Widget widget)
    {
        widget.id = WidgetID{1};
        widget.frame = {0, 0, 160, 22};
        user.Idle();
        const IControlView* root = ShowInWindow(
            {.boss = kPanelBoss, .frame = widget.frame, .children = {{kPanelBoss, kStylePanelID}, widget}});
        dropDown = FindDescendant(root, widget.id);
        panel = FindDescendant(root, kStylePanelID);
    }

    /// Indented by level, and in brackets when disabled.
    std::string Rows() const
    {
        std::string rows;
        for (const auto& row : ChildrenOf(dropDown)) {
            const std::string name = TextOf(row).ToUTF8();
            rows += rows.empty() ? "" : "|";
            // Levels 0 and 1 both start at the margin and level 2 gets one space, so "(Heads)| H1"
            // is a disabled group above a style within it.
            rows.append(std::max(As<RowLevelAndIcon>(row)->level - 1, 0), ' ');
            rows += row->GetEnableState() ? name : "(" + name + ")";
        }
        return rows;
    }

    LXString Shown() const
    {
        const auto* controller = As<DropDownController>(dropDown);
        return TextOf(controller->GetRowWidget(controller->GetSelected()));
    }

    IControlView* dropDown = nullptr;
    IControlView* panel = nullptr;
};

struct StyleGroupList : DropDownTest {
    static constexpr ActionID kNewStyle{7};

    StyleGroupList()
    {
        Show({.boss = kStyleListBoss});
        list = Peek<IStyleGroupListControlData>(dropDown);
        // The rows come from the tables named here, so this has to happen before a list is built.
        list->AppendInterfaceID(kFirstStyleTableIID);
    }

    std::string Built(bool leaveOutRootStyles = false)
    {
        list->BuildList(leaveOutRootStyles);
        return Rows();
    }

    // Defines the action and hands it to the drop-down, which on the next build lists it last,
    // beneath a disabled "-" row.
    void OfferAction()
    {
        DefineAction(kNewStyle, {.name = "New"});
        Put<Holder<IActionProvider>>(dropDown)->Set(kNewStyle);
    }

    IStyleGroupListControlData* list;
};

TEST_F(StyleGroupList, ListsWhatIsNeitherExcludedNorEmpty)
{
    // Neither a group without styles nor a style without a name gets a row.
    table->AddGroup("Empty");
    table->AddStyle("");
    list->AppendInterfaceID(kThirdStyleTableIID);
    // Excluding the group takes away its own row but not its styles, which keep their indent.
    // Excluding both styles empties the group, so its row goes as well.
    const struct {
        UIDList excluded;
        const char* rows;
    } cases[] = {
        {UIDList{nullptr, {heads}}, "Body| H1| H2"},
        {UIDList{nullptr, {h1, h2}}, "Body"},
        {UIDList{nullptr, {h1}}, "Body|(Heads)| H2"},
    };
    for (const auto& [excluded, rows] : cases) {
        Peek<IUIDListData>(dropDown)->Set(excluded);
        EXPECT_EQ(Built(), rows);
    }

    // h1 is still excluded from the last case. With this flag present at its initial value the
    // group row is enabled, hence no brackets around it.
    Put<Holder<IGroupRowsDisabledFlag>>(dropDown);
    list->SetStyleIconResource(kFirstStyleTableIID, {5, kSamplePlugIn});
    list->SetupSelectedStyle(h2);
    EXPECT_EQ(Built(/*leaveOutRootStyles=*/true), "Heads| H2");
    // Row 0 is the group and row 1 the style H2, which gets the icon set for its table.
    EXPECT_EQ(As<RowLevelAndIcon>(ChildrenOf(dropDown)[1])->icon.id, 5u);
    EXPECT_EQ(list->GetSelectedStyle(), h2);

    // Takes out the rows and also marks the list as not set up.
    list->ResetAll();
    EXPECT_EQ(Rows(), "");
    EXPECT_FALSE(list->IsListSetup());
}

TEST_F(StyleGroupList, KeepsCustomElementsAroundTheStylesAndAboveTheAction)
{
    OfferAction();
    list->AddCustomElement("Any", /*atTop=*/true);
    EXPECT_EQ(Built(), "Any|Body|(Heads)| H1| H2|(-)|New");

    // An empty name adds no row, and a name that is there already gets the new icon but no second
    // row. These changes show without a rebuild, so Rows is enough here.
    list->AddCustomElement("", /*atTop=*/true);
    list->AddCustomElement("Same", /*atTop=*/true);
    list->AddCustomElement("More", /*atTop=*/false);
    list->AddCustomElement("More", /*atTop=*/false, /*icon=*/9);
    EXPECT_EQ(Rows(), "Any|Same|Body|(Heads)| H1| H2|More|(-)|New");
    EXPECT_EQ(list->GetCustomElementIconResource("More").id, 9u);

    // Custom elements and the action can be selected by name alike. A selected element rules out a
    // selected style, and the other way round.
    for (const LXString name : {"Same", "More", "New"}) {
        list->SelectCustomElement(name);
        EXPECT_EQ(Shown(), name);
        EXPECT_EQ(list->GetSelectedCustomElement(), name);
        EXPECT_EQ(list->GetSelectedStyle(), kInvalidUID);
    }
    list->Select(h2);
    EXPECT_EQ(list->GetSelectedCustomElement(), "");

    EXPECT_TRUE(list->RemoveCustomElement("Any") && list->RemoveCustomElement("More"));
    EXPECT_FALSE(list->RemoveCustomElement("Any"));
    EXPECT_EQ(Rows(), "Same|Body|(Heads)| H1| H2|(-)|New");

    // A change to the action shows on the next build; once disabled, it loses its row and the
    // separator with it.
    DefineAction(kNewStyle, {.name = "Renamed"});
    EXPECT_EQ(Built(), "Same|Body|(Heads)| H1| H2|(-)|Renamed");
    DefineAction(kNewStyle, {.name = "Renamed", .enabled = false});
    EXPECT_EQ(Built(), "Same|Body|(Heads)| H1| H2");
}

TEST_F(StyleGroupList, OffersNoActionInASecondDialogWithPreview)
{
    OfferAction();
    R8Vector<InterfacePtr<IDialog>> dialogs;
    // The first dialog still allows the action; with a second one open as well, the action and its
    // separator are gone.
    for (const char* rows : {"Body|(Heads)| H1| H2|(-)|New", "Body|(Heads)| H1| H2"}) {
        // The newest goes to the front, so the loop below closes the dialogs in the reverse of the
        // order in which they opened.
        dialogs.insert(dialogs.begin(), NewDialog(MarginsPanel(/*withPreview=*/true)));
        dialogs.front()->Open();
        EXPECT_EQ(Built(), rows);
    }
    for (const auto& dialog : dialogs)
        dialog->Close();
}

TEST_F(StyleGroupList, TypeAheadFindsPrefixesThenSingleCharacters)
{
    table->AddStyle("Caption");
    Built();
    user.Click(dropDown);
    // A pause of 600 lets the typed text lapse and one of 100 keeps it. After "h", a quick "c"
    // makes "hc", which no row starts with, so "c" alone picks Caption. No row starts with "o"
    // either, and Body is found by the letter inside it. Repeating "h" moves on from H1 to H2, and
    // "z" fits nothing and leaves H2.
    const struct {
        uint32 pause;
        const char* typed;
        const char* shown;
    } steps[] = {
        {600, "h2", "H2"}, {600, "h", "H1"}, {100, "c", "Caption"}, {600, "o", "Body"},
        {100, "h", "H1"},  {100, "h", "H2"}, {600, "z", "H2"},
    };
    for (const auto& [pause, typed, shown] : steps) {
        user.Wait(pause);
        user.Type(typed);
        EXPECT_EQ(Shown(), shown) << typed;
    }
}

struct GroupedStyleDropDown : DropDownTest {
    GroupedStyleDropDown() { Show(StyleDropDown({}, {}, kFirstStyleTableIID)); }

    UID Applied() const { return text->GetNthStyle(IStyleSuite::kFirstForm, 0); }
};

TEST_F(GroupedStyleDropDown, AppliesWhatIsTypedAndMarksAnOverride)
{
    EXPECT_EQ(Rows(), "Body|(Heads)| H1| H2");
    user.Click(dropDown);
    // The disabled Heads row is passed over, so "h" gives H1; after the pause a second "h" starts
    // afresh and moves on to H2.
    user.Type("h");
    EXPECT_EQ(Applied(), h1);
    user.Wait(600);
    user.Type("h");
    EXPECT_EQ(Applied(), h2);

    text->Override();
    EXPECT_EQ(Shown(), "H2+");
    // Choosing another style this way leaves the override in place, so H1 now carries the mark;
    // with Body no mark is shown.
    ChooseRow(dropDown, 2);
    EXPECT_EQ(Rows(), "Body|(Heads)| H1+| H2");
    ChooseRow(dropDown, 0);
    EXPECT_EQ(Rows(), "Body|(Heads)| H1| H2");

    // Option has to be down while the row is chosen; H2 then appears without a mark.
    user.KeyDown(kVirtualOptionAltKey);
    ChooseRow(dropDown, 3);
    user.KeyUp(kVirtualOptionAltKey);
    EXPECT_EQ(Shown(), "H2");

    text->isLocked = true;
    // Locked text takes no new style, so H2 stays applied.
    ChooseRow(dropDown, 2);
    EXPECT_EQ(Applied(), h2);
}

TEST_F(GroupedStyleDropDown, ShowsOneStyleNoneOrSeveral)
{
    Listener heard{panel, IPanelControlData::kIID};
    text->SelectText({h1});
    text->Override();
    // Selecting the text and overriding it cause one message apiece.
    EXPECT_THAT(heard.Take(), ElementsAre(kStyleShownMsg, kStyleShownMsg));

    // With two styles in the selection, no row is shown as chosen and none is marked.
    text->SelectText({h1, h2});
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Rows(), "Body|(Heads)| H1| H2");
    // An empty selection shows Body, but the panel still hears that there is no single style.
    text->SelectText({});
    EXPECT_EQ(Shown(), "Body");
    EXPECT_THAT(heard.Take(), ElementsAre(kNoSingleStyleShownMsg, kNoSingleStyleShownMsg));
}

TEST_F(GroupedStyleDropDown, FollowsTheTableAndTheDocument)
{
    text->SelectText({h2});
    text->Override();
    // Several changes made before one idle come out together, and the chosen H2 keeps its mark
    // though the rows around it change.
    table->AddStyle("Note");
    table->Rename(body, "Text");
    table->Remove(h1);
    user.Idle();
    EXPECT_EQ(Rows(), "Text|(Heads)| H2+|Note");
    EXPECT_EQ(Shown(), "H2+");

    table->MoveToGroup(body, heads);
    user.Idle();
    EXPECT_EQ(Rows(), "(Heads)| H2+| Text|Note");

    const IDocument* other = NewDocument();
    AddStyleTable(other->GetWorkspace(), kFirstStyleTableIID, StyleTable::kGrouped)->AddStyle("Only");
    // Switching documents updates the rows at once, without an idle.
    SetActiveDocument(other);
    EXPECT_EQ(Rows(), "Only");
    // Counts cannot be negative, so a sum of 0 means that neither the old table nor the old
    // document is still observed.
    EXPECT_EQ(CountAttachments(table) + CountAttachments(document), 0);

    // Detaching has to let go of the new document and its workspace in the same way.
    dropDown->DoAutoDetach();
    EXPECT_EQ(CountAttachments(Instantiate<ISubject>(other->GetWorkspace())) + CountAttachments(other), 0);
}

struct FlatStyleDropDown : DropDownTest {
    // Fills the table before the drop-down is shown and then selects overridden text in Strong, so
    // a test begins with the rows "[None]|code|Strong+". Names after [None] sort without regard to
    // case.
    void ShowTable(LXIID protocol, LXIID kind)
    {
        flat = AddStyleTable(document->GetWorkspace(), protocol, StyleTable::kFlat, kind);
        flat->AddStyle("[None]");
        strong = flat->AddStyle("Strong");
        code = flat->AddStyle("code");
        Show(StyleDropDown({}, {}, protocol));
        text->SelectText({strong}, IStyleSuite::kSecondForm);
        text->Override();
    }

    StyleTable* flat = nullptr;
    UID strong;
    UID code;
};

TEST_F(FlatStyleDropDown, AddsAndRemovesSingleRowsInOrder)
{
    ShowTable(kSecondStyleTableIID, kOrdinaryStyleKindIID);
    // Kept for comparison further down: the same widget in front means that rows were changed
    // singly and not built anew.
    const auto first = ChildrenOf(dropDown).front();
    const UID link = flat->AddStyle("Link");
    // Added and removed before the next idle, so it gets no row.
    flat->Remove(flat->AddStyle("Passing"));
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|code|Link|Strong+");
    EXPECT_EQ(Shown(), "Strong+");

    // Renaming a style to the name it has must not disturb the selection.
    flat->Rename(link, "Link");
    user.Idle();
    EXPECT_EQ(Shown(), "Strong+");
    flat->Remove(code);
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|Link|Strong");
    EXPECT_EQ(Shown(), "[None]");
    EXPECT_EQ(ChildrenOf(dropDown).front(), first);

    flat->Rename(link, "Web");
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|Strong+|Web");
}

TEST_F(FlatStyleDropDown, FollowsATableThatAnnouncesNames)
{
    ShowTable(kFrameGridStyleTableIID, kFrameGridStyleKindIID);
    flat->AddStyle("Link");
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|code|Link|Strong+");
    // With this kind of table, Strong keeps its mark when code is removed.
    flat->Remove(code);
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|Link|Strong+");
}

TEST_F(FlatStyleDropDown, IsStillAttachedAfterTheDocumentChangedAsAWhole)
{
    ShowTable(kSecondStyleTableIID, kOrdinaryStyleKindIID);
    // Two classes are reported in turn as added to the document; the second makes the list build
    // its rows anew, which shows in a different first widget.
    for (const auto& [added, rebuilds] : {std::pair{ClassID{1}, false}, {ClassID{0x7316}, true}}) {
        const auto first = ChildrenOf(dropDown).front();
        auto classes = std::make_unique<ListLazyNotificationData<ClassID>>();
        classes->ItemAdded(added);
        Peek<ISubject>(document)->ChangeInDataBase(nullptr, added, LXIID{0x7304}, nullptr, std::move(classes));
        user.Idle();
        EXPECT_EQ(ChildrenOf(dropDown).front() != first, rebuilds);
    }

    // A style added afterwards still appears, so the list went on observing the table through the
    // rebuild.
    flat->AddStyle("Web");
    user.Idle();
    EXPECT_EQ(Rows(), "[None]|code|Strong+|Web");
}

} // namespace
