/*
 * Tests dialogs that show one page at a time, picked from a list box or a drop-down list. The
 * fixture registers four small pages and builds a dialog from them; the tests then act as a user
 * through clicks and keys, or call the switcher directly. Results are read back as letters: Rows
 * gives the list with its selection, Shown the visible pages, and Hooks what a page's controller
 * went through. Pages must be registered before a dialog is built, and a new dialog needs its own
 * switcher.
 */
#include "dialogs/selectable/CSelectableDialogSwitcher.h"
#include "dialogs/selectable/SelectableDialogObservers.h"
#include "platform/host/ClassIDList.h"
#include "platform/host/LanguageTextUtils.h"
#include "platform/host/WindowList.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "sample/lists/Lists.h"
#include "standin/host/Resources.h"
#include "standin/host/Subject.h"
#include "standin/toolkit/controls/DropDownList.h"
#include "tests/dialogs/base/DialogTest.h"

namespace {

using Switcher = ISelectableDialogSwitcher;

constexpr ServiceID kService{0x7000};

// A page is known by a letter, and has one field.
constexpr ClassID PageClass(char page)
{
    // 'A' is 0x41, so its page class and page ID are both 0x7141 and its field is 0x7241. Letters
    // stay below 0x100, which keeps pages and fields from sharing an ID.
    return ClassID(0x7100 + page);
}
constexpr WidgetID PageID(char page)
{
    return WidgetID(0x7100 + page);
}
constexpr WidgetID FieldID(char page)
{
    return WidgetID(0x7200 + page);
}

/// Fills its field with "stored", and rejects "bad".
struct PageController : NotingController {
    PageController(ILXUnknown* boss, char page) : NotingController(boss), field(FieldID(page)) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        NotingController::InitializeDialogFields(context);
        SetTextControlData(field, "stored");
    }

    WidgetID ValidateDialogFields(IActiveContext*) override
    {
        // Returning the field's ID rejects the page and names the widget that gets the key focus.
        return GetTextControlData(field) == LXString{"bad"} ? field : kAllFieldsValid;
    }

    WidgetID field;
};

Widget Page(char page)
{
    // The class is defined on each call, before the widget that names it is returned. Its
    // controller takes the page's letter and from it finds the field to fill and check.
    DefineBoss(PageClass(page)).Like(kDialogPageBoss).With<PageController>(IDialogController::kIID, page);
    return {.boss = PageClass(page),
            .id = PageID(page),
            .frame = {0, 0, 220, page == 'B' ? 200.0 : 100.0},
            .text = std::string{page}.c_str(),
            .children = {{kEditBoxBoss, FieldID(page), {16, 16, 120, 40}}}};
}

/// The pages are registered as C, A, B, D and ordered as A, B, C; D shows only on demand.
struct SelectableDialog : DialogTest {
    SelectableDialog()
    {
        // The order of registration differs from the order of the rows on purpose, so a test can
        // tell which one is followed. D is left out of the ordered list as well.
        for (char page : {'C', 'A', 'B', 'D'})
            OfferPage(kService, Page(page), /*autoShow=*/page != 'D');
        OrderPages(kService, {PageClass('A'), PageClass('B'), PageClass('C')});
        Use(SelectableDialogPanel("Options", kService));
    }

    void Use(const Widget& panel)
    {
        dialog = NewDialog(panel);
        // The switcher is a bare pointer into the dialog's panel, so it has to be fetched anew
        // whenever the dialog is replaced.
        switcher = Peek<Switcher>(dialog->GetDialogPanel());
    }

    void Pick(int32 row)
    {
        user.Idle();
        // Clicks the middle of the row: row 1 is hit at 1.5 cell heights.
        user.Click({Find(kPageListID), {20, kListCellHeight * (row + 0.5)}});
    }

    void RunAndCancel(Step acts)
    {
        RunWhileUser([&] {
            acts();
            // Cancel ends the run even when the steps leave an invalid page behind.
            user.Click(Find(kCancelButtonWidgetID));
        });
    }

