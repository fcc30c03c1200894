#pragma once

#include "core/plugin/Export.h"
#include "platform/host/TextLines.h"
#include "platform/host/text/TextSelection.h"
#include "tools/tracking/CTracker.h"

class ITextModel;

/// The tracker of a click in a story text view: it places the caret, or selects the word, line, paragraph or
/// story that the click count chooses, anchors the selection at the press and extends it by that unit while the
/// mouse moves. It follows runs of deleted text, knows a click in a story's collapse area, and at the end keeps
/// the selection out of table text. Every selection goes to the view's SVTextNavigationSuite.
///
/// Its boss, of class kTextTrackerBoss, also needs a CTrackerEventHandler. A subclass says where a caret that
/// leans back goes.
class GIZMOTRAY_EXPORT CTextTracker : public CTracker {
public:
    explicit CTextTracker(ILXUnknown* boss) : CTracker(boss) {}
    CTextTracker(const CTextTracker&) = default;
    CTextTracker& operator=(const CTextTracker&) = default;

    /// Hands the click to the Track... operation of its count. With the session's IMultiClickPreference off,
    /// three clicks select a paragraph, four the story and five act as one.
    bool16 BeginTracking(IEvent* event) override;
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Moves a caret out of deleted text and the selection out of table text, and sets it.
    bool16 EndTracking(IEvent* event) override;
    /// Sets no selection.
    void AbortTracking(IEvent* event) override;
    ~CTextTracker() override = default;

protected:
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

    // Each answers true.
    virtual bool16 TrackSingleClick(IEvent* event);
    virtual bool16 TrackDoubleClick(IEvent* event);
    virtual bool16 TrackTripleClick(IEvent* event);
    virtual bool16 TrackQuadrupleClick(IEvent* event);
    virtual bool16 TrackQuintupleClick(IEvent* event);

    /// Whether a caret that leans back to the character before it at the index of the line is rather to stand
    /// before that character.
    virtual bool16 IsLeanBackPosition(ITextLines* lines, int32 line, int32 index) = 0;
    virtual void SetSelection_(int32 start, int32 end, SVTextNavigationSuite::LooseEnd looseEnd);
    /// Whether the point lies on the collapse line of the story at that index; only line 0 has one.
    virtual bool16 PointInLineCollapseArea(int32 collapseIndex, int32 line, const LXPoint& point);

private:
    /// Whether the point is on a story's collapse area, which is then the click's; a single click counts as on
    /// the collapse line only when it is.
    bool HitsCollapseArea(const LXPoint& point, bool onCollapseLineOnly);
    /// Makes the story at the point current, with a caret at its start, when it is another one.
    void StartInStoryAt(ITextLines* lines, const LXPoint& point);
    /// Moves the end of the selection at the index there, for a Shift-click.
    void ExtendSelectionTo(SVTextNavigationSuite* navigation, int32 index);
    void PlaceCaretAt(ITextLines* lines, int32 line, int32 index);
    bool16 TrackUnitClick(IEvent* event, int32 clickCount, SVTextNavigationSuite::Units unit);
    /// Selects the unit of text under the point.
    bool16 SetupLargerSelection(const LXPoint& point, SVTextNavigationSuite::Units unit);
    /// Follows the moving end over runs of deleted text; with clear, forgets the run that it recorded.
    void ExtendToDeletedType(int32 line, LXReal x, int32 index, int16 clear);
    /// The moving end of a unit selection: the far end of the unit at the index, away from the unit that was
    /// clicked, which becomes the anchor.
    int32 UnitEndAt(SVTextNavigationSuite* navigation, int32 index);
    /// Moves the end of the selection to the index, or back to the anchor, following deleted text on the way.
    void MoveEndTo(int32 line, LXReal x, int32 index, int16 lean);
    /// Finds the run under the moving end, and follows the deleted text over it since the last step.
    void TrackRunUnderEnd(ITextLines* lines, ILineRuns* runs, int32 line, LXReal x, int32 index);
    /// Records, keeps or forgets the run of deleted text for a drag step from the index last to the index
    /// reached, over the run under the moving end, which is at index.
    void FollowDeletedRun(ILineRuns* runs, int32 line, const RunDescription& under, int32 last, int32 reached,
                          int32 index);
    void MultiClickExtendToDeletedType(int32 index);
    void FixSelectionToAvoidTables(int32& start, int32& end, ITextModel* model);
    void SetDeletedHilite(int32 line, int32 run, UID change);

    /// The text index under the point, with fLean, as a single click finds it; -1 on no line.
    int32 IndexAtPoint(ITextLines* lines, const LXPoint& point, int32* line = nullptr);
    void MoveCaretOutOfDeletedText(IEvent* event, ITextLines* lines, ITextModel* model);

    int32 fSelStart = 0;
    int32 fSelEnd = 0;
    /// The fixed end of the selection while dragging.
    int32 fAnchor = -1;
    /// The unit range that a multiple click chose.
    int32 fUnitStart = -1;
    int32 fUnitEnd = -1;
    int32 fClickRangeFirst = 0;
    int32 fClickRangeSecond = 0;
    /// The text index that the previous step over runs reached.
    int32 fLastDragIndex = -1;
    int32 fLastExtendIndex = -1;
    /// The run of deleted text now under the moving end, if any.
    int32 fDeletedLine = -1;
    int32 fDeletedRun = -1;
    UID fDeletedChange;
    /// The collapse area whose collapse line was hit, and the one under the press.
    int32 fCollapseIndex = -1;
    int16 fCollapseHit = -1;
    /// 1 to 5; 0 before a begin.
    int32 fClickCount = 0;
    /// RangeData::kLeanBack when the caret leans to the character before it.
    int16 fLean = RangeData::kLeanForward;
};
