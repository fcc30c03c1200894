/*
 * Turns clicks and drags in a story view into text selections. BeginTracking clears the state of
 * the last press and picks a path by click count; that path finds a text index and sets fSelStart,
 * fSelEnd and fAnchor. ContinueTracking maps the mouse to an index, and MoveEndTo rebuilds the
 * range around fAnchor. Along the way the drag is compared with fLastDragIndex to decide which run
 * of deleted text to remember. That record must be settled before SetSelection_, which passes
 * fDeletedChange on with the range. EndTracking corrects the range and sets it a last time.
 */
#include "writing/input/CTextTracker.h"

#include "platform/host/Preferences.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextEditing.h"
#include "platform/host/text/TextSelectTarget.h"
#include "platform/host/text/TextTargetUtils.h"
#include "platform/toolkit/IControlView.h"

namespace {

// Slack for comparing x with a line's left edge: an x that is less than this far to the left is
// not moved.
constexpr LXReal kTolerance = 1e-08;

/// Runs of the kinds below this one are the ordinary runs of a line; a caret in deleted text that stands at one
/// goes to the deleted text's end.
constexpr int32 kFirstObjectRunKind = 5;

/// What a drag step does with the run of deleted text that the tracker has recorded.
enum class DeletedRunStep { kKeep, kRecord, kForget };

/// The run under the moving end, the first position of that run and how many positions it takes.
struct RunUnderEnd {
    // Held by reference, so the run must outlive this struct.
    const RunDescription& run;
    int32 start;
    int32 width;
};

/// A step of the moving end from the index last to the index reached over the run under it. The end is after
/// the anchor when forward, before it when backward, and at it when neither. Deleted text is recorded once the
/// end has passed its middle, and forgotten once the end has left it.
DeletedRunStep StepOverRun(const RunUnderEnd& under, int32 last, int32 reached, bool forward, bool backward)
{
    const RunDescription& run = under.run;
    // Integer division rounds down: start 10 and width 5 give 12, and a run of width 1 has its
    // middle at its start.
    const int32 middle = under.start + under.width / 2;
    const bool isDeleted = run.kind == RunDescription::kDeletedTextRun;
    const bool isText = run.kind == RunDescription::kTextRun;

    if (reached > last && forward) {
        // The selection grows forward. With start 10 and width 6 the middle is 13: a step from 11
        // to 14 records the run, while one from 13 to 15 does not cross the middle and falls
        // through to the test below.
        if (isDeleted && last < middle && middle <= reached)
            return DeletedRunStep::kRecord;
        // The last position inside is start + width - 1. Deleted runs count here too, so a step
        // that stays within one keeps the record.
        const bool isInsideOtherRun = !isText && reached <= under.start + under.width - 1;
        return isInsideOtherRun ? DeletedRunStep::kKeep : DeletedRunStep::kForget;
    }
    if (reached > last && backward) {
        // The selection shrinks towards an anchor on the right. Coming from before the run into
        // its first half records it: with start 10 and middle 13, a step from 8 to 11.
        if (isDeleted && reached < middle && last < under.start)
            return DeletedRunStep::kRecord;
        // Crossing the middle rightwards, as from 11 to 14 with middle 13, leaves too little of
        // the run selected to keep it.
        if (isDeleted && reached >= middle && last < middle)
            return DeletedRunStep::kForget;
        return DeletedRunStep::kKeep;
    }
    if (reached < last && backward) {
        // The selection grows backward, so the middle is crossed from the right: with middle 13, a
        // step from 14 to 12 records the run.
        if (isDeleted && reached < middle && middle <= last)
            return DeletedRunStep::kRecord;
        const bool hasLeft = isText || (isDeleted && reached >= middle);
        return hasLeft ? DeletedRunStep::kForget : DeletedRunStep::kKeep;
    }
    if (reached < last && forward) {
        // The selection shrinks back towards an anchor on the left. Landing in the second half
        // from beyond the run's end records it; any other step of this kind forgets the record.
        const bool hasPassed = isDeleted && reached >= middle && last > run.TextEnd();
        return hasPassed ? DeletedRunStep::kRecord : DeletedRunStep::kForget;
    }
    // Reached when the index did not change or the end is at the anchor.
    return DeletedRunStep::kKeep;
}

/// The lean that a range's lean stands for.
int16 LeanOf(const RangeData& range)
{
    // Any value other than back becomes forward, so callers get one of two leans.
    return range.lean == RangeData::kLeanBack ? RangeData::kLeanBack : RangeData::kLeanForward;
}

/// The text index nearest to x on a line of the current story, with x moved to it and the caret's lean there;
/// -1 outside the lines.
int32 IndexInLine(const ITextLines* lines, int32 line, LXReal& x, int16& lean)
{
    // The hit test gives a position relative to the line, and -1 stands for a miss. On a line that
    // starts at 40, position 3 becomes text index 43.
    int32 position = -1;
    lean = lines->HitTestInLine(line, x, position);
    return position < 0 ? -1 : lines->GetLineStart(line) + position;
}

/// The target's selection, which may differ from the one that was asked for.
void ReadTargetRange(int32& start, int32& end)
{
    // Without the utilities, start and end keep the values they came with.
    if (const auto targets = UtilsBoss::QueryUtils<ITextTargetUtils>())
        targets->GetTargetRange(&start, &end, /*view=*/nullptr, /*flags=*/0);
}

/// The run of the line under x at the release; past the line's last run, that run or the deleted text before
/// it.
const RunDescription* RunAtRelease(ITextLines* lines, ILineRuns* runs, int32 line, LXReal x)
{
    int32 inRun = -1;
    if (const RunDescription* run = runs->HitTestRun(line, x, &inRun))
        return run;
    const int32 count = runs->GetRunCount(line);
    const LXRect bounds = lines->GetLineBounds(lines->GetCurrentStory(), line);
    // A release left of the line, or on a line without runs, has no run, and the caller then
    // leaves the caret alone.
    if (count <= 0 || x < bounds.left)
        return nullptr;

    // Past the last run, deleted text before a last ordinary run is the one released on.
    const RunDescription* lastRun = runs->GetRun(line, count - 1);
    const RunDescription* before = count >= 2 ? runs->GetRun(line, count - 2) : nullptr;
    // A last run of an object kind is returned itself, even with deleted text before it.
    const bool isDeletedBefore = before && before->kind == RunDescription::kDeletedTextRun && lastRun &&
                                 lastRun->kind < kFirstObjectRunKind;
    return isDeletedBefore ? before : lastRun;
}

} // namespace

