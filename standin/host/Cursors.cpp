/*
 * Answers the application's cursor interfaces from the shared Cursors state. Each modal cursor
 * object adds itself to a list there when constructed and leaves it when destroyed; the newest one
 * left decides the current cursor, and without one the ordinary cursor shows. CheckAtRest reports
 * modal cursors and focus grabs that have not ended.
 */
#include "standin/host/Cursors.h"

#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"

using namespace standin;

namespace {

class CursorManager : public CLXUnknown<ICursorMgr> {
public:
    using CLXUnknown::CLXUnknown;

    CursorSpec GetCurrentCursor() const override { return The<Cursors>().Current(); }

    CursorSpec GetSnapCursor(const CursorSpec& cursor, int32 snapResult) const override
    {
        CursorSpec variant = cursor;
        // The bit is set or cleared, not toggled, so repeated calls agree: ID 5 becomes 0x100005
        // for a nonzero snap result, and 5 again for zero. Negative IDs pass unchanged.
        if (cursor.id >= 0)
            variant.id = snapResult ? cursor.id | kSnappedCursorBit : cursor.id & ~kSnappedCursorBit;
        return variant;
    }

    void SetCursorProvider(ICursorProvider* provider) override { The<Cursors>().provider = provider; }
    void NoteTyping() override { The<Cursors>().isTyping = true; }
    void EndTyping() override { The<Cursors>().isTyping = false; }
};

class CursorFocus : public CLXUnknown<ICursorFocus> {
public:
    using CLXUnknown::CLXUnknown;

    // Grabs nest, so the holder of key focus is named again only after as many EndGrab calls as
    // BeginGrab calls.
    ILXUnknown* GetHolder() const override { return The<Cursors>().grabDepth ? nullptr : KeyFocusHolder(); }
    void BeginGrab(bool16) override { ++The<Cursors>().grabDepth; }
    void EndGrab() override { --The<Cursors>().grabDepth; }
};

} // namespace

void Cursors::CheckAtRest()
{
    if (!modal.empty())
        NoteLeftover(std::to_string(modal.size()) + " x modal cursor");
    if (grabDepth != 0)
        NoteLeftover("a grab of cursor focus");
}

void standin::InstallCursors()
{
    DefineBoss(kApplicationBoss).With<CursorManager>().With<CursorFocus>();
}

BaseAcquireModalCursor::BaseAcquireModalCursor(const CursorSpec& cursor) : fCursor(cursor)
{
    The<Cursors>().modal.push_back(this);
}

BaseAcquireModalCursor::~BaseAcquireModalCursor()
{
    // Removed by address and not as the last entry, so modal cursors may end in any order.
    std::erase(The<Cursors>().modal, this);
}

// Current is evaluated before this object joins the list, so it keeps the cursor that was showing
// until then.
AcquireModalCursor::AcquireModalCursor(ModalCursorUse use) : AcquireModalCursor(The<Cursors>().Current(), use)
{
}

AcquireModalCursor::AcquireModalCursor(const CursorSpec& cursor, ModalCursorUse)
    : BaseAcquireModalCursor(cursor)
{
}

AcquireModalDialogCursor::AcquireModalDialogCursor(ModalCursorUse) : BaseAcquireModalCursor({kArrowCursorID}) {}

AcquireWaitCursor::AcquireWaitCursor() : BaseAcquireModalCursor({kWaitCursorID}) {}

// Takes effect on construction, like the other modal cursors.
AcquireDelayedBusyCursor::AcquireDelayedBusyCursor() : BaseAcquireModalCursor({kBusyCursorID}) {}
