/*
 * Runs idle tasks when their time has come, by the host's clock. The first install or uninstall
 * creates the shared list, which hooks itself into the event loop's idle work. Each idle time then
 * runs the tasks that are due and installs them again with the delay they return.
 */
#include "platform/host/IdleTasks.h"

#include "standin/host/Bosses.h"
#include "standin/host/Clock.h"
#include "standin/host/EventLoop.h"

using namespace standin;

namespace {

class IdleTasks : public HostState {
public:
    IdleTasks()
    {
        The<EventLoop>().WhenIdle([this] { RunThoseDue(); });
    }

    void Install(IIdleTask* task, uint32 delay)
    {
        // Removing the old entry first means that a task waits at most once, with its latest
        // delay.
        Uninstall(task);
        // The sum is 64 bits wide, so a late clock time plus a long delay doesn't wrap round to an
        // early one.
        if (delay != IIdleTask::kEndOfTime)
            fWaiting.push_back({task, int64{The<Clock>().Now()} + delay});
    }

    void Uninstall(const IIdleTask* task)
    {
        std::erase_if(fWaiting, [=](const Entry& entry) { return entry.task.Get() == task; });
    }

private:
    struct Entry {
        WeakPtr<IIdleTask> task;
        int64 due;
    };

    bool IsDue(const IIdleTask* task) const
    {
        return std::ranges::any_of(fWaiting, [=](const Entry& entry) {
            return entry.task.Get() == task && entry.due <= The<Clock>().Now();
        });
    }

    void RunThoseDue()
    {
        // The clock stands still while a task runs, so its time is never up.
        IdleTimer timer{[] { return IIdleTask::kEndOfTime; }};
        // Runs over a copy, as a task may install or uninstall while it runs. A task that returns
        // 0 therefore waits for the next idle time.
        for (const Entry& entry : std::vector{fWaiting}) {
            const auto task = Hold(entry.task.Get());
            // Checked against the live list, because an earlier task in this pass may have removed
            // or postponed this one.
            if (!task || !IsDue(task))
                continue;
            const uint32 delay = task->RunTask(/*flags=*/0, &timer);
            // Unless the task has uninstalled itself, or chosen a later time.
            if (IsDue(task))
                Install(task, delay);
        }
    }

    std::vector<Entry> fWaiting;
};

} // namespace

void CIdleTask::InstallTask(uint32 delay)
{
    The<IdleTasks>().Install(this, delay);
}

void CIdleTask::UninstallTask()
{
    The<IdleTasks>().Uninstall(this);
}
