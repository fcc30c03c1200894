#include "writing/input/BaseWritingEventHandler.h"

#include "platform/host/ActionComponent.h"
#include "platform/host/Cursors.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/PopupMenus.h"
#include "platform/host/Shortcuts.h"
#include "platform/host/Window.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextEditing.h"
#include "platform/host/text/TextSelection.h"
#include "platform/host/text/TextTargetUtils.h"
#include "platform/host/tracking/Tools.h"
#include "platform/toolkit/IControlView.h"

#include <array>
#include <cmath>

namespace {

/// How far a multiple click may stray from its first press, on either axis.
constexpr LXReal kMultipleClickSlop = 5.00000001;

/// Runs of these kinds, such as tables, inline graphics and notes, are not for placing the caret in.
constexpr std::array<int32, 7> kSpecialRunKinds{3, 4, RunDescription::kTableRun, 9, 14, 15, 18};

/// The typographic characters that Option types.
struct OptionCharacter {
    char16_t typed;
    char32_t inserted;
};
constexpr std::array<OptionCharacter, 6> kOptionCharacters{{
    {u'-', U'\u2013'}, // en dash
    {u'2', U'\u2122'}, // trade mark sign
    {u'6', U'\u00A7'}, // section sign
    {u'7', U'\u00B6'}, // pilcrow sign
    {u'8', U'\u2022'}, // bullet
    {u'_', U'\u2014'}, // em dash
}};

InterfacePtr<ICursorMgr> QueryCursorManager()
{
    return QueryApplicationService<ICursorMgr>();
}

InterfacePtr<ISelectionManager> QueryActiveSelection()
{
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    return utils ? utils->QueryActiveSelectionManager() : nullptr;
}

InterfacePtr<IIMEContext> QueryWindowIMEContext(const ILXUnknown* widget)
{
    const auto window = QueryEnclosing<IWindow>(widget);
    return InterfacePtr<IIMEContext>{window};
}

/// Such a key, queued behind the one being handled, is for a shortcut, and not for the text.
bool IsShortcutKey(const IEvent* event)
{
    return event->CmdKeyDown() || event->ControlKeyDown();
}

bool IsSpecialRun(const RunDescription* run)
{
    return run && std::ranges::find(kSpecialRunKinds, run->kind) != kSpecialRunKinds.end();
}

/// Where the session asks for it, Option and Shift send a click to the tool.
bool IsToolClick(const IEvent* event)
{
    return HasInterface(GetExecutionContextSession(), kToolClickMarkerIID) && event->OptionAltKeyDown() &&
           event->ShiftKeyDown() && !event->CmdKeyDown() && !event->ControlKeyDown();
}

/// A click that does not place the caret unfolds the first folded story.
void UnfoldFirstFoldedStory(ITextLines* lines, IControlView* view)
{
    for (int32 story = 0; lines && story < lines->GetStoryCount(); ++story) {
        if (!lines->IsStoryFolded(story))
            continue;
        lines->SetStoryFolded(story, false);
        if (view) {
            const LXRect firstLine = lines->GetLineBounds(story, 0);
            view->Invalidate(&firstLine);
        }
        return;
    }
}

/// Where the press falls, in the view's content.
LXPoint ContentPointOf(const IControlView* view, const IEvent* event)
{
    return view->GlobalToContentTransform(LXPoint{event->GetGlobalPoint()});
}

/// While each story is composed on its own, the story's primary strand goes to the start of the pressed line.
void MoveStrandToLine(ITextLines* lines, ITextModel* model, int32 story, int32 line)
{
    if (lines->GetModeFlag() != 0 || !model)
        return;
    const LineDescription description = lines->GetLineDescription(story, line, /*compose=*/true);
    if (const auto strand = model->QueryPrimaryStrand())
        strand->SetIndex(std::min(description.start, model->GetLength() - 1));
}

/// Whether the widget's policy keeps the press from placing the caret.
bool IsSpecialClick(const ILXUnknown* widget, ITextModel* model, int32 story, int32 line, int32 position)
{
    const InterfacePtr<IWritingClickPolicy> policy{widget};
    return policy && policy->ClassifyClick(model, story, line, position, /*flags=*/0, /*options=*/0) ==
                         IWritingClickPolicy::kSpecialClick;
}

/// A press on the first line of a story with a heading is for the heading.
bool IsOnHeading(ITextLines* lines, int32 story, int32 line)
{
    return line == 0 && story >= 0 &&
           lines->GetLineDescription(story, 0, /*compose=*/true).kind == LineDescription::kStoryHeadingLine;
}

/// Where a press falls among the stories' lines, and the text there.
struct Press {
    int32 story = -1;
    int32 line = -1;
    int32 position = -1;
    /// Both null when the press is on no text.
    InterfacePtr<ITextModel> model;
    const RunDescription* run = nullptr;

