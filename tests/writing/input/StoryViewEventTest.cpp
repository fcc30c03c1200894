/*
 * Sends simulated clicks and keys to a story view and checks the text, the selection and the
 * commands that come out. A click gives the view key focus, so the typing tests click first; keys
 * then turn into text insertions at the caret. A press on text starts a text selection, while some
 * places, modifiers and tools hand the press to a tracker from the registry instead. Many tests
 * attach small substitutes to the session, the utilities or the selection, and these must be in
 * place before the event that consults them.
 */
#include "tests/support/HostTest.h"

#include "platform/host/KeyFocus.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextEditing.h"
#include "sample/layout/Layout.h"
#include "sample/writing/Stories.h"
#include "standin/host/Commands.h"
#include "standin/host/Holder.h"
#include "standin/host/PopupMenus.h"
#include "standin/host/Session.h"
#include "standin/host/text/TextSelection.h"
#include "standin/host/text/TextUtils.h"
#include "standin/host/tracking/Tracking.h"
#include "tools/tracking/CTracker.h"
#include "tools/tracking/CTrackerEventHandler.h"
#include "writing/input/BaseWritingEventHandler.h"

namespace {

class StoryViewEvents : public HostTest {
protected:
    void ClickAt(int32 index, Modifiers modifiers = kNoModifiers)
    {
        user.Click(Place{window.view, window.PointAt(index)}, modifiers);
    }

    // Counts commands rather than characters, which shows whether several keys were joined into
    // one insertion.
    int32 InsertionsMade() const
    {
        return static_cast<int32>(std::ranges::count(The<CommandProcessor>().Processed(), kInsertTextCommand));
    }

    StoryWindow window{{"hello world"}};
};

TEST_F(StoryViewEvents, AClickTakesKeyFocusAndQueuedKeysAreTypedAtOnce)
{
    ClickAt(5);
    EXPECT_EQ(QueryApplicationService<IKeyFocusManager>()->GetKeyFocusHandler(),
              Peek<IEventHandler>(window.view));
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{5, 5}));

    // All keys wait in the queue together, so they are gathered before anything reaches the story.
    // The Backspace takes the b out of the gathered text, leaving "ac" and the bullet: one
    // command, with the caret at 5 + 3 = 8.
    user.AtOnce([&] {
        user.Type("ab");
        user.Key(kVirtualBackspaceKey);
        user.Type("c");
        user.Key(VirtualKeyOf('8'), kOptionModifier);
    });
    EXPECT_EQ(window.TextOf(), WideString{"helloac\u2022 world"});
    EXPECT_EQ(InsertionsMade(), 1);
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{8, 8}));
}

TEST_F(StoryViewEvents, KeysThatAddNothingStayQueuedForTheHost)
{
    ClickAt(5);
    // Gathering ends at the first key that adds no text. The x goes in at 5, the arrow moves the
    // caret from 6 back to 5, and Backspace then removes the o before it. Had the Backspace been
    // gathered as well, it would have removed the x.
    user.AtOnce([&] {
        user.Type("x");
        user.Key(VirtualKeyOf('z'), kCommandModifier);
        user.Key(kVirtualLeftArrowKey);
        user.Key(kVirtualBackspaceKey);
    });
    EXPECT_EQ(window.TextOf(), WideString{"hellx world"})
        << "the arrow moved back over the x, and Backspace deleted o";
    EXPECT_EQ(InsertionsMade(), 1) << "a Command key is no text";
}

TEST_F(StoryViewEvents, OptionTypesTypographicCharacters)
{
    ClickAt(0);
    const struct {
        char typed;
        const char* inserted;
    } cases[] = {{'-', "\u2013"}, {'2', "\u2122"}, {'6', "\u00A7"},
                 {'7', "\u00B6"}, {'8', "\u2022"}, {'_', "\u2014"}};
    for (const auto& [typed, inserted] : cases) {
        const int32 length = window.StoryAt()->GetLength();
        user.Key(VirtualKeyOf(static_cast<char32_t>(typed)), kOptionModifier);
        EXPECT_EQ(window.StoryAt()->GetText({0, 1}), WideString{inserted}) << typed;
        EXPECT_EQ(window.StoryAt()->GetLength(), length + 1) << typed;
        // Puts the caret back at 0, so that the next character also lands where the loop reads it.
        user.Key(kVirtualLeftArrowKey);
    }

    // The story began with 11 characters and the loop added 6, so 17 means that the space added
    // none.
    user.Key(kVirtualSpaceKey, kOptionModifier);
    EXPECT_EQ(window.TextOf().CharCount(), 17) << "Option+Space types nothing";
}