bool16 CTextTracker::BeginTracking(IEvent* event)
{
    // Cleared before the base class is asked, so a refused press leaves the count at 0.
    fClickCount = 0;
    if (!CTracker::BeginTracking(event))
        return false;

    // Here -1 means none. EndTracking reads fCollapseHit to tell a click on a collapse area, and
    // MoveEndTo takes an anchor of -1 as a sign to start the selection at the first drag step.
    fCollapseIndex = -1;
    fCollapseHit = -1;
    fUnitStart = fUnitEnd = fAnchor = -1;

    const auto multiClicks = QuerySessionPreferences<IMultiClickPreference>();
    // A missing preference counts as off.
    const bool selectsLines = multiClicks && multiClicks->Get();
    switch (event->GetType()) {
    case IEvent::kLButtonDn: return TrackSingleClick(event);
    case IEvent::kDoubleClick: return TrackDoubleClick(event);
    // The operation sets fClickCount, not the event. With lines off, three clicks run the
    // quadruple operation and leave a count of 4, so that a drag goes on by paragraphs.
    case IEvent::kTripleClick: return selectsLines ? TrackTripleClick(event) : TrackQuadrupleClick(event);
    case IEvent::kQuadClick: return selectsLines ? TrackQuadrupleClick(event) : TrackQuintupleClick(event);
    case IEvent::kQuintClick: return selectsLines ? TrackQuintupleClick(event) : TrackSingleClick(event);
    default: return true;
    }
}

