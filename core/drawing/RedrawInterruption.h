#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Interruption.h"

#include <memory>

/// Stops a long redraw when a key press or a click is waiting, if its interrupt context agrees.
/// The input stays in the queue.
class GIZMOTRAY_EXPORT WRedrawInterrupter : public DrawInterrupter {
public:
    bool16 CheckForInterrupt(IControlView* view) override;
};

/// A progress bar that shows nothing, and counts as cancelled whenever a redraw would be interrupted.
class GIZMOTRAY_EXPORT CInterruptOnlyProgressImpl : public CProgressBar {
public:
    CInterruptOnlyProgressImpl() = default;
    /// A copy makes an interrupter of its own.
    CInterruptOnlyProgressImpl(const CInterruptOnlyProgressImpl& other) : CProgressBar(other) {}

    bool16 WasCancelled(uint8 setGlobalError) override;
    void Abort() override {}
    bool16 WasRegisterSuccessful() override { return true; }
    void SetPosition(int32) override {}
    void DisableChildProgressBars(bool16) override {}

private:
    std::unique_ptr<WRedrawInterrupter> fInterrupter;
};