    bool IsOnText() const { return story >= 0 && position >= 0; }
};

Press PressAt(const LXPoint& point, ITextLines* lines, ILineRuns* runs)
{
    Press press;
    press.story = lines ? HitTestStoryLine(point, lines, runs, press.line, press.position) : -1;
    if (!press.IsOnText())
        return press;

    press.model = Instantiate<ITextModel>(lines->GetStoryRef(press.story));
    MoveStrandToLine(lines, press.model, press.story, press.line);
    press.run = runs ? runs->GetRunDescription(press.story, press.line, press.position) : nullptr;
    return press;
}

/// A special press goes to the tracker that the registry has for the tool, and not to a text tracker.
bool IsSpecialPress(const ILXUnknown* widget, ITextLines* lines, const Press& press)
{
    if (press.IsOnText() && (IsSpecialRun(press.run) ||
                             IsSpecialClick(widget, press.model, press.story, press.line, press.position)))
        return true;
    return IsOnHeading(lines, press.story, press.line);
}

/// Whether a multiple click has strayed too far from its first press to count as one.
bool StraysFromFirstPress(const LXPoint& point, const LXPoint& firstPress)
{
    return std::abs(point.x - firstPress.x) > kMultipleClickSlop ||
           std::abs(point.y - firstPress.y) > kMultipleClickSlop;
}

/// A view that gains key focus for a click becomes the active one of its window. For any tracker but a text
/// tracker, a selection of anything but text is cleared first, and the text selection is then put at the start
/// of the widget's story, with the handler as the target of typing. False for a view that shows no story.
bool ActivateForTracker(IControlView* view, const ITracker* tracker, IEventHandler* handler)
{
    const InterfacePtr<ITextLines> lines{view};
    if (lines && (lines->GetStoryCount() <= 0 || !lines->GetStoryRef(0).dataBase))
        return false;

    if (GetClass(tracker) == kTextTrackerBoss) {
        view->WindowActivated();
        return true;
    }

    const auto selection = QueryActiveSelection();
    if (selection && !HasInterface(selection, ITextSelectionSuite::kIID))
        selection->DeselectAll(nullptr);
    view->WindowActivated();
    if (const InterfacePtr<ITextSelectionSuite> suite{selection}) {
        suite->SetTargetEventHandler(handler);
        const InterfacePtr<IWidgetStoryRef> story{view};
        suite->SetTextSelection({0, 0}, story ? story->GetStoryRef() : UIDRef{}, /*flags=*/0);
    }
    return true;
}

/// The text index at which a text tracker's press falls, for its text focus.
int32 TextIndexOfPress(ITextLines* lines, ILineRuns* runs, const RunDescription* run, int32 position,
                       ITextModel* model)
{
    const InterfacePtr<ITextLinesRunMode> runMode{lines};
    if (position >= 0 && run && runMode && runMode->UsesRunHandlers()) {
        int32 index = run->textIndex;
        const auto handler = runs ? runs->QueryRunHandler(*run) : nullptr;
        if (!handler || !handler->GetTextIndex(*run, &index, nullptr))
            index = run->textIndex;
        return index;
    }

    const InterfacePtr<IGalleySelectionAnchor> anchor{lines};
    if (!anchor || !anchor->GetAnchorUID().IsValid())
        return 0;
    int32 index = 0;
    if (model)
        model->FindTextIndex(anchor->GetAnchorUID(), anchor->GetAnchorOffset(), &index, nullptr);
    return index;
}

/// Commits a story editor that asks for it, and makes the story current and the target of typing.
void SwitchToStory(ITextLines* lines, int32 story)
{
    const auto edits = UtilsBoss::QueryUtils<IStoryEditUtils>();
    const auto policy = UtilsBoss::QueryUtils<IStoryEditPolicy>();
    const bool editing = edits && edits->GetEditRange() != std::pair{-1, -1};
    if (editing && policy &&
        policy->CheckStorySwitch(/*start=*/-1, /*end=*/-1, /*flags=*/0) ==
            IStoryEditPolicy::kSwitchCommitting) {
        if (const auto editor = edits->QueryActiveEditor())
            editor->CommitEdit();
    }
    if (const InterfacePtr<IStoryViewSync> sync{lines})
        sync->SyncSelection();
    lines->SetCurrentStory(story);
    if (const auto targets = UtilsBoss::QueryUtils<ITextTargetUtils>()) {
        const UIDRef storyRef = lines->GetStoryRef(story);
        targets->SetTargetStory(/*view=*/nullptr, /*presentation=*/nullptr, storyRef.dataBase, storyRef.uid,
                                /*flags=*/0, /*options=*/0);
    }
}

/// A new text tracker, whose text focus is at the press in the story, if any.
InterfacePtr<ITracker> NewTextTracker(ITextLines* lines, ILineRuns* runs, int32 story,
                                      const RunDescription* run, int32 position, InterfacePtr<ITextModel> model)
{
    auto tracker = CreateObject<ITracker>(kTextTrackerBoss);
    if (!tracker || story < 0)
        return tracker;

    if (!model)
        model = Instantiate<ITextModel>(lines->GetStoryRef(story));
    const int32 index = TextIndexOfPress(lines, runs, run, position, model);
    const auto focus = model ? model->QueryTextFocus(index, /*length=*/0, /*flags=*/0) : nullptr;
    if (const InterfacePtr<ITextTrackerFocus> trackerFocus{tracker})
        trackerFocus->SetTextFocus(focus, ParcelKey{story + 1});
    return tracker;
}

} // namespace

