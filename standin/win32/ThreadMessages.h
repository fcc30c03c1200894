#pragma once

#include "platform/win32/ThreadMessages.h"
#include "standin/host/Host.h"

#include <functional>
#include <map>

namespace standin {

/// Who answers each message that is posted to the thread. One without a receiver is dropped.
struct ThreadMessages : HostState {
    std::map<UINT, std::function<void(WPARAM, LPARAM)>> receivers;
    /// Waiting clicks in title bars and borders, of which the event loop knows nothing.
    std::vector<UINT> frameInput;
};

} // namespace standin
