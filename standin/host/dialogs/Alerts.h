#pragma once

#include "platform/host/dialogs/Alerts.h"
#include "standin/host/Host.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace standin {

struct Alert {
    LXString message;
    std::array<LXString, 3> labels{};
    int16 defaultButton = CAlert::kFirstButton;
    int32 icon = 0;
};

/// Alerts that wait to be looked at. Any thread may add one.
class AlertQueue {
public:
    void Add(Alert alert);
    /// Those added since the last call, oldest first.
    std::vector<Alert> Take();
    std::vector<LXString> TakeMessages();

private:
    std::mutex fMutex;
    std::vector<Alert> fAlerts;
};

/// What stands behind CAlert. Without an implementation nothing shows: the handlers answer an alert, or else
/// its default button does.
struct Alerts : HostState {
    /// Answers a button, or nothing to leave the alert to the next handler.
    using Handler = std::function<std::optional<int16>(const Alert&)>;

    std::optional<int16> AskHandlers(const Alert& alert) const;

    /// Every alert that went through CAlert, whether it showed or not.
    AlertQueue raised;
    AlertQueue fromOtherThreads;
    /// The latest is asked first.
    std::vector<Handler> handlers;
    std::shared_ptr<AlertImplementation> implementation;
    std::atomic<bool> areSwitchedOn = true;
    std::atomic<bool> lastEventCausedAlert = false;
};

void InstallAlerts();

} // namespace standin
