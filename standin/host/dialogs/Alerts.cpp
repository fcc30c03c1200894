/*
 * Records the alerts raised through CAlert and finds the button to answer with. The calls meet in
 * Raise, which takes the answer from the installed implementation or, without one, from the
 * handlers and then the default button. The record, the handlers and the implementation are shared
 * in Alerts, whose queues lock themselves so that other threads can add to them.
 */
#include "standin/host/dialogs/Alerts.h"

#include "standin/host/Bosses.h"
#include "standin/host/Session.h"

#include <ranges>
#include <set>

using namespace standin;

namespace {

// A count and not a flag, because one alert can be raised while another is being answered on the
// same thread.
thread_local int32 tAlertDepth = 0;

class AlertUtils : public CLXUnknown<IAlertUtils> {
public:
    using CLXUnknown::CLXUnknown;

    // Only unwanted keys are stored, so a key that was never set shows its warning.
    bool16 GetShowWarning(int32 key) const override { return !fUnwanted.contains(key); }

    void SetShowWarning(int32 key, bool16 show) override
    {
        if (show)
            fUnwanted.erase(key);
        else
            fUnwanted.insert(key);
    }

private:
    std::set<int32> fUnwanted;
};

int16 Raise(const Alert& alert, const std::function<int16(AlertImplementation&)>& carryOut)
{
    // The destructor lowers the depth on each way out of Raise, an exception included.
    struct Showing {
        Showing() { ++tAlertDepth; }
        ~Showing() { --tAlertDepth; }
    } const showing;

    Alerts& alerts = The<Alerts>();
    // Recorded before anyone is asked, so a handler or implementation that looks finds the alert
    // already there.
    alerts.raised.Add(alert);
    return alerts.implementation ? carryOut(*alerts.implementation)
                                 : alerts.AskHandlers(alert).value_or(alert.defaultButton);
}

} // namespace

void AlertQueue::Add(Alert alert)
{
    const std::lock_guard lock{fMutex};
    fAlerts.push_back(std::move(alert));
}

std::vector<Alert> AlertQueue::Take()
{
    const std::lock_guard lock{fMutex};
    // The queue is emptied under the same lock that reads it, so no alert is lost or taken twice.
    return std::exchange(fAlerts, {});
}

std::vector<LXString> AlertQueue::TakeMessages()
{
    std::vector<LXString> messages;
    // Take empties the queue, so the buttons and icons of these alerts are gone afterwards.
    std::ranges::transform(Take(), std::back_inserter(messages), &Alert::message);
    return messages;
}

std::optional<int16> Alerts::AskHandlers(const Alert& alert) const
{
    // Asked from last to first, so a handler added to the end can overrule earlier ones, or pass
    // the alert on by giving no answer.
    for (const Handler& handler : std::views::reverse(handlers)) {
        if (const auto answer = handler(alert))
            return answer;
    }
    return std::nullopt;
}

void standin::InstallAlerts()
{
    // Made now, on the main thread, so that other threads only ever find it.
    The<Alerts>();
    DefineBoss(kUtilsBoss).With<AlertUtils>();
}

int16 CAlert::ModalAlert(const LXString& message, const LXString& first, const LXString& second,
                         const LXString& third, int16 defaultButton, int16 icon, bool16 showWhenOff)
{
    return Raise({message, {first, second, third}, defaultButton, icon}, [&](AlertImplementation& alerts) {
        return alerts.ModalAlertImplementation(message, first, second, third, defaultButton, icon, showWhenOff,
                                               kInvalidUIDRef, /*context=*/0);
    });
}

void CAlert::WarningAlert(const LXString& message)
{
    ModalAlert(message, "OK", kNullString, kNullString, kFirstButton, kWarningIcon);
}

void CAlert::ErrorAlert(const LXString& message)
{
    ModalAlert(message, "OK", kNullString, kNullString, kFirstButton, kErrorIcon);
}

int16 CAlert::WarningAlertWithDontShowAgain(const LXString& message, int32 key, uint8 hasCancel, int32 icon,
                                            const LXString& title, const LXString& okLabel,
                                            const LXString& cancelLabel, int16 answerIfNotShown)
{
    // answerIfNotShown goes in as the default button, so it is the result when there is no
    // implementation and no handler answers.
    return Raise({message, {okLabel, cancelLabel}, answerIfNotShown, icon}, [&](AlertImplementation& alerts) {
        return alerts.WarningAlertWithDontShowAgain(message, key, hasCancel, icon, title, okLabel, cancelLabel,
                                                    answerIfNotShown);
    });
}

int16 CAlert::AlertWithApplyToAll(int16* applyToAll, const LXString& message, const LXString& first,
                                  const LXString& second, const LXString& third, const LXString& title,
                                  int32 icon)
{
    // Only the implementation receives applyToAll; when a handler or the default answers, it keeps
    // the caller's value.
    return Raise({message, {first, second, third}, kFirstButton, icon}, [&](AlertImplementation& alerts) {
        return alerts.AlertWithApplyToAll(applyToAll, message, first, second, third, title, icon);
    });
}

bool16 CAlert::GetShowAlerts()
{
    return The<Alerts>().areSwitchedOn;
}

bool16 CAlert::GetIsAlertShown()
{
    // True while Raise runs on this thread, or while the thread's own tl_AlertShown value is not
    // zero.
    return tAlertDepth > 0 || VDThreading::PublicThreadLocalStorageGet(tl_AlertShown);
}

void CAlert::SetLastEventCausedAlert(bool16 caused)
{
    The<Alerts>().lastEventCausedAlert = caused;
}

bool16 CAlertImpl::CallAlertHandlers(const LXString& message, const LXString& first, const LXString& second,
                                     const LXString& third, int16 defaultButton, int16& answer)
{
    const auto given = The<Alerts>().AskHandlers({message, {first, second, third}, defaultButton});
    // Without an answer from a handler, the caller's value stays and the result is false. This
    // asks the handlers directly, not through Raise, so nothing is recorded.
    answer = given.value_or(answer);
    return given.has_value();
}

void CAlertImpl::HandleBackgroundTaskAlert(const LXString& message, int32 icon)
{
    // These alerts go to a queue of their own, and neither the implementation nor the handlers are
    // asked.
    The<Alerts>().fromOtherThreads.Add({.message = message, .icon = icon});
}