bool16 CTextTracker::TrackSingleClick(IEvent* event)
{
    fClickCount = 1;
    // A record from an earlier drag would otherwise be handed on by SetSelection_ with the new
    // caret.
    SetDeletedHilite(-1, -1, kInvalidUID);
    if (!fControlView)
        return true;

    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    if (HitsCollapseArea(point, /*onCollapseLineOnly=*/true))
        return true;

    const InterfacePtr<ITextLines> lines{fControlView};
    if (!lines)
        return true;
    // Comes before the current story is read, as it may switch to the story at the point.
    StartInStoryAt(lines, point);
    const int32 story = lines->GetCurrentStory();
    if (story < 0 || lines->IsStoryBlocked(story))
        return true;

    // Filled by IndexAtPoint, because PlaceCaretAt needs the line to work out the offset within
    // it.
    int32 line = -1;
    const int32 index = IndexAtPoint(lines, point, &line);
    if (index < 0) {
        // Nor is anything selected at the end.
        fSelStart = fSelEnd = -1;
        return true;
    }

    // Shift extends only when neither Cmd nor Option/Alt is down; with one of them the click
    // places a new caret.
    const bool extends = event->ShiftKeyDown() && !event->CmdKeyDown() && !event->OptionAltKeyDown();
    const auto navigation = QueryViewSelectionInterface<SVTextNavigationSuite>(fControlView);
    if (extends && navigation)
        ExtendSelectionTo(navigation, index);
    else
        PlaceCaretAt(lines, line, index);
    fLastExtendIndex = fAnchor;
    return true;
}

bool CTextTracker::HitsCollapseArea(const LXPoint& point, bool onCollapseLineOnly)
{
    // The area's index also serves as a story index in PointInLineCollapseArea.
    const InterfacePtr<ICollapseAreas> areas{fControlView};
    const int32 area = areas ? areas->HitTest(point) : -1;
    if (area < 0)
        return false;

    // Set even when the point misses the collapse line, so that EndTracking leaves the selection
    // as it is for a click anywhere on the area.
    fCollapseHit = static_cast<int16>(area);
    // A double click takes the area without a further test. A single click gets -1 unless the
    // point is on the collapse line.
    fCollapseIndex = !onCollapseLineOnly || PointInLineCollapseArea(area, /*line=*/0, point) ? area : -1;
    return true;
}

// Only a click in another story starts the selection afresh; in the same one, Shift extends it.
void CTextTracker::StartInStoryAt(ITextLines* lines, const LXPoint& point)
{
    const int32 story = lines->GetStoryAtY(point.y, /*nearest=*/true);
    if (story < 0 || story == lines->GetCurrentStory())
        return;

    // The story becomes current before its selection is set. The caret at 0 gives a Shift-click in
    // this story an end to extend from.
    lines->SetCurrentStory(story);
    if (const auto suite = QueryViewSelectionInterface<ITextSelectionSuite>(fControlView))
        suite->SetTextSelection({0, 0}, lines->GetStoryRef(story), /*flags=*/0);
    if (const InterfacePtr<IStoryViewSync> sync{fControlView})
        sync->SyncSelection();
}

void CTextTracker::ExtendSelectionTo(SVTextNavigationSuite* navigation, int32 index)
{
    navigation->SetCaret(index, RangeData::Lean(fLean));
    bool16 leanIsUnset = false;
    // Read back after SetCaret, as the suite decides what the selection becomes. If it is 5 to 9
    // after a click at 5, the anchor is 9; after a click at 9, it is 5.
    const RangeData selection = navigation->GetSelection(leanIsUnset);
    ReadTargetRange(fSelStart, fSelEnd);
    // The click has moved one end of the selection; the other one stays where it is, also when the click was
    // before it.
    fAnchor = selection.start == index ? selection.end : selection.start;
    // With the lean unset, fLean keeps what the hit test found.
    if (!leanIsUnset)
        fLean = LeanOf(selection);
}

