#pragma once

#include "core/plugin/Export.h"
#include "core/support/Uncopied.h"
#include "platform/host/Cursors.h"

#include <memory>

/// The cursor that shows while something is modal. Any other value takes no cursor.
enum ModalCursorKind : int16 {
    kNoModalCursor = -1,
    kKeepCurrentCursor = 0,
    kWaitModalCursor = 1,
    kDialogModalCursor = 2,
    kDelayedBusyModalCursor = 3,
};

/// For as long as it lives the host counts a modal dialog as running: drags are held off and a cursor is held.
/// These scopes nest. A copy is a further scope, without a cursor; assignment changes nothing.
class GIZMOTRAY_EXPORT AcquireModalDialogState {
public:
    /// With the cursor of a dialog.
    AcquireModalDialogState();
    explicit AcquireModalDialogState(int16 cursorKind);
    AcquireModalDialogState(const AcquireModalDialogState&) : AcquireModalDialogState(kNoModalCursor) {}
    AcquireModalDialogState& operator=(const AcquireModalDialogState&) = default;
    ~AcquireModalDialogState();

protected:
    void TakeCursor(int16 cursorKind);

private:
    struct DragsHeldOff {
        DragsHeldOff();
        ~DragsHeldOff();
    };

    DragsHeldOff fDragsHeldOff;
    Uncopied<std::unique_ptr<BaseAcquireModalCursor>> fCursor;
};

/// The same scope in two steps: the modal state begins at once, and the cursor is taken afterwards.
class GIZMOTRAY_EXPORT AcquireModalDialogState2 : private AcquireModalDialogState {
public:
    AcquireModalDialogState2() : AcquireModalDialogState(kNoModalCursor) {}

    void AcquireModalDialogCursor(int16 cursorKind) { TakeCursor(cursorKind); }
};

/// The scope for a dialog that the operating system runs. It also takes cursor focus from its holder.
class GIZMOTRAY_EXPORT AcquireModalDialogAndCursorState {
public:
    AcquireModalDialogAndCursorState();
    explicit AcquireModalDialogAndCursorState(int16 cursorKind);
    AcquireModalDialogAndCursorState(const AcquireModalDialogAndCursorState&);
    AcquireModalDialogAndCursorState& operator=(const AcquireModalDialogAndCursorState&) = default;
    virtual ~AcquireModalDialogAndCursorState();

    static bool16 IsExternalModalDialogRunning();

private:
    static void GrabCursorFocus();

    static uint16 fgExternalModalDialogState;
    Uncopied<std::unique_ptr<AcquireModalDialogState>> fState;
};
