#pragma once

#include "platform/host/layout/Tables.h"
#include "writing/layout/CTableTracker.h"
#include "writing/layout/CTextSelectTracker.h"

namespace sample {

/// Selects the text of a layout's text frames; registered for the type tool in the layout view.
inline constexpr ClassID kLayoutTextTrackerBoss = ClassID::Named("LayoutTextTrackerBoss");
/// Spans cells of a table, and follows the table into its other frames.
inline constexpr ClassID kCellTrackerBoss = ClassID::Named("CellTrackerBoss");

/// The hit of a character is one more than its index, since 0 is no hit.
class LayoutTextTracker : public CTextSelectTracker {
public:
    using CTextSelectTracker::CTextSelectTracker;

protected:
    int32 HitTestText(const LXPoint& point, ILXUnknown* textObject, int32 position, bool16* refuse,
                      bool16 atPress) override;
};

/// Spans the cells from the press to the pointer, in the inner coordinates of the frame that the drag is in.
/// The drag begins in the table frame pressed, and a step outside it moves into another frame of that table
/// when the pointer is over one.
class CellTracker : public CTableTracker {
public:
    using CTableTracker::CTableTracker;

    /// The frame that the drag is in, and where the span runs in it.
    UIDRef Frame() const;
    LXPoint SpanStart() const { return fSpanStart; }
    LXPoint SpanEnd() const { return fSpanEnd; }

protected:
    void StartTableTracking(const LXPoint& point) override;
    void ContinueTableTracking(const LXPoint& point, bool16 moved) override;
    void EndTableTracking(const LXPoint& point) override;
    /// At first, the table frame under the press; it is then held by the boss's IUIDData.
    InterfacePtr<ITableFrame> QueryTableFrame() override;

private:
    LXPoint fSpanStart;
    LXPoint fSpanEnd;
};

/// Defines the trackers' bosses and registers the text tracker for the type tool in the layout view.
void DefineLayoutTextTrackers();

} // namespace sample