void CTextTracker::PlaceCaretAt(ITextLines* lines, int32 line, int32 index)
{
    const int32 position = index - lines->GetLineStart(line);
    // A position above 0 keeps the decremented index on the same line. On a line that starts at
    // 40, a caret at 43 that leans back may become one at 42 that leans forward.
    if (fLean == RangeData::kLeanBack && position > 0 && IsLeanBackPosition(lines, line, index)) {
        fLean = RangeData::kLeanForward;
        --index;
    }
    fSelStart = fSelEnd = fAnchor = index;
    // fLean must be final by now, since SetSelection_ reads it for a caret.
    SetSelection_(index, index, SVTextNavigationSuite::kEitherEnd);
}

bool16 CTextTracker::TrackDoubleClick(IEvent* event)
{
    fClickCount = 2;
    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    if (!fControlView)
        return SetupLargerSelection(point, SVTextNavigationSuite::kWord);

    // Any point of the area takes the double click, not just the collapse line.
    if (HitsCollapseArea(point, /*onCollapseLineOnly=*/false))
        return true;
    const InterfacePtr<ITextLines> lines{fControlView};
    // Unlike a single click, this does not look for the story at the point but works in whichever
    // one is current.
    if (lines && lines->GetCurrentStory() >= 0 && lines->IsStoryBlocked(lines->GetCurrentStory()))
        return true;
    return SetupLargerSelection(point, SVTextNavigationSuite::kWord);
}

bool16 CTextTracker::TrackTripleClick(IEvent* event)
{
    // With a count of 3, ContinueTracking measures from x 0 and extends by whole lines.
    return TrackUnitClick(event, 3, SVTextNavigationSuite::kLine);
}

bool16 CTextTracker::TrackQuadrupleClick(IEvent* event)
{
    return TrackUnitClick(event, 4, SVTextNavigationSuite::kParagraph);
}

bool16 CTextTracker::TrackQuintupleClick(IEvent* event)
{
    // A count of 5 is outside the range that ContinueTracking snaps to units, so a drag moves the
    // end to the plain index under the mouse.
    return TrackUnitClick(event, 5, SVTextNavigationSuite::kStory);
}

bool16 CTextTracker::TrackUnitClick(IEvent* event, int32 clickCount, SVTextNavigationSuite::Units unit)
{
    fClickCount = clickCount;
    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    return SetupLargerSelection(point, unit);
}

bool16 CTextTracker::SetupLargerSelection(const LXPoint& point, SVTextNavigationSuite::Units unit)
{
    const InterfacePtr<ITextLines> lines{fControlView};
    const int32 story = lines ? lines->GetCurrentStory() : -1;
    // Without lines the story is -1, and the test stops before lines is used.
    if (story < 0 || lines->IsStoryBlocked(story))
        return true;
    const int32 index = IndexAtPoint(lines, point);
    const auto navigation = QueryViewSelectionInterface<SVTextNavigationSuite>(fControlView);
    if (index < 0 || !navigation) {
        // A start of -1 makes EndTracking set no selection.
        fSelStart = fSelEnd = -1;
        return true;
    }

    navigation->SelectUnitAt(index, RangeData::Lean(fLean), unit);
    bool16 leanIsUnset = false;
    // The suite chooses the unit's bounds, so they are read back instead of being computed here.
    const RangeData range = navigation->GetSelection(leanIsUnset);
    ReadTargetRange(fSelStart, fSelEnd);
    // The clicked unit is kept apart from the selection, because UnitEndAt anchors at either of
    // its ends. For a word from 12 to 17 these are 12 and 17, and the anchor starts at 12.
    fUnitStart = fSelStart;
    fUnitEnd = fSelEnd;
    fAnchor = fLastExtendIndex = range.start;
    if (!leanIsUnset)
        fLean = LeanOf(range);
    return true;
}

