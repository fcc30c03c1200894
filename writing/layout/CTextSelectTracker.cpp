/*
 * Turns a press, a drag and a release into calls on the view's text selection target.
 * DoBeginTracking hit-tests the press, maps its clicks to a unit and gets a record from the
 * target. ContinueTracking and AutoScroll lend that record out, and HandBackRecord gives it up at
 * the end or on abort. The target is looked up anew for each of these calls, so the record is what
 * ties the steps of one drag together.
 */
#include "writing/layout/CTextSelectTracker.h"

#include "platform/host/TextLines.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextModel.h"
#include "platform/toolkit/IControlView.h"

namespace {

// Clicks index the table below directly, hence its one extra entry; entry 0 is not reached, since
// DoBeginTracking turns 0 clicks away.
constexpr int32 kMostClicks = 5;
/// The selection unit of each number of clicks.
constexpr ITextSelectTarget::Unit kUnitOfClicks[kMostClicks + 1] = {
    ITextSelectTarget::kCharacterUnit, ITextSelectTarget::kCharacterUnit, ITextSelectTarget::kWordUnit,
    ITextSelectTarget::kLineUnit,      ITextSelectTarget::kParagraphUnit, ITextSelectTarget::kStoryUnit};

bool16 SelectsUnitsInClickOrder()
{
    const auto preference = QuerySessionService<IMultiClickPreference>();
    return preference && preference->Get();
}

LXMatrix InnerToPasteboardOfFrameAt(ILXUnknown* textObject, int32 hit)
{
    const InterfacePtr<ITextFrameList> frames{textObject};
    const auto frame = frames ? frames->QueryFrameAt(hit) : nullptr;
    return frame ? InnerToPasteboardMatrix(frame) : LXMatrix{};
}

/// The text cursor for the drag; in the text of a layout, under the matrix of the frame that was hit.
CursorSpec TextCursorFor(IControlView* view, ILXUnknown* textObject, int32 hit)
{
    const bool inStoryView = HasInterface(view, ITextLines::kIID);
    const LXMatrix matrix = inStoryView ? LXMatrix{} : InnerToPasteboardOfFrameAt(textObject, hit);
    CursorSpec cursor;
    // Filled in first because the cursor utilities take the cursor as input too; without them the
    // caller gets these initial values.
    InitTextCursorSpec(cursor);
    if (const auto cursors = UtilsBoss::QueryUtils<ITextCursorUtils>())
        cursors->GetTextCursor(matrix, cursor);
    return cursor;
}

} // namespace

InterfacePtr<ITextSelectTarget> QueryTextSelectTarget(IControlView* view)
{
    const auto selection = QueryViewSelection(view);
    if (InterfacePtr<ITextSelectTarget> target{selection})
        return target;
    return InterfacePtr<ITextSelectTarget>{selection, ITextSelectTarget::kFallbackIID};
}

void ActivateTextSelectTarget(IControlView* view)
{
    const auto selection = QueryViewSelection(view);
    const auto target = QueryTextSelectTarget(view);
    if (!selection || !target)
        return;

    // The list names the one class that DeselectAll is to spare, so a text selection that a Shift
    // press may extend is still there when tracking begins.
    const R8Vector<ClassID> kept{target->GetSelectionClass()};
    selection->DeselectAll(&kept);
}

void InitTextCursorSpec(CursorSpec& cursor)
{
    cursor = {kNoCursorID, kInvalidPlugin, VDFile{}, 0, 0};
}

CTextSelectTracker::~CTextSelectTracker() = default;

bool16 CTextSelectTracker::DoBeginTracking(IEvent* event)
{
    const LXPoint point = fControlView->GlobalToContentTransform(LXPoint{event->GetGlobalPoint()});

    const InterfacePtr<ITrackerTextFocus> focus{this};
    const auto textObject = focus ? focus->GetTextObject() : nullptr;
    const int32 position = focus ? focus->GetPosition() : -1;

    bool16 refuse = false;
    const int32 hit = HitTestText(point, textObject, position, &refuse, /*atPress=*/true);
    if (refuse || hit == 0)
        return false;

    int32 clicks = CountClicks(event);
    if (clicks == 0)
        return false;
    // Without the preference, three or more clicks move one unit on and wrap around: 3 % 5 + 1 = 4
    // selects the paragraph, 4 gives 5, the story, and 5 gives 1, a character. One and two clicks
    // keep their units either way.
    if (clicks > 2 && !SelectsUnitsInClickOrder())
        clicks = clicks % kMostClicks + 1;
    const ITextSelectTarget::Unit unit = kUnitOfClicks[clicks];

    ActivateTextSelectTarget(fControlView);
    const auto target = QueryTextSelectTarget(fControlView);
    if (!target)
        return false;

    ChangeModalCursor(TextCursorFor(fControlView, textObject, hit));

    // A null record makes the press fail, so no drag starts without one.
    fTextTrackingRecord =
        target->BeginTextTracking(fControlView, point, textObject, hit, /*extend=*/event->ShiftKeyDown(), unit);
    return fTextTrackingRecord != nullptr;
}

void CTextSelectTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    // The record is tested before the steps below, which read the text object from it.
    if (!moved || IsMouseButtonReleased() || !fTextTrackingRecord)
        return;

    int32 unused = 0;
    const auto textObject =
        fTextTrackingRecord->GetTextObject(fTextTrackingRecord->GetKey(), &unused, /*flags=*/0);
    // The defaults apply here: position -1, no refuse pointer and atPress false. An override must
    // therefore not write to refuse without testing it.
    const int32 hit = HitTestText(point, textObject);
    if (hit == 0)
        return;
    if (const auto target = QueryTextSelectTarget(fControlView))
        target->ContinueTextTracking(fTextTrackingRecord.get(), point, hit);
}

LXPoint CTextSelectTracker::AutoScroll(const LXPoint& delta, const LXPoint& point)
{
    // A zero result reports that nothing was scrolled.
    if (IsMouseButtonReleased() || delta == kZeroPoint)
        return kZeroPoint;

    if (const auto target = QueryTextSelectTarget(fControlView))
        target->PrepareScroll(fTextTrackingRecord.get());
    return CTracker::AutoScroll(delta, point);
}

bool16 CTextSelectTracker::DoEndTracking(IEvent*)
{
    HandBackRecord();
    return true;
}

void CTextSelectTracker::AbortTracking(IEvent* event)
{
    // The base class aborts first, while the record is still held. The test after it covers an
    // abort when no record was obtained.
    CTracker::AbortTracking(event);
    if (fTextTrackingRecord)
        HandBackRecord();
}

int32 CTextSelectTracker::CountClicks(IEvent* event)
{
    switch (event->GetType()) {
    case IEvent::kLButtonDn: return 1;
    case IEvent::kDoubleClick: return 2;
    case IEvent::kTripleClick: return 3;
    case IEvent::kQuadClick: return 4;
    case IEvent::kQuintClick: return 5;
    default: return 0;
    }
}

void CTextSelectTracker::HandBackRecord()
{
    // The record leaves the member before the target is called. If the view no longer has a
    // target, the local pointer destroys the record on return.
    std::unique_ptr<ITextTrackingRecord> record = std::move(fTextTrackingRecord);
    if (const auto target = QueryTextSelectTarget(fControlView))
        target->EndTextTracking(std::move(record));
}
