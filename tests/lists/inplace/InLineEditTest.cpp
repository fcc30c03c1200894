/*
 * Plays user input against a list of twenty names and checks how the text of one row is edited in
 * place. The fixture keeps that row and its controller; tests open the edit by clicks or through
 * BeginEditing, type, end it in some way, and then read the string data to see whether the new
 * text arrived. An edit hooks into shared state, the node manager's filters and the application's
 * attachments, so ending one has to undo that as well. Tests that need another edit widget or
 * handler put it onto the row before the edit opens.
 */
#include "core/data/InLineEditEditingAttributes.h"
#include "lists/inplace/InLineEditController.h"
#include "lists/inplace/InLineEditEventHandlers.h"
#include "platform/host/ApplicationChanges.h"
#include "platform/host/InLineEditing.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/win32/System.h"
#include "sample/controls/Controls.h"
#include "sample/lists/NameList.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "standin/toolkit/NodeManager.h"
#include "tests/lists/ListTest.h"

namespace {

// An edit box handler whose contents fail validation, so that a commit cannot go through while
// Escape still can.
struct Refusing : KSEditBoxEventHandler {
    using KSEditBoxEventHandler::KSEditBoxEventHandler;
    bool16 ValidateContents() override { return false; }
};

class InLineEdit : public ListTest {
protected:
    InLineEdit()
    {
        // Ten units per character make "Item 1" 60 wide, the figure from which the click positions
        // in the alignment test are worked out.
        The<Theme>().fonts[kWindowFontID] = FixedFont(10);
        Show({}, kNameListBoss);
        Fill(20);
        row = RowWidgets()[1];
        // A plain pointer into the row, valid as long as the row lives; a test that lets the row
        // go must not use it afterwards.
        editor = Peek<IInLineEditController>(row);
    }

    void ClickPauseClick(Place place)
    {
        user.Click(place);
        // Longer than the double-click time, so the next click counts as a second single click.
        user.Wait(2 * GetDoubleClickTime());
        user.Click(place);
        // Lets the double-click time run out again; by then an edit that the second click asks for
        // has begun.
        user.Wait(GetDoubleClickTime());
    }

    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void, and a
    // failed start skips the typing but not the rest of the test.
    void BeginAndType(const char* text)
    {
        ASSERT_TRUE(editor->BeginEditing());
        user.Type(text);
    }

    /// Gives the row another edit widget.
    template <InLineEditWidgetType kType>
    InterfacePtr<IControlView> EditWith(const Widget& widget)
    {
        // Names the kind of the widget added below; the two have to agree, and both must be in
        // place before an edit opens.
        struct Attributes : InLineEditEditingAttributes {
            using InLineEditEditingAttributes::InLineEditEditingAttributes;
            InLineEditWidgetType GetEditWidgetType() const override { return kType; }
        };
        Put<Attributes>(row);

        const auto view = Build(widget);
        const InterfacePtr<IPanelControlData> panel{row};
        // The old widget goes first: the new one carries the same ID, and a lookup by ID should
        // find a single widget.
        panel->RemoveWidget(panel->FindWidget(kInLineEditWidgetID));
        panel->AddWidget(view);
        return view;
    }