    /// The letters in the list, with the selected one in brackets.
    std::string Rows() const
    {
        const auto* rows = Peek<IStringListBoxControlData>(Find(kPageListID));
        std::string text;
        for (int32 row = 0; row < rows->Length(); ++row) {
            // Takes the first character of a row as its page, which works because the titles are
            // single letters. It needs a list box; the drop-down dialog has to be asked through
            // its own controller.
            const std::string name{static_cast<char>((*rows)[row].Units().front())};
            text += Peek<IListBoxController>(rows)->IsSelected(row) ? "[" + name + "]" : name;
        }
        return text;
    }

    /// The letters of the pages that can be seen.
    std::string Shown() const
    {
        std::string pages;
        for (char page : {'A', 'B', 'C', 'D', 'E'}) {
            // A page that isn't in the panel is passed over, so E can be asked for before it has
            // been added, and removed pages do no harm.
            if (Find(PageID(page)) && Find(PageID(page))->IsVisible())
                pages += page;
        }
        return pages;
    }

    // The reference points into the page's controller, so the page must still be in the panel.
    const auto& Hooks(char page) const { return As<PageController>(Find(PageID(page)))->hooks; }
    void Enter(char page, const LXString& text)
    {
        // Sets the text through its data interface and not through the user, so a hidden page can
        // be edited too.
        Peek<ITextControlData>(Find(FieldID(page)))->SetString(text);
    }

    Switcher* switcher = nullptr;
};

TEST_F(SelectableDialog, ListsItsPagesInOrderAndFollowsTheirHeights)
{
    RunAndCancel([&] {
        EXPECT_EQ(Rows(), "[A]BC");
        EXPECT_EQ(Shown(), "A");
        // D counts as a panel although it has no row.
        EXPECT_EQ(switcher->GetNumDialogPanels(), 4);
        EXPECT_EQ(Peek<IClassIDList>(switcher)->GetPosition(PageClass('C')), 2);
        EXPECT_EQ(Find(kPageGroupID)->GetFrame().Height(), 130);

        Pick(1);
        EXPECT_EQ(Rows(), "A[B]C");
        EXPECT_EQ(Shown(), "B");
        EXPECT_EQ(TextOf(Find(kPageTitleID)), "B");
        const LXRect group = Find(kPageGroupID)->GetFrame();
        // B is 200 high in a group of 215, while A is 100 high in a group of 130, so the group
        // isn't simply the page plus a fixed margin. The list and the window follow the group.
        EXPECT_EQ(group.Height(), 215);
        EXPECT_EQ(Find(kPageListID)->GetFrame().bottom, group.bottom);
        EXPECT_EQ(LXRect{Window()->GetContentBBox()}.Dimensions(), LXPoint(484, group.bottom + 12));

        EXPECT_TRUE(switcher->SetKeyFocusToSelectionList());
        user.Key(kVirtualDownArrowKey);
        EXPECT_EQ(Shown(), "C");
    });
    EXPECT_THAT(Hooks('B'), ElementsAre("initialize", "cancel", "close"));
    // A page is initialized when it is first shown. D never was, so even closing the dialog leaves
    // its hooks empty.
    EXPECT_THAT(Hooks('D'), IsEmpty());
}

TEST_F(SelectableDialog, APickSnapsBackFromAnInvalidPageAndOKAppliesOnlyThoseShown)
{
    RunWhileUser([&] {
        Pick(1);
        user.ReplaceText(Find(FieldID('B')), "bad");
        // The click has already moved the selection in the list when B is found invalid, so the
        // row has to be set back to match the page that stays.
        Pick(2);
        EXPECT_EQ(Rows(), "A[B]C");
        EXPECT_EQ(Shown(), "B");
        EXPECT_TRUE(HasKeyFocus(Find(FieldID('B'))));

        user.ReplaceText(Find(FieldID('B')), "good");
        user.Click(Find(kOKButtonWidgetID));
    });
    for (char page : {'A', 'B'})
        EXPECT_THAT(Hooks(page), ElementsAre("initialize", "apply", "close")) << page;
    // The pick of C was refused, so C was never shown, and OK has nothing to apply there.
    EXPECT_THAT(Hooks('C'), IsEmpty());
    // Closing must detach the observer from the list, or the next run would attach another one.
    EXPECT_EQ(CountAttachments(Find(kPageListID)), 0);
}

