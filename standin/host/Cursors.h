#pragma once

#include "platform/host/Cursors.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"

namespace standin {

inline constexpr CursorID kArrowCursorID = 1;
inline constexpr CursorID kWaitCursorID = 2;
inline constexpr CursorID kBusyCursorID = 3;
/// The bit by which the ID of a cursor's snapped variant differs from its own.
inline constexpr CursorID kSnappedCursorBit = 0x100000;

/// What stands behind the application's ICursorMgr and ICursorFocus.
struct Cursors : HostState {
    CursorSpec Current() const { return modal.empty() ? ordinary : modal.back()->GetCursor(); }
    void CheckAtRest() override;

    /// What shows while there is no modal cursor.
    CursorSpec ordinary{kDefaultCursorID};
    /// Oldest first.
    std::vector<const BaseAcquireModalCursor*> modal;
    WeakPtr<ICursorProvider> provider;
    bool isTyping = false;
    int32 grabDepth = 0;
};

void InstallCursors();

} // namespace standin
