#pragma once

#include "platform/host/Unknown.h"

#include <functional>

/// Tells work that is done in idle time how long it may go on.
class IdleTimer {
public:
    explicit IdleTimer(std::function<uint32()> timeLeft) : fTimeLeft(std::move(timeLeft)) {}

    /// The milliseconds that are left; 0 when the work should stop.
    uint32 operator()() const { return fTimeLeft(); }

private:
    std::function<uint32()> fTimeLeft;
};

/// Work that the host does while the user does nothing.
class IIdleTask : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IIdleTask");

    /// The delay of a task that stays installed and does not run again.
    static constexpr uint32 kEndOfTime = 0xFFFFFFFF;

    /// Answers the milliseconds until it wants to run again.
    virtual uint32 RunTask(uint32 flags, IdleTimer* timer) = 0;
    /// A task that is installed already only gets the new delay.
    virtual void InstallTask(uint32 delay) = 0;
    virtual void UninstallTask() = 0;
    virtual const char* TaskName() = 0;
};

/// The base of idle tasks. The host does not hold a task: one whose boss ends is uninstalled.
class CIdleTask : public CLXUnknown<IIdleTask> {
public:
    using CLXUnknown::CLXUnknown;

    void InstallTask(uint32 delay) override;
    void UninstallTask() override;
    virtual ~CIdleTask() = default;
};