int32 CTextTracker::IndexAtPoint(ITextLines* lines, const LXPoint& point, int32* lineFound)
{
    const int32 line = lines->GetLineAtPoint(lines->GetCurrentStory(), point);
    // Stored even when no line was found, so the caller may see a negative line.
    if (lineFound)
        *lineFound = line;
    if (line < 0)
        return -1;

    // Needed as an output argument; the two click range members are what is kept.
    std::pair<UID, UID> changes;
    lines->GetClickRange(&fClickRangeFirst, &fClickRangeSecond, &changes);
    // A copy, as IndexInLine moves x to the caret position. Here the moved value is dropped, while
    // ContinueTracking passes it on.
    LXReal x = point.x;
    return IndexInLine(lines, line, x, fLean);
}

void CTextTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    // A call without movement leaves navigation null and so ends at the check below.
    const auto navigation = moved ? QueryViewSelectionInterface<SVTextNavigationSuite>(fControlView) : nullptr;
    const InterfacePtr<ITextLines> lines{fControlView};
    if (!navigation || !lines)
        return;

    const int32 line = lines->GetLineAtPoint(lines->GetCurrentStory(), point);
    if (line < 0 || line > lines->GetLastLine())
        return;
    // Lines and paragraphs are taken from the start of the line.
    LXReal x = fClickCount == 3 || fClickCount == 4 ? 0 : point.x;
    // Kept local, so that fLean changes only where MoveEndTo decides it.
    int16 lean = RangeData::kLeanForward;
    int32 index = IndexInLine(lines, line, x, lean);
    if (index < 0)
        return;
    // Words, lines and paragraphs snap to their ends. This may also move fAnchor, so it must come
    // before MoveEndTo.
    if (fClickCount >= 2 && fClickCount <= 4)
        index = UnitEndAt(navigation, index);

    MoveEndTo(line, x, index, lean);
    SetSelection_(fSelStart, fSelEnd, SVTextNavigationSuite::kEitherEnd);
}

int32 CTextTracker::UnitEndAt(SVTextNavigationSuite* navigation, int32 index)
{
    int32 end = index;
    // The cast needs the units for word, line and paragraph to have the values 2, 3 and 4, the
    // same as the click counts.
    const int32 start = navigation->GetUnitRange(SVTextNavigationSuite::Units(fClickCount), index, end);
    // Keeps the clicked unit selected in both directions. With 12 to 17 clicked, a drag to a word
    // from 5 to 9 anchors at 17 and returns 5; a drag to one from 20 to 26 anchors at 12 and
    // returns 26. Over the clicked word itself the end is not below 17, so the result is 12 to 17.
    const bool beforeClickedUnit = end < fUnitEnd;
    fAnchor = beforeClickedUnit ? fUnitEnd : fUnitStart;
    return beforeClickedUnit ? start : end;
}

void CTextTracker::MoveEndTo(int32 line, LXReal x, int32 index, int16 lean)
{
    // The press set no anchor, so the drag starts one here and goes on to the branch for a caret.
    if (fAnchor == -1) {
        fAnchor = fSelStart = fSelEnd = index;
        fLean = lean;
    }
    if (index > fAnchor) {
        // The moving end has crossed the anchor, or the anchor has changed. With anchor 10 and
        // selection 6 to 10, an index of 14 first drops the record from the other side and sets
        // the start to 10; then the end becomes 14.
        if (fSelStart != fAnchor) {
            ExtendToDeletedType(line, x, index, /*clear=*/true);
            fSelStart = fAnchor;
        }
        // Runs before ContinueTracking sets the selection, which carries the record updated here.
        ExtendToDeletedType(line, x, index, /*clear=*/false);
        fLean = lean;
        fSelEnd = index;
    } else if (index < fAnchor) {
        // The mirror case: with anchor 10 and selection 10 to 14, an index of 6 sets the end back
        // to 10 before the start moves to 6.
        if (fSelEnd != fAnchor) {
            ExtendToDeletedType(line, x, index, /*clear=*/true);
            fSelEnd = fAnchor;
        }
        ExtendToDeletedType(line, x, index, /*clear=*/false);
        fLean = RangeData::kLeanForward;
        fSelStart = index;
    } else {
        // Back at the anchor: a caret there.
        ExtendToDeletedType(line, x, index, /*clear=*/true);
        fSelStart = fSelEnd = fAnchor;
    }
}