    InterfacePtr<IControlView> row;
    IInLineEditController* editor = nullptr;
};

TEST_F(InLineEdit, ClickPauseClickRenamesARow)
{
    Listener listener{row, IInLineEditController::kIID};
    user.Click(Row(1));
    user.Wait(2 * GetDoubleClickTime());
    EXPECT_FALSE(editor->IsBeingEdited()) << "the first click only selects";

    user.Click(Row(1));
    user.Wait(GetDoubleClickTime());
    EXPECT_THAT(listener.Take(), ElementsAre(kInLineEditBeganMsg));
    EXPECT_FALSE(FindDescendant(row, kInLineStaticTextWidgetID)->IsVisible());

    // Typing replaces the whole old text and the Tab adds nothing, so "Le" and "ad" on either side
    // of it come out as "Lead".
    user.Type("Le");
    user.Key(kVirtualTabKey);
    EXPECT_FALSE(editor->BeginEditing()) << "and what was typed stays";
    user.Type("ad");
    user.Key(kVirtualReturnKey);

    EXPECT_EQ((*data)[1], "Lead");
    EXPECT_THAT(listener.Take(), ElementsAre(kInLineEditEndedMsg));
    EXPECT_FALSE(FindDescendant(row, kInLineEditWidgetID)->IsVisible());
    // Both counts are at zero, so the edit left behind neither an event filter nor an attachment
    // to the application.
    EXPECT_EQ(The<NodeManager>().FilterCount(), 0u);
    EXPECT_EQ(CountAttachments(Application()), 0);
}

TEST_F(InLineEdit, OnlyASlowSecondClickOnTheTextOpensTheEditor)
{
    user.Click(Row(1));
    // A quick pair of clicks on a row that is already selected must not pass for the slow second
    // click, even once the double-click time is over.
    user.MultiClick(Row(1), 2);
    user.Wait(2 * GetDoubleClickTime());
    EXPECT_FALSE(editor->IsBeingEdited());

    // The text is 60 wide, in a row of 184.
    const struct {
        IStaticTextAttributes::Alignment alignment;
        // The expected edges fit the text's span widened by 3 at both ends, with the right end
        // itself left out. Centred, the text runs from (184 - 60) / 2 = 62 to 122, so 59 and 124
        // hit while 58 and 125 miss.
        LXReal inside;
        LXReal outside;
    } cases[] = {
        {IStaticTextAttributes::kAlignLeft, 62, 63},
        {IStaticTextAttributes::kAlignCenter, 59, 58},
        {IStaticTextAttributes::kAlignCenter, 124, 125},
        {IStaticTextAttributes::kAlignRight, 121, 120},
    };
    for (auto [alignment, inside, outside] : cases) {
        Peek<IStaticTextAttributes>(FindDescendant(row, kInLineStaticTextWidgetID))->SetAlignment(alignment);
        // The miss comes first, while no editor is open; the hit then opens one, which is closed
        // unsaved for the next case.
        ClickPauseClick(Row(1, outside));
        EXPECT_FALSE(editor->IsBeingEdited()) << outside;
        ClickPauseClick(Row(1, inside));
        EXPECT_TRUE(editor->StopEditing(/*commit=*/false, /*giveUpKeyFocus=*/true)) << inside;
    }
}

TEST_F(InLineEdit, EndsByCommittingOrDiscarding)
{
    const auto window = QueryEnclosing<IWindow>(list);
    const struct {
        const char* how;
        std::function<void()> end;
        // Whether "New" reaches the data; otherwise "Old" stays.
        bool commits;
    } cases[] = {
        {"Enter", [&] { user.Key(kVirtualEnterKey); }, true},
        {"Escape", [&] { user.Key(kVirtualEscapeKey); }, false},
        {"Option", [&] { user.Key(kVirtualOptionAltKey); }, false},
        {"click", [&] { user.Click(Row(3)); }, true},
        {"right click", [&] { user.RightClick(Row(3)); }, true},
        {"menu", [&] { Broadcast(Application(), kPopupMenuOpensMsg, kApplicationChangesIID); }, true},
        {"application", [&] { Broadcast(Application(), kEditDiscardingMsgs[0], kApplicationChangesIID); },
         false},
        {"hiding", [&] { list->Hide(), list->Show(); }, false},
        {"hiding the window",
         [&] {
             window->SetVisible(IWindow::kHidden, /*bringToFront=*/false);
             // Shown again at once, so that the cases after this one have a visible list to work
             // on.
             window->SetVisible(IWindow::kShown, /*bringToFront=*/false);
         },
         false},
        {"losing key focus", [&] { RequestKeyFocusFor(list); }, true},
        {"scrolling away",
         [&] {
             user.Wheel(Row(3), {0, -3});
         },
         false},
    };
    for (const auto& [how, end, commits] : cases) {
        // A committing case leaves "New" behind, which would hide whether the next one discards,
        // so the text is put back first.
        data->Replace("Old", 1);
        data->Refresh();
        BeginAndType("New");
        end();
        EXPECT_FALSE(editor->IsBeingEdited()) << how;
        EXPECT_EQ((*data)[1], commits ? "New" : "Old") << how;
    }
    EXPECT_THAT(Selected(), ElementsAre(3)) << "a click outside goes on to its target";
}

TEST_F(InLineEdit, AClickOnTheDialogsCancelButtonDiscards)
{
    const InterfacePtr<IPanelControlData> dialog{QueryEnclosing<IWindow>(list)};
    // The marker makes the window answer as a dialog, the setting in which its Cancel button
    // counts.
    Put<Marker>(dialog, IDialog::kIID);
    const auto cancel = Build({kPushButtonBoss, kCancelButtonWidgetID, {100, 70, 180, 95}});
    dialog->AddWidget(cancel);

    BeginAndType("New");
    // A click elsewhere outside the editor commits; on this button the text must stay as it was.
    user.Click(cancel);
    EXPECT_FALSE(editor->IsBeingEdited());
    EXPECT_EQ((*data)[1], "Item 1");
}

TEST_F(InLineEdit, GoesOnWhileTheEditBoxRefusesItsEntry)
{
    // Return and a click outside both ask for a commit, and this handler makes the edit widget
    // refuse it.
    Put<Refusing>(FindDescendant(row, kInLineEditWidgetID));

    BeginAndType("Bad");
    user.Key(kVirtualReturnKey);
    user.Click(Row(3));
    EXPECT_TRUE(editor->IsBeingEdited());
    EXPECT_THAT(Selected(), IsEmpty()) << "the click is used up";

    // Escape discards, so the entry does not have to be valid to get out.
    user.Key(kVirtualEscapeKey);
    EXPECT_FALSE(editor->IsBeingEdited());
}

TEST_F(InLineEdit, AMiddleClickOutsideCommitsAndIsUsedUp)
{
    // Plays the press and the release straight into the event loop at the place's global point,
    // with no modifiers.
    const auto middleClick = [](Place place) {
        using Event = ksaui::ui::UI_PointerEvent;
        for (const auto kind : {Event::kDown, Event::kUp})
            The<EventLoop>().Play({Event{kind, place.globalPoint, kNoModifiers, Event::kMiddleButton}});
    };
    BeginAndType("New");
    // Inside the row being edited, a middle click does not end the edit.
    middleClick(Row(1));
    EXPECT_TRUE(editor->IsBeingEdited());

    struct Target : KSControlEventHandler {
        using KSControlEventHandler::KSControlEventHandler;
        // Returns the new count, which is nonzero and so also reports the event as handled.
        bool16 MButtonDn(IEvent*) override { return ++clicks; }
        int32 clicks = 0;
    };
    const Target* target = Put<Target>(RowWidgets()[3]);
    // Unlike a left click outside, this one commits without going on to the row under it.
    middleClick(Row(3));
    EXPECT_EQ((*data)[1], "New");
    EXPECT_EQ(target->clicks, 0);

    // The same click with no edit open does arrive, which shows that the zero above was due to the
    // edit.
    middleClick(Row(3));
    EXPECT_EQ(target->clicks, 1);
}

TEST_F(InLineEdit, ADropDownListMayBeTheEditor)
{
    // The widget must bear the edit widget's ID, and its entries include the row's present text.
    const auto dropDown = EditWith<kInLineDropDownList>(
        DropDown(kInLineEditWidgetID, row->GetLocalFrame(), {"Body", "Item 1", "Lead"}));

    ASSERT_TRUE(editor->BeginEditing());
    // Opening picks the entry equal to the row's text, here index 1; on Return the text of the
    // entry then chosen is written back.
    EXPECT_EQ(Peek<IDropDownListController>(dropDown)->GetSelected(), 1);
    Peek<IDropDownListController>(dropDown)->Select(2);
    user.Key(kVirtualReturnKey);
    EXPECT_EQ((*data)[1], "Lead");
}

TEST_F(InLineEdit, ACompoundEditorLeavesItToItsInnerBoxToRefuse)
{
    const auto combo =
        EditWith<kInLineNudgeEditBox>(ComboBox(kInLineEditWidgetID, row->GetLocalFrame(), {"Body", "Note"}));
    const IControlView* box = FindDescendant(combo, kCompoundEditWidgetID);
    // The refusal sits on the inner box and not on the compound widget around it, so the answer
    // has to come from there.
    Put<Refusing>(box);

    ASSERT_TRUE(editor->BeginEditing());
    // A click within the edit widget moves the focus to the box without ending the edit.
    user.Click(box);
    ASSERT_TRUE(HasKeyFocus(box));
    user.Type("Bad");
    user.Key(kVirtualReturnKey);
    EXPECT_TRUE(editor->IsBeingEdited());

    user.Key(kVirtualEscapeKey);
    EXPECT_FALSE(editor->IsBeingEdited());
    EXPECT_FALSE(HasKeyFocus(box));
}

TEST_F(InLineEdit, AControllerThatEndsWhileEditingLeavesNoFilter)
{
    {
        // A second controller on the same row, destroyed at the end of the block with its edit
        // still open; its destructor has to take the filters out again.
        InLineEditController shortLived{row};
        ASSERT_TRUE(shortLived.BeginEditing());
        EXPECT_GT(The<NodeManager>().FilterCount(), 0u);
    }
    EXPECT_EQ(The<NodeManager>().FilterCount(), 0u);

    // The observer is the row's, and would have ended along with the row's own controller.
    Peek<ISubject>(Application())->DetachObserver(Peek<IObserver>(row), kApplicationChangesIID);
}

TEST_F(InLineEdit, TheRowMayEndWithItsEdit)
{
    BeginAndType("New");
    Listener listener{row, IInLineEditController::kIID};
    // Clearing the data from within the ended message removes the row while its controller is
    // still finishing. Dropping the test's own reference below leaves nothing in the fixture that
    // would keep the row alive.
    listener.onChange = [&](void*) { data->Clear(); };
    row = nullptr;

    user.Key(kVirtualReturnKey);
    EXPECT_THAT(listener.Take(), ElementsAre(kInLineEditEndedMsg));
}

TEST_F(InLineEdit, ASingleClickMayStartItIfTheRowCanBeEdited)
{
    // This handler starts the edit on the first click, yet still respects whether the row may be
    // edited.
    Put<InLineEditSingleClickEH>(row);
    Peek<IInLineEditEditingAttributes>(row)->SetIsEditable(false);
    user.Click(Row(1));
    EXPECT_FALSE(editor->IsBeingEdited());

    Peek<IInLineEditEditingAttributes>(row)->SetIsEditable(true);
    user.Click(Row(1));
    EXPECT_TRUE(editor->StopEditing(/*commit=*/false, /*giveUpKeyFocus=*/true));

    // With no edit widget to show, BeginEditing fails and returns false.
    Peek<IPanelControlData>(row)->RemoveWidget(FindDescendant(row, kInLineEditWidgetID));
    EXPECT_FALSE(editor->BeginEditing());
}

} // namespace