TEST_F(StoryViewEvents, ACharacterOfTwoHalvesIsOne)
{
    ClickAt(0);
    // This character needs a surrogate pair in UTF-16. Asking for one character at index 0 must
    // give the whole pair, not its first half.
    user.Type("\U0001F600");
    EXPECT_EQ(window.StoryAt()->GetText({0, 1}), WideString{"\U0001F600"});
    EXPECT_EQ(window.StoryAt()->GetLength(), 13);
}

/// Refuses every drag, and counts the presses that it was given.
struct RegistryTracker : CTracker {
    using CTracker::CTracker;

    // The comma operator counts the press first and then returns false, which refuses the drag.
    bool16 DoBeginTracking(IEvent*) override { return ++begun, false; }

    // Static because the registry creates the tracker objects and the tests never hold one. The
    // count outlives a test, so each test sets it to 0 before its first click.
    static inline int32 begun = 0;
};

constexpr ClassID kRegistryTrackerBoss = ClassID::Named("RegistryTrackerBoss");

TEST_F(StoryViewEvents, TheSpaceBarASpecialRunAndAHeadingTakeTheRegistrysTracker)
{
    DefineBoss(kRegistryTrackerBoss).With<RegistryTracker>().With<CTrackerEventHandler>();
    // Two entries are needed: the space bar looks up the grabber kind, the table and the heading
    // the entry of the plain tool.
    The<Tracking>().Register(kStoryViewBoss, kGrabberTrackerKind, kRegistryTrackerBoss);
    The<Tracking>().Register(kStoryViewBoss, kPlainToolBoss, kRegistryTrackerBoss);
    RegistryTracker::begun = 0;

    user.KeyDown(kVirtualSpaceKey);
    ClickAt(3);
    user.KeyUp(kVirtualSpaceKey);
    EXPECT_EQ(RegistryTracker::begun, 1) << "the space bar";
    // A text tracker would have put the caret at 3. The range at 0 shows that the click gave focus
    // but did not select.
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{0, 0})) << "a caret at the start, with key focus";

    // Index 4 is the second of the two control characters, which count as a table here. The space
    // after them must stay, since a hex escape takes in every hex digit that follows and would
    // swallow the c and d.
    StoryWindow special{{"ab \x16\x17 cd"}, {400, 200}, "Notes"};
    user.Click(Place{special.view, special.PointAt(4)});
    EXPECT_EQ(RegistryTracker::begun, 2) << "a table";
    user.Click(Place{special.view, special.lines->GetLineBounds(0, 0).Center()});
    EXPECT_EQ(RegistryTracker::begun, 3) << "the heading";
    // The count stays at 3 and the caret moves to 1, so this press went to the text tracker.
    user.Click(Place{special.view, special.PointAt(1)});
    EXPECT_EQ(RegistryTracker::begun, 3) << "plain text";
    EXPECT_EQ(special.Selection()->GetRange(), (RangeData{1, 1}));
}

TEST_F(StoryViewEvents, TheStoryToolAndTheToolsOptionShiftClickTakeTheRegistrysTracker)
{
    constexpr Modifiers kOptionShift = kOptionModifier | kShiftModifier;
    DefineBoss(kRegistryTrackerBoss).With<RegistryTracker>().With<CTrackerEventHandler>();
    DefineBoss(kStoryToolClass).Like(kPlainToolBoss);
    The<Tracking>().Register(kStoryViewBoss, kPlainToolBoss, kRegistryTrackerBoss);
    The<Tracking>().Register(kStoryViewBoss, kStoryToolClass, kRegistryTrackerBoss);
    RegistryTracker::begun = 0;

    // Must run before the marker is attached below, as it shows the case without it.
    ClickAt(3, kOptionShift);
    EXPECT_EQ(RegistryTracker::begun, 0) << "Option and Shift, where the session does not ask for it";

    // Has no methods of its own. Being present on the session under the marker ID is all that
    // counts.
    struct ToolClicks : CLXUnknown<ILXUnknown> {
        using CLXUnknown::CLXUnknown;
    };
    Put<ToolClicks>(Session(), kToolClickMarkerIID);
    // The numbers are running totals. Only the first row adds a press; Command or Control on top
    // of the two keys, or Option without Shift, leaves the total at 1.
    const struct {
        Modifiers modifiers;
        int32 begun;
    } cases[] = {
        {kOptionShift, 1},
        {kOptionShift | kCommandModifier, 1},
        {kOptionShift | kControlModifier, 1},
        {kOptionModifier, 1},
    };
    for (const auto& [modifiers, begun] : cases) {
        ClickAt(3, modifiers);
        EXPECT_EQ(RegistryTracker::begun, begun) << modifiers;
    }

    // Needs no modifier: with this tool chosen, a plain click on text raises the total from 1 to
    // 2.
    The<ToolBox>().Choose(CreateObject<ITool>(kStoryToolClass));
    ClickAt(3);
    EXPECT_EQ(RegistryTracker::begun, 2) << "the story tool";
}