bool16 BaseWritingEventHandler::LButtonDn(IEvent* event)
{
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    if (IActiveContext* context = GetExecutionContextSession()->GetActiveContext(); utils && context)
        context->SetContextSelection(utils->GetHandlerSelectionContext(this));

    if (KSHostedWidgetEH::LButtonDn(event))
        return true;
    return BeginTracking(event);
}

// The base takes a multiple click as a press, which LButtonDn would track once more: it is asked only as a
// press.
bool16 BaseWritingEventHandler::ButtonDblClk(IEvent* event)
{
    if (KSHostedWidgetEH::LButtonDn(event))
        return true;
    return BeginTracking(event);
}

bool16 BaseWritingEventHandler::ButtonTrplClk(IEvent* event)
{
    if (KSHostedWidgetEH::LButtonDn(event))
        return true;
    return BeginTracking(event);
}

bool16 BaseWritingEventHandler::RButtonDn(IEvent* event)
{
    if (KSHostedWidgetEH::RButtonDn(event))
        return true;

    LXString menuName;
    const auto selection = QueryActiveSelection();
    if (selection && selection->SupportsInterface(IContextMenuSuite::kIID)) {
        if (const InterfacePtr<IContextMenuSuite> suite{selection})
            menuName = suite->GetContextMenuName();
    }
    if (menuName.IsEmpty())
        return false;

    const auto menus = QueryPopupMenuManager();
    if (!menus)
        return false;
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    menus->ShowContextMenu(menuName, event->GetGlobalPoint(), event->GetGlobalPoint(),
                           context ? context->GetContextInterface(IControlView::kIID) : nullptr);
    return true;
}

bool16 BaseWritingEventHandler::KeyDown(IEvent* event)
{
    fKeyDownConsumed = false;
    if (fKeyFocusSuspended || !fHasKeyFocus)
        return false;
    if (event->GetVirtualKey() == kVirtualSpaceKey && event->OptionAltKeyDown())
        return true;

    if (WideString text; fPendingKeyEvents.CollectPendingText(event, text) && !text.IsEmpty()) {
        Insert(text);
        return true;
    }
    if (event->WillProduceKeyCmd()) {
        fKeyDownConsumed = true;
        return true;
    }
    return false;
}