TEST_F(SelectableDialog, AnInvalidHiddenPageComesForwardWithEveryEditIntact)
{
    RunAndCancel([&] {
        // From here on, as in a dialog that opens by row, a switch by ID would start all pages afresh.
        switcher->HideNonAutoShownPanels();
        Pick(1);
        Pick(2);
        user.ReplaceText(Find(FieldID('C')), "kept");
        // B is hidden by now, so it is OK, and not a pick, that finds this text.
        Enter('B', "bad");

        user.Click(Find(kOKButtonWidgetID));
        EXPECT_EQ(Rows(), "A[B]C");
        EXPECT_TRUE(HasKeyFocus(Find(FieldID('B'))));
        // Coming forward must not fill the page again, or the user would lose the text that needs
        // mending.
        EXPECT_EQ(TextOf(Find(FieldID('B'))), "bad");

        // Selecting a widget first brings up the page that holds it. This works although B, the
        // page being left, is still invalid.
        Peek<IDialogController>(switcher)->SelectDialogWidget(FieldID('C'));
        EXPECT_EQ(Shown(), "C");
        EXPECT_EQ(TextOf(Find(FieldID('C'))), "kept");
        Peek<IDialogController>(switcher)->SelectDialogWidget(FieldID('D'));
        // D had no row, and gets one at the end of the list when it is shown.
        EXPECT_EQ(Rows(), "ABC[D]");
    });
}

TEST_F(SelectableDialog, ResetsOnlyTheCurrentPageAndStartsAfreshEachRun)
{
    RunAndCancel([&] {
        Enter('A', "edited");
        Pick(1);
        Enter('B', "edited");
        // B is the current page, so its field returns to "stored" while the edit on hidden A
        // stays.
        Peek<IDialogController>(switcher)->ResetDialog();
        EXPECT_EQ(TextOf(Find(FieldID('A'))), "edited");
        EXPECT_EQ(TextOf(Find(FieldID('B'))), "stored");
        switcher->SwitchDialogPanelByID(PageID('D'));
        EXPECT_EQ(Rows(), "ABC[D]");
    });
    RunAndCancel([&] {
        // The row that D gained in the first run is gone, A is current again and its edit has been
        // replaced.
        EXPECT_EQ(Rows(), "[A]BC");
        EXPECT_EQ(TextOf(Find(FieldID('A'))), "stored");
    });
}

TEST_F(SelectableDialog, SwitchesWrapAround)
{
    // The run starts on A with three rows. A row out of range goes to the nearest turn and isn't
    // reduced modulo 3: 3 is past the end and gives the first row, A, while -5 is before the start
    // and gives the last, C, where a modulo would give B.
    const struct {
        int32 row;
        const char* shown;
    } steps[] = {{Switcher::kPreviousRow, "C"},
                 {Switcher::kNextRow, "A"},
                 {Switcher::kNextRow, "B"},
                 {3, "A"},
                 {-5, "C"}};

    // No row is current before the first switch. D has no row either, so a search for the page
    // without a row could mistake it for the current one.
    switcher->SwitchDialogPanel(Switcher::kNextRow, /*validateCurrent=*/true);
    EXPECT_THAT(Hooks('D'), IsEmpty()) << "having no row doesn't make a page the current one";
    switcher->SwitchDialogPanel(0, /*validateCurrent=*/true);
    RunAndCancel([&] {
        for (const auto& [row, shown] : steps) {
            switcher->SwitchDialogPanel(row, /*validateCurrent=*/true);
            EXPECT_EQ(Shown(), shown) << row;
        }
    });
}

TEST_F(SelectableDialog, RowsComeAndGo)
{
    RunAndCancel([&] {
        // The rows are now A, E, B, C, so C moves to 3 and the next pick takes B.
        switcher->AddDialogPanel(Build(Page('E')), "E", 1, /*inList=*/true);
        EXPECT_EQ(switcher->GetDialogPanelIndex(PageID('C')), 3);
        Pick(2);
        // Hiding the current page makes the first row current.
        switcher->ShowDialogPanel(PageID('B'), /*show=*/false);
        EXPECT_EQ(Rows(), "[A]EC");

        Pick(2);
        // E lies above the current page, so the index of C drops from 2 to 1 while C itself stays
        // current.
        switcher->ShowDialogPanel(PageID('E'), /*show=*/false);
        EXPECT_EQ(switcher->GetPanelWidgetID(switcher->GetCurrentPanelIndex()), PageID('C'));

        Enter('C', "bad");
        // C is invalid, so hiding it doesn't lead on to A as it did for B: its row goes, and no
        // page is current or visible.
        switcher->ShowDialogPanel(PageID('C'), /*show=*/false);
        EXPECT_EQ(Rows(), "A");
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(switcher->GetCurrentPanelIndex(), Switcher::kNoRow);

        // OK still checks the hidden C, and must give it back its row so that the user can reach
        // the field.
        user.Click(Find(kOKButtonWidgetID));
        EXPECT_EQ(Rows(), "A[C]");
    });
}