void CTextTracker::ExtendToDeletedType(int32 line, LXReal x, int32 index, int16 clear)
{
    const InterfacePtr<ILineRuns> runs{fControlView};
    const InterfacePtr<ITextLines> lines{fControlView};
    if (!runs || !lines || line < 0)
        return;

    // Clearing leaves fLastDragIndex alone, so the next step is still measured from the last run
    // position reached.
    if (clear) {
        if (fDeletedLine != -1 || fDeletedRun != -1 || fDeletedChange.IsValid())
            SetDeletedHilite(-1, -1, kInvalidUID);
        fLastExtendIndex = index;
        return;
    }
    // Unit selections go no further, so they neither change the record nor move fLastDragIndex.
    if (fClickCount >= 2) {
        MultiClickExtendToDeletedType(index);
        fLastExtendIndex = index;
        return;
    }
    TrackRunUnderEnd(lines, runs, line, x, index);
}

void CTextTracker::TrackRunUnderEnd(ITextLines* lines, ILineRuns* runs, int32 line, LXReal x, int32 index)
{
    // The runs of a story's first line are looked for on the line after it, from its left edge on.
    const int32 story = lines->GetCurrentStory();
    if (line == 0 && lines->GetLastLine() > 0) {
        line = 1;
        const LXReal left = lines->GetLineBounds(story, 0).left;
        if (x < left - kTolerance)
            x = left;
    }

    int32 inRun = -1;
    const RunDescription* under = runs->HitTestRun(line, x, &inRun);
    // Off the runs, fLastDragIndex stays, and the next hit is compared with the last position that
    // was on a run.
    if (!under || inRun < 0) {
        fLastExtendIndex = index;
        return;
    }
    // A run that starts at text index 30, hit at position 4, gives 34.
    const int32 reached = under->textIndex + inRun;
    // The first step has nothing to compare with and only sets the starting point.
    if (fLastDragIndex == -1) {
        fLastDragIndex = reached;
        return;
    }

    const int32 last = fLastDragIndex;
    const int32 lastLine = lines->FindLineOfIndex(last);
    // An earlier index that no longer falls on a run gives no step to judge; the position still
    // moves on below.
    if (lastLine >= 0 && runs->GetRunAtIndex(lastLine, last))
        FollowDeletedRun(runs, line, *under, last, reached, index);
    fLastDragIndex = reached;
    fLastExtendIndex = index;
}

void CTextTracker::FollowDeletedRun(ILineRuns* runs, int32 line, const RunDescription& under, int32 last,
                                    int32 reached, int32 index)
{
    // Works on a copy, so later calls on runs cannot change the kind or index tested here.
    const RunDescription run = under;
    // A handler may give another width than the run's length. If it fails, the length is put back,
    // as the call may have written to width.
    int32 width = run.length;
    if (const auto handler = runs->QueryRunHandler(run);
        handler && !handler->GetTextIndex(run, nullptr, &width))
        width = run.length;
    const int32 start = runs->GetRunStart(line, run.index, kRunStartTextIndex);

    // The side of the anchor comes from the caret index, while the length of the step comes from
    // run positions; the two can differ.
    const bool forward = index > fAnchor;
    const bool backward = index < fAnchor;
    switch (StepOverRun({run, start, width}, last, reached, forward, backward)) {
    case DeletedRunStep::kRecord: SetDeletedHilite(line, run.index, run.change); break;
    case DeletedRunStep::kForget: SetDeletedHilite(-1, -1, kInvalidUID); break;
    case DeletedRunStep::kKeep: break;
    }

    // Deleted text right after a run of plain text is the one that the moving end now borders.
    if (reached > last && backward && run.kind == RunDescription::kTextRun && reached == run.TextEnd()) {
        // With the text run's end and reached both at 20, the run at 21 is looked up. If it is not
        // deleted text, the record stays as the switch left it.
        const RunDescription* next = runs->GetRunAtIndex(line, reached + 1);
        if (next && next->kind == RunDescription::kDeletedTextRun)
            SetDeletedHilite(line, run.index, next->change);
    }
}