bool16 BaseWritingEventHandler::KeyCmd(IEvent* event)
{
    if (fKeyFocusSuspended || !fHasKeyFocus || SkipKeyCmdEvent(event))
        return false;

    if (const auto cursors = QueryCursorManager())
        cursors->NoteTyping();

    // The keys still queued are typed with this one. A key that adds nothing, or one for a shortcut, stays in
    // the queue for its own turn, and ends the batch.
    WideString pending;
    bool16 handled = ProcessKeyEvent(event, &pending);
    while (handled) {
        ksaui::ui::OSKeyEvent record;
        if (fPendingKeyEvents.FetchNextKeyEvent(record) != PendingKeyEventHelper::kKeyEventFetched) {
            handled = false;
            break;
        }
        KSEvent queued{ksaui::ui::UI_GetKeyboardEventFromOSEvent(record)};
        handled = !IsShortcutKey(&queued) && ProcessKeyEvent(&queued, &pending);
        if (handled)
            fPendingKeyEvents.RemoveFetchedKeyEvent();
    }

    if (!pending.IsEmpty())
        Insert(pending);
    return handled;
}

bool16 BaseWritingEventHandler::KeyUp(IEvent*)
{
    fKeyDownConsumed = false;
    return false;
}

void BaseWritingEventHandler::PreGiveUpKeyFocus()
{
    if (const auto cursors = QueryCursorManager())
        cursors->EndTyping();
    fHasKeyFocus = false;
}

bool16 BaseWritingEventHandler::SuspendKeyFocus()
{
    if (const auto context = QueryWindowIMEContext(this))
        context->Deactivate();

    if (const InterfacePtr<ICaretState> caret{this}) {
        const InterfacePtr<IControlView> view{this};
        const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
        const InterfacePtr<ITextSelectionRange> range{utils ? utils->QueryViewSelectionManager(view) : nullptr};
        const auto focus = QueryApplicationService<IKeyFocusManager>();
        const bool isFocusHolder = focus && focus->GetKeyFocusHandler() == Peek<IEventHandler>(this);
        if (range && !range->IsRange() && isFocusHolder)
            caret->SetCaretState(ICaretState::kShown, /*flags=*/0);
    }

    if (const auto cursors = QueryCursorManager())
        cursors->EndTyping();
    fKeyFocusSuspended = true;
    return true;
}

bool16 BaseWritingEventHandler::ResumeKeyFocus()
{
    const InterfacePtr<IControlView> view{this};
    if (const auto context = QueryWindowIMEContext(this); context && view && view->IsEnabled())
        context->Activate();
    if (const InterfacePtr<ICaretState> caret{this}; caret && caret->GetCaretState() == ICaretState::kShown)
        caret->SetCaretState(ICaretState::kBlinking, /*flags=*/0);
    fKeyFocusSuspended = false;
    return true;
}

bool16 BaseWritingEventHandler::ProcessKeyEvent(IEvent* event, WideString* pending)
{
    const char16_t character = event->GetCharacter();
    const VirtualKey key = event->GetVirtualKey();
    if (event->CmdKeyDown() && character == u' ')
        return false;
    if (key == kVirtualEscapeKey)
        return false;
    if (key == kVirtualBackspaceKey || key == kVirtualDeleteKey) {
        // With nothing pending, the deletion is for the text itself, by the host's own handling of the key.
        if (pending->IsEmpty())
            return false;
        pending->Truncate(1);
        return true;
    }

    char32_t typed = character;
    if (event->OptionAltKeyDown()) {
        const auto* replaced = std::ranges::find(kOptionCharacters, character, &OptionCharacter::typed);
        if (replaced != kOptionCharacters.end()) {
            typed = replaced->inserted;
            event->SetSystemHandled(true);
        }
    }
    if (typed == 0)
        return false;
    // The second half of a surrogate pair joins the first.
    pending->Append(typed);
    return true;
}

bool16 BaseWritingEventHandler::Insert(const WideString& text)
{
    const auto selection = QueryActiveSelection();
    const InterfacePtr<ITextEditTarget> target{selection};
    const InterfacePtr<ITextEditRestriction> restriction{selection};
    if (!target || !target->CanEdit()) {
        if (restriction)
            restriction->NotifyNotEditable();
        return false;
    }

    const auto permissions = UtilsBoss::QueryUtils<IEditPermissionUtils>();
    const bool allowed = !restriction || !restriction->IsInsertRestricted(/*flags=*/0) ||
                         (permissions && permissions->IsInsertAllowed());
    return allowed && target->InsertText(text) == kSuccess;
}