TEST_F(SelectableDialog, APageAddedAboveTheCurrentOneLeavesThatCurrent)
{
    for (const auto& panel :
         {SelectableDialogPanel("Options", kService), DropDownDialogPanel("Options", kService)}) {
        Use(panel);
        RunAndCancel([&] {
            // E takes row 0 and pushes A to row 1. If the current index stayed at 0, the next row
            // would be A again and not B.
            switcher->AddDialogPanel(Build(Page('E')), "E", 0, /*inList=*/true);
            EXPECT_EQ(switcher->GetPanelWidgetID(switcher->GetCurrentPanelIndex()), PageID('A'));
            switcher->SwitchDialogPanel(Switcher::kNextRow, /*validateCurrent=*/true);
            EXPECT_EQ(Shown(), "B");
        });
    }
}

TEST_F(SelectableDialog, ARemovedPageLeavesNoTrace)
{
    RunAndCancel([&] {
        Pick(1);
        // A is above the current page and D has no row; removing either must leave B selected and
        // visible.
        switcher->RemoveDialogPanel(Find(PageID('A')));
        switcher->RemoveDialogPanel(Find(PageID('D')));
        EXPECT_EQ(Rows(), "[B]C");
        EXPECT_EQ(Shown(), "B");

        // The click puts the key focus into B, so that removing the page also has to clear the
        // focus. Otherwise the handler would go on naming a field that is gone.
        user.Click(Find(FieldID('B')));
        switcher->RemoveDialogPanel(Find(PageID('B')));
        EXPECT_EQ(Rows(), "C");
        EXPECT_EQ(switcher->GetNumDialogPanels(), 1);
        EXPECT_EQ(switcher->GetCurrentPanelIndex(), Switcher::kNoRow);
        EXPECT_FALSE(Peek<IKeyFocusHandler>(dialog)->GetCurrentTargetEventHandler());
        Pick(0);
        EXPECT_EQ(Shown(), "C");
    });
}

TEST_F(SelectableDialog, UnloadingTakesOnlyThePages)
{
    for (WidgetID group : {kPageGroupID, kPageTitleID}) {
        Use(SelectableDialogPanel("Options", kService));
        switcher->SetDialogServiceID(kService, group, kPageListID, kPageTitleID);
        // Makes sure that the pages were there to begin with; without them the checks after
        // unloading would prove nothing.
        ASSERT_TRUE(switcher->GetDialogPanel(PageID('D')));

        switcher->UnloadDialogPanels();
        EXPECT_FALSE(Find(PageID('D')));
        EXPECT_TRUE(Find(kOKButtonWidgetID));
        EXPECT_EQ(switcher->GetNumDialogPanels(), 0);
    }
}

TEST_F(SelectableDialog, PersistsItsTableAndRefillsAnEmptiedList)
{
    switcher->SwitchDialogPanelByID(PageID('B'));
    const auto entry = [](char page, int32 row) {
        // An entry is the page's ID, its row and two flags, which are set here when the page has a
        // row. D has row -1 and both flags off.
        return BytesOf(PageID(page), row, int16{row >= 0}, int16{row >= 0});
    };
    Bytes expected = BytesOf(1, kService, int16{true}, kPageGroupID, kPageListID, kPageTitleID, int16{true}, 4);
    // The entries are stored in the order of registration, C, A, B, D, and the row number carries
    // the order of the list.
    for (const Bytes& each : {entry('C', 2), entry('A', 0), entry('B', 1), entry('D', -1)})
        expected.insert(expected.end(), each.begin(), each.end());
    EXPECT_EQ(Write(switcher, Switcher::kIID), expected);

    // The list is emptied and a new switcher reads the table, so the three rows can come only from
    // what was stored.
    Peek<IListControlData>(Find(kPageListID))->Clear();
    switcher = Put<CSelectableDialogSwitcher>(dialog->GetDialogPanel());
    ASSERT_TRUE(Read(switcher, Switcher::kIID, expected));
    switcher->SwitchDialogPanel(2, /*validateCurrent=*/true);
    EXPECT_EQ(Rows(), "AB[C]");
    EXPECT_EQ(Write(switcher, Switcher::kIID).size(), expected.size());
}

