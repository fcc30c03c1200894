/*
 * Keeps a table of actions by ID for the running host and lets the action manager name, enable and
 * perform them. DefineAction fills the table.
 */
#include "standin/host/Actions.h"

#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"

#include <map>

namespace standin {

namespace {

struct Actions : HostState {
    // The map is already empty when the actions are destroyed, so a destructor that comes back to
    // it finds no half-cleared entries.
    void LetGo() override { std::exchange(byID, {}).clear(); }

    Action Find(ActionID id) const
    {
        const auto found = byID.find(id);
        // An unknown ID acts as a disabled action with no name and nothing to perform.
        return found == byID.end() ? Action{.enabled = false} : found->second;
    }

    std::map<ActionID, Action> byID;
};

class ActionManager : public CLXUnknown<IActionManager> {
public:
    using CLXUnknown::CLXUnknown;

    LXString GetActionName(ActionID action) const override { return The<Actions>().Find(action).name; }

    void UpdateActionStates(IActiveContext*, IActionStateList* states, POINT, ILXUnknown*) override
    {
        for (int32 i = 0; i < states->Length(); ++i)
            states->SetState(i, The<Actions>().Find(states->GetAction(i)).enabled ? kActionEnabled : 0);
    }

    void PerformAction(IActiveContext*, ActionID id, POINT, ILXUnknown*) override
    {
        // Works on a copy, so the action may redefine its own ID while it runs.
        if (const Action action = The<Actions>().Find(id); action.perform)
            action.perform();
    }
};

} // namespace

void InstallActions()
{
    DefineBoss(kActionManagerBoss).With<ActionManager>();
}

void DefineAction(ActionID id, Action action)
{
    The<Actions>().byID[id] = std::move(action);
}

} // namespace standin
