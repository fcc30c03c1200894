#pragma once

#include "dialogs/base/AbstractDialogObserver.h"

class IControlView;
class IDialog;

/// Makes a dialog's OK, Cancel and Preview buttons and its window's close box work. Put it on the boss of the
/// dialog's panel, beside the controller.
///
/// OK validates, applies in one undo step named after the dialog, and closes. Cancel takes a preview back and
/// closes; while its integer value is 2 or more it stands for Reset. A subclass that observes further widgets
/// calls these Update, AutoAttach and AutoDetach from its own. The dialog may be closed when Update returns.
class GIZMOTRAY_EXPORT CDialogObserver : public AbstractDialogObserver {
public:
    using AbstractDialogObserver::AbstractDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    /// With cleanUpOnly, the window is closing by other means: no close command is scheduled, and the host's
    /// reference to a dialog that was still open is given up here.
    virtual void CloseDialog(bool16 cleanUpOnly);
    /// Keeps, or takes back, the commands of a dialog that previews or buffers them. It leaves the global
    /// error as it found it.
    virtual void FireOffEndDialogCmd(bool16 keepChanges);

    /// With false, Cancel only clears the ICancelWithoutCloseFlag around the panel, if there is one.
    void SetCloseOnCancel(bool16 close) { fCloseOnCancel = close; }
    void SetDialogValidationStatusFailed(bool16 failed);

private:
    void StartInPreviewSwitchState();
    void HandleOK(IDialog* dialog);
    void ApplyAndKeep(IDialog* dialog);
    bool HandCancelOutward();
    void HandleCancel(IDialog* dialog, const IControlView* button);
    template <class Switch>
    void HandlePreviewSwitch(const ClassID& change, const ILXUnknown* owner);

    bool16 fDialogAttached = false;
    bool16 fCloseOnCancel = true;
};
