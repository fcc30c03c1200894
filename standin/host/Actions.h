#pragma once

#include "platform/host/Actions.h"

#include <functional>

namespace standin {

struct Action {
    LXString name{};
    std::function<void()> perform{};
    bool enabled = true;
};

void InstallActions();

/// Makes the action known to the action manager, in place of any of that ID.
void DefineAction(ActionID id, Action action);

} // namespace standin
