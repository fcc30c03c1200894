/*
 * Builds the panels of the alert dialogs and the code behind them. The message comes in through
 * the panel's string data and is shown, translated, when the fields are initialized; the user's
 * choice goes out through the panel's integer data. The warning panels write that number in their
 * controller, while the panel with three buttons writes it in its observer and closes the dialog
 * itself. The classes are defined before the views that use them are filed.
 */
#include "sample/dialogs/AlertViews.h"

#include "dialogs/alerts/KSClientAlertImpl.h"
#include "dialogs/base/CDialogController.h"
#include "dialogs/base/CDialogObserver.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Views.h"
#include "sample/dialogs/Dialogs.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/toolkit/MessageBox.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kAlertIconBoss = ClassID::Named("AlertIconBoss");
constexpr ClassID kWarningPanelBoss = ClassID::Named("WarningPanelBoss");
constexpr ClassID kApplyToAllPanelBoss = ClassID::Named("ApplyToAllPanelBoss");

class AlertIconView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override
    {
        DrawAlertPicture(canvas, GetLocalFrame(), Picture());
    }

private:
    AlertPicture Picture() const
    {
        // The view's own resource ID picks the picture, so one class serves every alert. An ID
        // that is not listed gives kNone.
        switch (GetRsrcID()) {
        case kInformationPictureID: return AlertPicture::kInformation;
        case kWarningPictureID: return AlertPicture::kWarning;
        case kErrorPictureID: return AlertPicture::kError;
        default: return AlertPicture::kNone;
        }
    }
};

class AlertController : public CDialogController {
public:
    using CDialogController::CDialogController;

protected:
    void InitializeDialogFields(IActiveContext*) override
    {
        // This is a copy, so translating it leaves the stored message as it came.
        LXString message = Peek<IPanelStringData>(this)->Get();
        message.Translate();
        SetTextControlData(kAlertMessageID, message);
    }

    void SetResult(int32 result) { Peek<IIntegerData>(this)->Set(result); }
};

class WarningController : public AlertController {
public:
    using AlertController::AlertController;

    // The check box counts on Cancel too: ticked and then cancelled gives
    // kWarningCancelledForGood, not kWarningCancelled.
    void UserCancelled() override { SetResult(IsForGood() ? kWarningCancelledForGood : kWarningCancelled); }

protected:
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        SetResult(IsForGood() ? kWarningAcceptedForGood : kWarningAccepted);
    }

private:
    bool IsForGood()
    {
        // Only a fully selected box counts; a mixed state is taken as not selected.
        return GetTriStateControlData(kDontShowAgainCheckBoxID) == ITriStateControlData::kSelected;
    }
};

/// Each of the three buttons closes the alert, and leaves its number as the result.
class ApplyToAllObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        for (const WidgetID& button : kButtons)
            AttachToWidget(button, IBooleanControlData::kIID, Peek<IPanelControlData>(this));
    }

    // Mirrors AutoAttach, with the same buttons and the same interface ID. A button added to one
    // must be in the other, which the shared kButtons ensures.
    void AutoDetach() override
    {
        CDialogObserver::AutoDetach();
        for (const WidgetID& button : kButtons)
            DetachFromWidget(button, IBooleanControlData::kIID, Peek<IPanelControlData>(this));
    }

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override
    {
        // Other messages go on to the base class. A selection is handled here in full, and the
        // base class does not see it.
        if (change != kSelectedMsg)
            return CDialogObserver::Update(change, subject, protocol, changedBy);

        const int32 index = IndexIn(kButtons, Peek<IControlView>(subject)->GetWidgetID());
        // The number is stored before the dialog closes, so it is in place when the code that
        // waits for the dialog goes on. The second button has index 1 and leaves kFirstButton + 1.
        Peek<IIntegerData>(this)->Set(CAlert::kFirstButton + index);
        CloseDialog(/*cleanUpOnly=*/false);
    }

private:
    // The order is part of the result: a button's index here becomes its number, so swapping two
    // entries swaps what they report.
    static constexpr std::array kButtons{kOKButtonWidgetID, kSecondAlertButtonWidgetID,
                                         kThirdAlertButtonWidgetID};
};

/// The corner of a button, by its place from the right.
LXPoint ButtonCorner(int32 place)
{
    // Place 0 starts at 316, place 1 at 220 and place 2 at 124. Buttons are 88 wide, which leaves
    // gaps of 8 and ends the last one at 404, in line with the message.
    return LXPoint(316 - 96 * place, 88);
}

// Adds the icon, message and check box that the alerts share after the caller's own widgets, which
// are the buttons. The IDs of icon and check box are parameters because the two kinds of alert use
// different ones.
Widget AlertPanel(ClassID boss, WidgetID icon, WidgetID checkBox, const LXString& choice,
                  std::vector<Widget> widgets)
{
    widgets.insert(widgets.end(), {{kAlertIconBoss, icon, {16, 16, 48, 48}},
                                   {kStaticTextBoss, kAlertMessageID, {64, 20, 404, 44}},
                                   {kCheckBoxBoss, checkBox, {64, 52, 404, 72}, choice}});
    return {.boss = boss, .frame = {0, 0, 420, 128}, .children = std::move(widgets)};
}

Widget WarningPanel(std::vector<Widget> buttons)
{
    return AlertPanel(kWarningPanelBoss, kWarningIconWidgetID, kDontShowAgainCheckBoxID, "Don't show again",
                      std::move(buttons));
}

} // namespace

void DefineAlertViews()
{
    DefineBoss(kAlertIconBoss).Like(kWidgetBoss).With<AlertIconView>();
    // The string holder carries the message in and the integer holder carries the result out; the
    // controllers expect both on the panel's boss.
    DefineBoss(kWarningPanelBoss)
        .Like(kDialogPanelBoss)
        .With<WarningController>()
        .With<Holder<IPanelStringData>>()
        .With<Holder<IIntegerData>>();
    // Both holders are inherited from the warning panel. AlertController replaces
    // WarningController, so that no warning result is written over the number of the button.
    DefineBoss(kApplyToAllPanelBoss).Like(kWarningPanelBoss).With<AlertController>().With<ApplyToAllObserver>();

    Resources& resources = The<Resources>();
    resources.AddTranslation("#Information", "Information");
    resources.AddView(kHostUIPlugIn, kWarningViewID, WarningPanel({OKButton(ButtonCorner(0))}));
    // The places count from the right, so OK at place 1 stands to the left of Cancel at place 0.
    resources.AddView(kHostUIPlugIn, kWarningWithCancelViewID,
                      WarningPanel({OKButton(ButtonCorner(1)), CancelButton(ButtonCorner(0))}));
    // The second and third buttons are filed without a label; only OK has its text from the start.
    resources.AddView(kHostUIPlugIn, kApplyToAllViewID,
                      AlertPanel(kApplyToAllPanelBoss, kApplyToAllIconWidgetID, kApplyToAllCheckBoxWidgetID,
                                 "Apply to all",
                                 {OKButton(ButtonCorner(2)),
                                  DialogButton(kSecondAlertButtonWidgetID, ButtonCorner(1), kNullString),
                                  DialogButton(kThirdAlertButtonWidgetID, ButtonCorner(0), kNullString)}));
}

void UseClientAlerts()
{
    The<Alerts>().implementation = std::make_shared<KSClientAlertImpl>();
}

} // namespace sample
