#pragma once

#include "core/support/Uncopied.h"
#include "platform/host/text/TextSelectTarget.h"
#include "tools/tracking/CTracker.h"

/// The view's text selection target: the one of its selection, or else the fallback one. Null without.
GIZMOTRAY_EXPORT InterfacePtr<ITextSelectTarget> QueryTextSelectTarget(IControlView* view);
/// Clears every selection of the view but that of the target's class.
GIZMOTRAY_EXPORT void ActivateTextSelectTarget(IControlView* view);
/// The text cursor, for the cursor utilities to complete.
GIZMOTRAY_EXPORT void InitTextCursorSpec(CursorSpec& cursor);

/// Selects text by dragging over it, in a story view or in the text of a layout. The press chooses the unit
/// by its clicks, character to story, and the view's text selection target does the selecting: the tracker
/// hands it the text hit under the pointer at each step. A subclass finds those hits.
///
/// A drag begins only on a hit, for a press or a multiple click, in a view with a text selection target. The
/// target's record of the drag is the tracker's until the drag ends or is aborted, when it goes back.
class GIZMOTRAY_EXPORT CTextSelectTracker : public CTracker {
public:
    using CTracker::CTracker;

    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    void AbortTracking(IEvent* event) override;

protected:
    bool16 DoBeginTracking(IEvent* event) override;
    bool16 DoEndTracking(IEvent* event) override;

public:
    ~CTextSelectTracker() override;

    /// Scrolls only while the button is down, and lets the target prepare for it first.
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

protected:
    /// The text hit at a point of the pasteboard, 0 for none. At the press, it is given the text object and
    /// the position of the boss's text focus, and atPress; it may then set refuse to refuse the drag. At each
    /// step it is given the text object of the drag's record.
    virtual int32 HitTestText(const LXPoint& point, ILXUnknown* textObject, int32 position = -1,
                              bool16* refuse = nullptr, bool16 atPress = false) = 0;

private:
    /// For the multiple clicks that the press stands for: 1 to 5, or 0 for an event that is no press.
    static int32 CountClicks(IEvent* event);
    void HandBackRecord();

    Uncopied<std::unique_ptr<ITextTrackingRecord>> fTextTrackingRecord;
};