TEST_F(SelectableDialog, TheTitleIsAdjustedForTheLanguage)
{
    struct Numbering : CLXUnknown<ILanguageTextUtils> {
        using CLXUnknown::CLXUnknown;
        void AdjustForLanguage(LXString& text, uint16 language) const override { text.AppendNumber(language); }
    };
    Put<Numbering>(Utilities());
    // The locale must be in place before the switch, as the title is written then. The appended
    // number shows which language was passed on: 1.
    The<Resources>().locale = {0, 40};

    switcher->SwitchDialogPanelByID(PageID('B'));
    EXPECT_EQ(TextOf(Find(kPageTitleID)), "B1");
}

TEST_F(SelectableDialog, OutlivesTheUpdateInWhichItsLastReferenceGoes)
{
    for (const auto& panel :
         {SelectableDialogPanel("Options", kService), DropDownDialogPanel("Options", kService)}) {
        Use(panel);
        dialog->Open();
        // Bare pointers, fetched while the test still holds the dialog, so that they add no
        // reference which would keep it alive.
        IObserver* observer = Peek<IObserver>(switcher);
        ISubject* window = Peek<ISubject>(dialog);

        // From here on only the host holds it.
        QueryApplicationService<IWindowList>()->WindowClosed(Window());
        // The weak pointer is made before the exchanged reference is released at the end of this
        // statement.
        const WeakPtr<IDialog> opened{std::exchange(dialog, nullptr).Get()};
        // The last reference goes during this call, so the observer must keep itself alive until
        // it returns. Afterwards the weak pointer must be empty.
        observer->Update(kWindowClosingMsg, window, IWindow::kIID, nullptr);
        EXPECT_EQ(opened.Get(), nullptr);
    }
}

TEST_F(SelectableDialog, ASubSelectionWatchesItsListAndNoButtons)
{
    Put<CSubSelDialogObserver>(dialog->GetDialogPanel());
    RunWhileUser([&] {
        Pick(2);
        // An empty selection names no page to switch to, so C stays visible.
        Peek<IListBoxController>(Find(kPageListID))->DeselectAll();
        EXPECT_EQ(Shown(), "C");
        user.Click(Find(kOKButtonWidgetID));
        EXPECT_TRUE(dialog->IsOpen());
        // This observer doesn't react to the buttons, so Cancel can't end the run and the dialog
        // is closed by hand.
        dialog->Close();
    });
}

TEST_F(SelectableDialog, ADropDownAndItsButtonsSwitchPages)
{
    Use(DropDownDialogPanel("Options", kService));
    const InterfacePtr<IDropDownListController> dropDown{Find(kPageListID)};
    RunAndCancel([&] {
        EXPECT_EQ(Peek<IStringListControlData>(dropDown)->Length(), 3) << "the blank row is gone";
        // The buttons wrap around as well: from A back to C, and from C on to A.
        user.Click(Find(kPreviousPanelButtonWidgetID));
        EXPECT_EQ(Shown(), "C");
        user.Click(Find(kNextPanelButtonWidgetID));
        EXPECT_EQ(Shown(), "A");

        ChooseRow(dropDown, 1);
        // Clearing the selection must not hide the page.
        dropDown->Deselect();
        EXPECT_EQ(Shown(), "B");

        Enter('B', "bad");
        ChooseRow(dropDown, 2);
        EXPECT_EQ(Shown(), "B");
        // The drop-down list had already moved to row 2, so it must be set back to B's row after
        // the refusal.
        EXPECT_EQ(dropDown->GetSelected(), 1);
    });
}

} // namespace