// A unit selection records no run of deleted text: the walk over the lines that go on with the moving end's
// line finds nothing to keep.
void CTextTracker::MultiClickExtendToDeletedType(int32 index)
{
    const InterfacePtr<ITextLines> lines{fControlView};
    if (!lines)
        return;
    const int32 story = lines->GetCurrentStory();
    for (int32 line = lines->FindLineOfIndex(index); line >= 0 && line < lines->GetLastLine(); ++line) {
        if (lines->GetLineDescription(story, line + 1, /*compose=*/true).kind < LineDescription::kContinuedLine)
            break;
    }
}

bool16 CTextTracker::EndTracking(IEvent* event)
{
    const InterfacePtr<ITextLines> lines{fControlView};
    const int32 story = lines ? lines->GetCurrentStory() : -1;
    // A click on a collapse area, a press that found no text or a missing story leaves the
    // selection as it was.
    if (fControlView && fCollapseHit == -1 && fSelStart != -1 && story >= 0) {
        if (const auto model = Instantiate<ITextModel>(lines->GetStoryRef(story))) {
            // Only a caret is moved out of deleted text, and only with an event, which supplies
            // the release point.
            if (fSelStart == fSelEnd && event && !lines->IsStoryBlocked(story))
                MoveCaretOutOfDeletedText(event, lines, model);
            // Comes after the caret move, so the index that move chose is checked against table
            // text as well.
            FixSelectionToAvoidTables(fSelStart, fSelEnd, model);
            // An anchor at the start, as after a forward drag or for a caret, leaves the end
            // loose. If the table step has moved the start off the anchor, either end is.
            SetSelection_(fSelStart, fSelEnd,
                          fAnchor == fSelStart ? SVTextNavigationSuite::kEndIsLoose
                                               : SVTextNavigationSuite::kEitherEnd);
        }
    }

    // Deleted text that the drag went over may have been highlighted apart from the selection.
    if (fControlView && fSelStart != fSelEnd && fLastDragIndex != -1)
        fControlView->Invalidate(nullptr);
    if (const InterfacePtr<IStoryViewSync> sync{fControlView})
        sync->SyncSelection();
    // Without an event the base class is not called, and the answer is true.
    return event ? CTracker::EndTracking(event) : true;
}

void CTextTracker::MoveCaretOutOfDeletedText(IEvent* event, ITextLines* lines, ITextModel* model)
{
    const auto deletedText = UtilsBoss::QueryUtils<IDeletedTextUtils>();
    if (!deletedText || !deletedText->IsDeletedTextShown())
        return;
    const auto changes = Typed<IChangeStrand>(model->QueryStrand(kChangeStrand, IChangeStrand::kIID));
    // Goes on only when the caret's index belongs to a deleted change.
    const UID change = changes ? changes->FindChange(fSelStart, kDeletedTextChange) : kInvalidUID;
    const InterfacePtr<ILineRuns> runs{fControlView};
    if (!change.IsValid() || !runs)
        return;

    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    const int32 line = lines->GetLineAtPoint(lines->GetCurrentStory(), point);
    if (line < 0)
        return;
    const RunDescription* run = RunAtRelease(lines, runs, line, point.x);
    // The run released on must begin exactly at the caret's index; otherwise the caret stays.
    if (!run || run->textIndex != fSelStart)
        return;

    int32 changeStart = 0;
    int32 changeLength = 0;
    if (!model->FindTextIndex(change, 0, &changeStart, &changeLength))
        return;
    int32 index = fSelStart;
    // For a change that starts at 100 with length 6, a deleted run at 104 asks the model for
    // offset 4 of the change, while an ordinary run puts the caret at 105, the change's last
    // position. Object runs leave it alone.
    if (run->kind == RunDescription::kDeletedTextRun)
        model->FindTextIndex(change, run->textIndex - changeStart, &index, nullptr);
    else if (run->kind < kFirstObjectRunKind)
        index = changeStart + changeLength - 1;
    // The anchor moves too, so EndTracking still finds it at the start.
    fSelStart = fSelEnd = fAnchor = index;
}

