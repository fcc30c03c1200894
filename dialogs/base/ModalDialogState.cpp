/*
 * Puts the application into its modal state for as long as an object lives, and takes it out again
 * in the destructor. AcquireModalDialogState covers the cursor and the dialog manager.
 * AcquireModalDialogAndCursorState wraps one, grabs the cursor focus around it and counts itself
 * in a static counter that IsExternalModalDialogRunning reads.
 */
#include "dialogs/base/ModalDialogState.h"

#include "platform/host/DragDrop.h"
#include "platform/host/FocusObject.h"
#include "platform/host/Session.h"
#include "platform/host/TextLines.h"
#include "platform/host/dialogs/Dialog.h"

namespace {

void TellDragController(bool16 modalDialogRuns)
{
    if (const auto controller = QuerySessionService<IDragDropController>())
        controller->SetModalDialogRunning(modalDialogRuns);
}

std::unique_ptr<BaseAcquireModalCursor> MakeCursor(int16 kind)
{
    switch (kind) {
    case kKeepCurrentCursor: return std::make_unique<AcquireModalCursor>(kCursorForAction);
    case kWaitModalCursor: return std::make_unique<AcquireWaitCursor>();
    case kDialogModalCursor: return std::make_unique<AcquireModalDialogCursor>(kCursorForDialog);
    case kDelayedBusyModalCursor: return std::make_unique<AcquireDelayedBusyCursor>();
    // A kind without a case, such as kNoModalCursor, leaves the cursor alone.
    default: return nullptr;
    }
}

bool IsStoryTextView(const ILXUnknown* object)
{
    return !HasInterface(object, IFocusObjectSource::kIID) && HasInterface(object, ITextLines::kIID);
}

} // namespace

AcquireModalDialogState::DragsHeldOff::DragsHeldOff()
{
    TellDragController(/*modalDialogRuns=*/true);
}

AcquireModalDialogState::DragsHeldOff::~DragsHeldOff()
{
    TellDragController(/*modalDialogRuns=*/false);
}

AcquireModalDialogState::AcquireModalDialogState() : AcquireModalDialogState(kNoModalCursor)
{
    // The object counts as constructed once the other constructor is done, so its destructor still
    // leaves the modal state if this throws.
    TakeCursor(kDialogModalCursor);
}

AcquireModalDialogState::AcquireModalDialogState(int16 cursorKind)
{
    TakeCursor(cursorKind);
    if (const auto manager = QueryApplicationService<IDialogManager>())
        manager->EnterModalState();
}

AcquireModalDialogState::~AcquireModalDialogState()
{
    // Runs before fCursor gives its cursor back, as members are destroyed after this body.
    if (const auto manager = QueryApplicationService<IDialogManager>())
        manager->LeaveModalState();
}

void AcquireModalDialogState::TakeCursor(int16 cursorKind)
{
    fCursor = MakeCursor(cursorKind);
}

uint16 AcquireModalDialogAndCursorState::fgExternalModalDialogState = 0;

AcquireModalDialogAndCursorState::AcquireModalDialogAndCursorState()
{
    GrabCursorFocus();
    fState = std::make_unique<AcquireModalDialogState>();
    ++fgExternalModalDialogState;
}

AcquireModalDialogAndCursorState::AcquireModalDialogAndCursorState(int16 cursorKind)
{
    GrabCursorFocus();
    fState = std::make_unique<AcquireModalDialogState>(cursorKind);
    ++fgExternalModalDialogState;
}

// A copy makes its own grab and its own count, because its destructor will undo one of each. It
// takes no cursor.
AcquireModalDialogAndCursorState::AcquireModalDialogAndCursorState(const AcquireModalDialogAndCursorState&)
    : AcquireModalDialogAndCursorState(kNoModalCursor)
{
}

AcquireModalDialogAndCursorState::~AcquireModalDialogAndCursorState()
{
    // Reset by hand, or the inner state would outlive the grab it was built under.
    fState.reset();
    if (const auto focus = QueryApplicationService<ICursorFocus>())
        focus->EndGrab();
    // The counter is unsigned: below 0 it would wrap to 65535 and report a running dialog.
    if (fgExternalModalDialogState > 0)
        --fgExternalModalDialogState;
}

bool16 AcquireModalDialogAndCursorState::IsExternalModalDialogRunning()
{
    return fgExternalModalDialogState > 0;
}

void AcquireModalDialogAndCursorState::GrabCursorFocus()
{
    const auto focus = QueryApplicationService<ICursorFocus>();
    if (!focus)
        return;

    // Typing in a story hides the cursor, which the dialog needs.
    if (const auto cursors = QueryApplicationService<ICursorMgr>();
        cursors && IsStoryTextView(focus->GetHolder()))
        cursors->EndTyping();
    focus->BeginGrab(/*forAlert=*/false);
}
