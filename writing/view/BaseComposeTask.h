#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IdleTasks.h"

/// The interface of the first widget below the boss, depth first and in the order of each panel, that has
/// it; null when none has. The boss itself is not asked.
GIZMOTRAY_EXPORT InterfacePtr<ILXUnknown> FindInterfaceInWidgetTree(const ILXUnknown* boss, LXIID iid);

/// Lets a story text view catch up in idle time: each run draws again the first story text widget below the
/// task's boss, if it is enabled and has a text area. The host installs and runs it.
class GIZMOTRAY_EXPORT BaseComposeTask : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    /// Stays installed, and asks for no other run.
    uint32 RunTask(uint32 flags, IdleTimer* timer) override;
    const char* TaskName() override { return "ComposeTask"; }
};