void CTextTracker::AbortTracking(IEvent* event)
{
    CTracker::AbortTracking(event);
}

LXPoint CTextTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    return CTracker::AutoScroll(delta, point);
}

void CTextTracker::SetSelection_(int32 start, int32 end, SVTextNavigationSuite::LooseEnd looseEnd)
{
    // A caret at 0 has no character before it to lean to, and a range with any width is sent with
    // a forward lean.
    const bool leansBack = start == end && start >= 1 && fLean == RangeData::kLeanBack;
    const RangeData range{start, end, leansBack ? RangeData::kLeanBack : RangeData::kLeanForward};
    const auto suite = QueryViewSelectionInterface<ITextSelectionSuite>(fControlView);
    if (const InterfacePtr<SVTextNavigationSuite> navigation{suite})
        navigation->SetSelection(&range, looseEnd, /*scrollIntoView=*/false, {fDeletedChange, kInvalidUID});
}

bool16 CTextTracker::PointInLineCollapseArea(int32 collapseIndex, int32 line, const LXPoint& point)
{
    const InterfacePtr<ITextLines> lines{fControlView};
    const InterfacePtr<ICollapseAreas> areas{fControlView};
    // The index is used as a story index below, so it is checked against the story count before
    // the current story is changed.
    if (!lines || !areas || line != 0 || collapseIndex < 0 || collapseIndex >= lines->GetStoryCount())
        return false;

    const int32 current = lines->GetCurrentStory();
    // The last line and line bounds are asked of the current story, so the tested one is made
    // current for a while. A return added before the restore below would leave the view in the
    // wrong story.
    lines->SetCurrentStory(collapseIndex);
    bool16 inArea = false;
    if (lines->GetLastLine() >= 0) {
        const LineDescription first = lines->GetLineDescription(collapseIndex, 0, /*compose=*/true);
        if (first.kind == LineDescription::kStoryHeadingLine)
            inArea = areas->GetCollapseLineBounds(first, lines->GetCurrentLineBounds(0)).PointIn(point);
    }
    lines->SetCurrentStory(current);
    return inArea;
}

void CTextTracker::FixSelectionToAvoidTables(int32& start, int32& end, ITextModel* model)
{
    // Taken before end moves, since a caret must move as a whole and not become a range.
    const bool wasCaret = start == end;
    // With continued characters at 10 to 13, an end at 11 moves to 14, the first position after
    // them; at the end of the text the model's length stops it.
    if (end >= 0 && end < model->GetLength() &&
        TextIterator{model, end}.GetChar() == kTableContinuedCharacter) {
        TextIterator at{model, end};
        while (at.Position() < model->GetLength() && at.GetChar() == kTableContinuedCharacter)
            ++at;
        end = at.Position();
        if (wasCaret)
            start = end;
    }
    // The start goes the other way, back to the table's start character or to 0. With that
    // character at 9 and continued ones after it, a start at 11 becomes 9, so the range takes in
    // the table from its beginning.
    if (start < end && start >= 0 && TextIterator{model, start}.GetChar() == kTableContinuedCharacter) {
        TextIterator at{model, start};
        while (at.Position() > 0 && at.GetChar() != kTableStartCharacter)
            --at;
        start = at.Position();
    }
}

void CTextTracker::SetDeletedHilite(int32 line, int32 run, UID change)
{
    // The three fields change together; -1, -1 and kInvalidUID mean that no run is recorded.
    fDeletedLine = line;
    fDeletedRun = run;
    fDeletedChange = change;
}