TEST_F(StoryViewEvents, TextThatAnInputMethodCommittedIsTypedWhenAKeyGoesDown)
{
    ClickAt(5);
    auto* composer = As<IMEContext>(QueryEnclosing<IIMEContext>(window.view));
    // The committed text is held back until a key goes down.
    composer->Activate();
    composer->Commit(WideString{"\u65E5\u672C"});
    // The key is used up by the insertion. The caret ends at 5 + 2 = 7; if the arrow had worked as
    // well, it would be at 8.
    user.Key(kVirtualRightArrowKey);
    EXPECT_EQ(window.TextOf(), WideString{"hello\u65E5\u672C world"});
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{7, 7}))
        << "the key that brought the text does nothing else";
}

TEST_F(StoryViewEvents, AClickInAnotherStoryCommitsAnOpenEditWhereThePolicyAsksForIt)
{
    struct Editor : CLXUnknown<IStoryEditor> {
        using CLXUnknown::CLXUnknown;
        void CommitEdit() override { ++commits; }
        int32 commits = 0;
    };
    struct EditUtils : CLXUnknown<IStoryEditUtils> {
        using CLXUnknown::CLXUnknown;
        std::pair<int32, int32> GetEditRange() const override { return range; }
        InterfacePtr<IStoryEditor> QueryActiveEditor() const override
        {
            // Hands out the same editor each time, so its count adds up over all clicks.
            return Hold<IStoryEditor>(editor.Get());
        }
        // The pair of -1 stands for no open edit, as the first row below relies on.
        std::pair<int32, int32> range{-1, -1};
        InterfacePtr<Editor> editor = Make<Editor>();
    };
    struct Policy : CLXUnknown<IStoryEditPolicy> {
        using CLXUnknown::CLXUnknown;
        // Ignores which stories are involved. The test alone decides the answer by setting the
        // field.
        SwitchAnswer CheckStorySwitch(int32, int32, int32) const override { return answer; }
        SwitchAnswer answer = kSwitchCommitting;
    };
    auto* edits = Put<EditUtils>(Utilities());
    auto* policy = Put<Policy>(Utilities());
    const Editor* editor = edits->editor.Get();

    StoryWindow two{{"one", "two"}};
    const auto clickInStory = [&](int32 story) {
        user.Click(Place{two.view, two.lines->GetLineBounds(story, 0).Center()});
    };
    // The rows depend on their order, because each click leaves its story current for the next.
    // The clicks go to stories 1, 0, 0 and 1. The first finds no open edit, the second may keep
    // it, and the third stays in its story, so only the last commits.
    const struct {
        std::pair<int32, int32> open;
        IStoryEditPolicy::SwitchAnswer answer;
        int32 story, commits;
    } cases[] = {
        {{-1, -1}, IStoryEditPolicy::kSwitchCommitting, 1, 0},
        {{0, 2}, IStoryEditPolicy::kSwitchKeeping, 0, 0},
        {{0, 2}, IStoryEditPolicy::kSwitchCommitting, 0, 0},
        {{0, 2}, IStoryEditPolicy::kSwitchCommitting, 1, 1},
    };
    for (const auto& [open, answer, story, commits] : cases) {
        edits->range = open;
        policy->answer = answer;
        clickInStory(story);
        EXPECT_EQ(editor->commits, commits) << story << " " << answer;
        // The text target follows the click in every row, whether or not an edit was committed.
        EXPECT_EQ(As<TextTargetUtils>(Peek<ITextTargetUtils>(Utilities()))->targetStory, two.stories[story]);
    }
    clickInStory(1);
    EXPECT_EQ(editor->commits, 1) << "the story was current already";
}