bool16 BaseWritingEventHandler::IsEnabledShortcut(IEvent* event)
{
    const Modifiers modifiers = (event->CmdKeyDown() ? kCommandModifier : kNoModifiers) |
                                (event->ShiftKeyDown() ? kShiftModifier : kNoModifiers) |
                                (event->OptionAltKeyDown() ? kOptionModifier : kNoModifiers) |
                                (event->ControlKeyDown() ? kControlModifier : kNoModifiers);
    const auto application = GetExecutionContextSession()->QueryApplication();
    const InterfacePtr<IShortcutManager> shortcuts{application ? application->QueryActionComponent() : nullptr};
    const auto context = QuerySelectionInterface<IShortcutContext>();
    if (!context || !shortcuts)
        return false;
    return shortcuts->IsShortcutEnabled(context, event->GetVirtualKey(), modifiers);
}

bool16 BaseWritingEventHandler::SkipKeyCmdEvent(IEvent* event)
{
    const InterfacePtr<ITextLines> lines{this};
    const int32 story = lines ? lines->GetCurrentStory() : -1;
    if (story >= 0 && (lines->IsStoryBlocked(story) || lines->IsStoryFolded(story)))
        return true;
    if (event->CmdKeyDown() || event->ControlKeyDown())
        return true;
    return event->OptionAltKeyDown() && !fKeyDownConsumed;
}

bool16 BaseWritingEventHandler::BeginTracking(IEvent* event)
{
    auto tracker = QueryTracker(event);
    if (!tracker)
        return false;

    IEventHandler* self = Peek<IEventHandler>(this);
    const auto focus = QueryApplicationService<IKeyFocusManager>();
    const bool gainsFocus = focus && focus->GetKeyFocusHandler() != self;
    if (focus && !focus->RequestKeyFocus(self, /*askHolder=*/true))
        return false;
    if (const InterfacePtr<IControlView> view{this};
        gainsFocus && view && !ActivateForTracker(view, tracker, self))
        return false;

    const LXPoint point{event->GetGlobalPoint()};
    if (event->GetType() == IEvent::kLButtonDn) {
        fSingleClickPoint = point;
    } else if (StraysFromFirstPress(point, fSingleClickPoint)) {
        tracker->AbortTracking(event);
        return true;
    }

    BeginDrag(std::move(tracker), event);
    return true;
}

InterfacePtr<ITracker> BaseWritingEventHandler::QueryTracker(IEvent* event)
{
    const auto registry = QuerySessionService<ITrackerRegistry>();
    const auto tool = QueryPointerTool();
    const ClassID widgetClass = GetClass(this);
    const ClassID toolClass = tool ? GetClass(tool) : kInvalidClass;
    const InterfacePtr<IControlView> view{this};
    const auto setUp = [&](InterfacePtr<ITracker> tracker) {
        if (tracker)
            tracker->SetupTracker(view, nullptr, nullptr);
        return tracker;
    };

    if (IsSpaceKeyPressed())
        return setUp(registry ? registry->QueryTracker(widgetClass, kGrabberTrackerKind) : nullptr);
    if (!tool || !view)
        return nullptr;

    const InterfacePtr<ITextLines> lines{this};
    const InterfacePtr<ILineRuns> runs{this};
    Press press = PressAt(ContentPointOf(view, event), lines, runs);
    InstallTracker(event, press.model, press.run, widgetClass, toolClass);
    const bool special = IsSpecialPress(this, lines, press);

    if (!special)
        UnfoldFirstFoldedStory(lines, view);
    if (toolClass == kStoryToolClass || IsToolClick(event) || special)
        return setUp(registry ? registry->QueryTracker(widgetClass, toolClass) : nullptr);
    return setUp(NewTextTracker(lines, runs, press.story, press.run, press.position, std::move(press.model)));
}

int32 HitTestStoryLine(const LXPoint& point, ITextLines* lines, ILineRuns* runs, int32& line, int32& position)
{
    line = -1;
    position = -1;
    const int32 story = lines->GetStoryAtY(point.y, /*nearest=*/true);
    if (story < 0)
        return -1;

    if (story != lines->GetCurrentStory())
        SwitchToStory(lines, story);

    if (!runs)
        return story;
    position = runs->HitTestLine(story, point, line);
    if (position == -1 && line >= 0)
        position = runs->GetLineEndPosition(story, line);
    return story;
}
