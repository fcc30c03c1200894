/*
 * Follows the pointer over text frames and table cells of a layout, and registers the text tracker
 * for the type tool. HitTestText turns a point into a character hit. The cell tracker keeps its
 * frame in the boss's IUIDData, which QueryTableFrame fills on first use, and maps the press and
 * each later point through fInverseFrameMatrix to get the two ends of its span.
 */
#include "sample/writing/LayoutText.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/DataHolders.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/PageItems.h"
#include "platform/toolkit/IControlView.h"
#include "sample/layout/Layout.h"
#include "sample/tools/Tools.h"
#include "standin/host/Holder.h"
#include "standin/host/text/Story.h"
#include "standin/host/tracking/Tracking.h"

using namespace standin;

namespace sample {

int32 LayoutTextTracker::HitTestText(const LXPoint& point, ILXUnknown*, int32, bool16*, bool16)
{
    const InterfacePtr<IPageItemHitTest> test{fControlView};
    const auto frameData = test ? Typed<IFrameData>(test->QueryItemAt(point, kTextHitTestBoss, IFrameData::kIID,
                                                                      IPageItemHitTest::kUsualTolerance))
                                : nullptr;
    // A frame whose content UID is not valid has no text to search, and counts as no hit just as a
    // point off all text frames does.
    if (!frameData || !frameData->GetTextContentUID().IsValid())
        return 0;

    const auto text = Instantiate<ITextFrame>({GetDataBase(frameData), frameData->GetTextContentUID()});
    int32 end = 0;
    const int32 index =
        text ? Saturate(text->FindIndexAtPoint(point, /*nearest=*/true, &end, /*inFrame=*/true)) : -1;
    // Index 0 becomes hit 1 and index 7 becomes hit 8. The -1 that stands for a missing text model
    // ends up as 0, like an index that was not found.
    return index < 0 ? 0 : index + 1;
}

UIDRef CellTracker::Frame() const
{
    const InterfacePtr<IUIDData> holder{this};
    return holder ? holder->Get() : UIDRef::gNull;
}

void CellTracker::StartTableTracking(const LXPoint& point)
{
    fSpanStart = fInverseFrameMatrix.Transform(point);
    fSpanEnd = fSpanStart;
}

void CellTracker::ContinueTableTracking(const LXPoint& point, bool16)
{
    const auto frame = QueryTableFrame();
    // The frame's bounds are in its inner coordinates and the pointer is in the pasteboard's, so
    // the bounds are brought out before the test. Another frame is looked for only once the
    // pointer has left them.
    if (frame && !frame->GetInnerToPasteboardMatrix().Transform(frame->GetBounds()).PointIn(point))
        QueryNewTableFrame(point);
    // This comes after the search, since the search may change the frame that the drag is in.
    fSpanEnd = fInverseFrameMatrix.Transform(point);
}

void CellTracker::EndTableTracking(const LXPoint& point)
{
    fSpanEnd = fInverseFrameMatrix.Transform(point);
}

InterfacePtr<ITableFrame> CellTracker::QueryTableFrame()
{
    const InterfacePtr<IUIDData> holder{this};
    if (!holder)
        return nullptr;
    // An invalid reference means that no frame is chosen yet. The press decides, not the present
    // pointer. A miss leaves the holder as it was, so the next call tests the same place again.
    if (!holder->Get().IsValid()) {
        const InterfacePtr<IPageItemHitTest> test{fControlView};
        const InterfacePtr<ITableFrame> pressed{test ? test->QueryItemAt(fStartPoint, kTableFrameHitTestBoss,
                                                                         kAnyInterfaceIID,
                                                                         IPageItemHitTest::kUsualTolerance)
                                                     : nullptr};
        if (!pressed)
            return nullptr;
        holder->Set(GetUIDRef(pressed));
    }
    return Instantiate<ITableFrame>(holder->Get());
}

void DefineLayoutTextTrackers()
{
    DefineBoss(kLayoutTextTrackerBoss).Like(kTrackerBoss).With<LayoutTextTracker>().With<TrackerTextFocus>();
    // Without this holder QueryTableFrame finds no frame, and Frame answers gNull.
    DefineBoss(kCellTrackerBoss).Like(kTrackerBoss).With<CellTracker>().With<Holder<IUIDData>>();
    The<Tracking>().Register(kLayoutViewBoss, kTypeToolBoss, kLayoutTextTrackerBoss);
}

} // namespace sample