TEST_F(StoryViewEvents, AMultipleClickFarFromItsPressIsRefused)
{
    const LXPoint press = window.PointAt(8);
    // The second press is measured against the first. At 6 away it is refused and the caret stays
    // at 8; at 5 away it counts as a double click and selects "world", 6 to 11.
    const struct {
        LXReal offset;
        RangeData selected;
    } cases[] = {{6, {8, 8}}, {5, {6, 11}}};
    for (const auto& [offset, selected] : cases) {
        // Sets the caret back to 8 and gives the double click its first press.
        user.Click(Place{window.view, press});
        user.Press(Place{window.view, press + LXPoint{offset, 0}}, kNoModifiers, 2);
        user.Release();
        EXPECT_EQ(window.Selection()->GetRange(), selected) << offset;
    }
}

TEST_F(StoryViewEvents, ARightClickOpensTheSelectionsContextMenu)
{
    user.RightClick(Place{window.view, window.PointAt(2)});
    EXPECT_THAT(The<PopupMenus>().shown, IsEmpty()) << "the selection names no menu";

    struct TextMenu : CLXUnknown<IContextMenuSuite> {
        using CLXUnknown::CLXUnknown;
        LXString GetContextMenuName() const override { return {"Text", LXString::kKeepAsKey}; }
    };
    // Only now does the selection name a menu. The earlier right click opened none, so exactly one
    // is expected below.
    Put<TextMenu>(QueryViewSelection(window.view));
    user.RightClick(Place{window.view, window.PointAt(2)});
    // Asserted rather than expected, since the lines below read the first entry.
    ASSERT_EQ(The<PopupMenus>().shown.size(), 1u);
    EXPECT_EQ(The<PopupMenus>().shown[0].name, LXString("Text", LXString::kKeepAsKey));
    EXPECT_TRUE(The<PopupMenus>().shown[0].isContextMenu);
}

TEST_F(StoryViewEvents, WhileKeyFocusIsSuspendedTheCaretStandsStillAndNothingIsTyped)
{
    ClickAt(3);
    IEventHandler* handler = Peek<IEventHandler>(window.view);
    auto* composer = As<IMEContext>(QueryEnclosing<IIMEContext>(window.view));
    // Activated by hand, so that the test can see it switched off by the suspension and on again
    // afterwards.
    composer->Activate();
    const ICaretState* caret = Peek<ICaretState>(window.view);

    EXPECT_TRUE(handler->SuspendKeyFocus());
    EXPECT_FALSE(composer->IsActive());
    EXPECT_EQ(caret->GetCaretState(), ICaretState::kShown);
    // This key is lost, not kept for later: after the resume the text holds a single x, the one
    // typed then.
    user.Type("x");
    EXPECT_EQ(window.TextOf(), WideString{"hello world"});

    EXPECT_TRUE(handler->ResumeKeyFocus());
    EXPECT_TRUE(composer->IsActive());
    EXPECT_EQ(caret->GetCaretState(), ICaretState::kBlinking);
    user.Type("x");
    EXPECT_EQ(window.TextOf(), WideString{"helxlo world"});
}

TEST_F(StoryViewEvents, ProtectedTextTakesNoTypingWithoutPermission)
{
    struct Restriction : CLXUnknown<ITextEditRestriction> {
        using CLXUnknown::CLXUnknown;
        // Refuses at every position, so typing gets through only where the permission below allows
        // it.
        bool16 IsInsertRestricted(int32) const override { return true; }
        void NotifyNotEditable() override {}
    };
    struct Permission : CLXUnknown<IEditPermissionUtils> {
        using CLXUnknown::CLXUnknown;
        bool16 IsInsertAllowed() const override { return allowed; }
        bool16 allowed = false;
    };
    Put<Restriction>(QueryViewSelection(window.view));
    auto* permission = Put<Permission>(Utilities());

    ClickAt(0);
    user.Type("a");
    permission->allowed = true;
    user.Type("b");
    // A blocked story wins over the permission. Of the three letters, a fails for lack of
    // permission, b goes in, and c fails here.
    window.lines->SetStoryBlocked(0, true);
    user.Type("c");
    EXPECT_EQ(window.TextOf(), WideString{"bhello world"});
}

} // namespace
