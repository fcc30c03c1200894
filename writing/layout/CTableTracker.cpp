/*
 * Carries a drag in a table from press to release, handing its steps to StartTableTracking,
 * ContinueTableTracking and EndTableTracking. The press stores the modifier keys, event data and a
 * point held inside the table frame; each later step replaces fLastPoint, which the release uses.
 * Two lookups turn a point into another frame of the same table or into a text index with its
 * frame.
 */
#include "writing/layout/CTableTracker.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/DataHolders.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/text/TextSelectTarget.h"
#include "platform/toolkit/IControlView.h"

namespace {

// A matrix without an inverse gives a default one, so callers need no failure case.
LXMatrix InverseOf(const LXMatrix& matrix)
{
    return matrix.Inverse().value_or(LXMatrix{});
}

} // namespace

CTableTracker::~CTableTracker() = default;

bool16 CTableTracker::DoBeginTracking(IEvent* event)
{
    fOptionAltKeyDown = event->OptionAltKeyDown();
    fCommandKeyDown = event->CmdKeyDown();
    fShiftKeyDown = event->ShiftKeyDown();
    fControlKeyDown = event->ControlKeyDown();
    fEventPoint = LXPoint{event->GetGlobalPoint()};
    // Lets DoEndTracking see whether any drag step came after the press.
    fContinued = false;
    fEventType = event->GetType();

    LXPoint point;
    GlobalToPasteboard(event->GetGlobalPoint(), point);
    if (const auto frame = QueryTableFrame()) {
        const LXMatrix toPasteboard = frame->GetInnerToPasteboardMatrix();
        // The bounds are in the frame's inner coordinates, so they are transformed before the
        // pasteboard point is confined to them.
        point.ConstrainTo(toPasteboard.Transform(frame->GetBounds()));
        fInverseFrameMatrix = InverseOf(toPasteboard);
    }
    fLastPoint = point;

    StartTableTracking(point);
    return true;
}

void CTableTracker::ContinueTracking(const LXPoint& point, bool16 moved)
{
    fLastPoint = point;
    fLastMoved = moved;
    fContinued = true;

    const bool16 wasOptionAltKeyDown = fOptionAltKeyDown;
    fOptionAltKeyDown = IsOptionAltKeyPressed();
    // Pressing or letting go of Option/Alt counts as a step even when the mouse rests.
    if (moved || fOptionAltKeyDown != wasOptionAltKeyDown)
        ContinueTableTracking(point, moved);
}

bool16 CTableTracker::DoEndTracking(IEvent* event)
{
    // A click without a drag still gets one continue step before the end.
    if (!fContinued)
        ContinueTableTracking(fLastPoint, fLastMoved);

    fEventPoint = LXPoint{event->GetGlobalPoint()};
    fOptionAltKeyDown = IsOptionAltKeyPressed();
    fEventType = event->GetType();
    // Ends at the last tracked point, not at that of the release event.
    EndTableTracking(fLastPoint);
    return true;
}

void CTableTracker::AbortTracking(IEvent* event)
{
    CleanupTracking();
    CTracker::AbortTracking(event);
}

InterfacePtr<ITableFrame> CTableTracker::QueryNewTableFrame(const LXPoint& point)
{
    const InterfacePtr<IPageItemHitTest> test{fControlView};
    if (!test)
        return nullptr;

    const InterfacePtr<ITableFrame> newFrame{
        test->QueryItemAt(point, kTableFrameHitTestBoss, kAnyInterfaceIID, IPageItemHitTest::kUsualTolerance)};
    const auto current = QueryTableFrame();
    // A frame of another table is refused, and the stored frame and matrix stay unchanged.
    if (!newFrame || !current || newFrame->GetTableRef() != current->GetTableRef())
        return nullptr;

    if (InterfacePtr<IUIDData> holder{this})
        holder->Set(GetUIDRef(newFrame));
    // Must match the frame just stored.
    fInverseFrameMatrix = InverseOf(newFrame->GetInnerToPasteboardMatrix());
    return newFrame;
}

CTableTracker::STextLoc CTableTracker::DoGetTextLoc(const LXPoint& point) const
{
    STextLoc location;
    const InterfacePtr<IPageItemHitTest> test{fControlView};
    const auto frameData = test ? Typed<IFrameData>(test->QueryItemAt(point, kTextHitTestBoss, IFrameData::kIID,
                                                                      IPageItemHitTest::kUsualTolerance))
                                : nullptr;
    if (!frameData || !frameData->GetTextContentUID().IsValid())
        return location;

    const auto text = Instantiate<ITextFrame>({GetDataBase(frameData), frameData->GetTextContentUID()});
    if (!text)
        return location;

    int32 end = 0;
    int32 index = Saturate(text->FindIndexAtPoint(point, /*nearest=*/true, &end, /*inFrame=*/true));
    // A hit at the end is moved onto the last position: 50 becomes 49. With empty text 0 becomes
    // -1, and the default location is returned.
    if (index == end)
        --index;
    if (index < 0)
        return location;

    location.index = index;
    const auto frames = text->QueryFrameList();
    // Without a frame at the index, the location still carries the index.
    if (const auto frame = frames ? frames->QueryFrameAt(index) : nullptr)
        location.frame = GetUIDRef(frame);
    return location;
}
