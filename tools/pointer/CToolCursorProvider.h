#pragma once

#include "tools/pointer/CCursorProvider.h"

/// The base of the layout tools' cursor providers. It knows the cursors that keys bring up whatever the tool
/// is: the hand and the zoom with Space, and those of the selection tools with Command.
///
/// A subclass calls GetCursor first, and chooses its own cursor when that answers kNoCursorID.
class GIZMOTRAY_EXPORT CToolCursorProvider : public CCursorProvider {
public:
    using CCursorProvider::CCursorProvider;

    CursorSpec GetCursor(IControlView* view, POINT globalPoint,
                         ICursorMgr::eCursorModifierState modifiers) override;
    bool16 ModifiersAffectCursor(HRGN) override { return true; }
    /// False while Space is down.
    bool16 HasLockedState() override;

    // The cursors of the two selection tools. Both look at the front view, whichever they are given.
    static CursorSpec GetSelectionCursor(IControlView* view, POINT globalPoint,
                                         ICursorMgr::eCursorModifierState modifiers);
    static CursorSpec GetDirectSelectionCursor(IControlView* view, POINT globalPoint,
                                               ICursorMgr::eCursorModifierState modifiers);

protected:
    /// For a subclass to call: on which axes a press here would snap to the targets, as ISnapTo says it.
    virtual int32 SnapCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers, IControlView* view,
                             int32 snapTargets);
};
