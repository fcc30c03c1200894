/*
 * Shows the host's plain alerts as message boxes of the toolkit. The translated labels are matched
 * to toolkit buttons, a box is built over the front dialog or the application's window and run
 * modally, and its response is turned back into the number of a label. The button list serves at
 * both ends: MakeBox builds from it, and AnswerOf needs its length to place Cancel. While there is
 * no UI_NodeManager, a startup alert takes the place of all this.
 */
#include "dialogs/alerts/KSClientAlertImpl.h"

#include "dialogs/alerts/KestrinMessageBoxWithTheme.h"
#include "dialogs/base/ModalDialogState.h"
#include "platform/host/Session.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/DialogServices.h"

using ksaui::ui::UI_NodeManager;
using Box = ksaui::dialogs::UI_MessageBox;

namespace {

/// A button of the box. Without a label it shows the toolkit's own.
struct BoxButton {
    Box::Button id;
    std::optional<LXString> label{};
};

/// In the order of the alert's labels.
using BoxButtons = std::vector<BoxButton>;

/// A text that is translated already is left as it is.
LXString TranslatedOnce(LXString text)
{
    if (!text.HasTranslated())
        text.Translate();
    return text;
}

// Compares with the key's translation, so the label must have been translated before; an
// untranslated one would match only where both texts are equal.
bool Says(const LXString& label, const char* key)
{
    return label == LXString{key, LXString::kTranslateNow};
}

BoxButton CancelButtonSaying(const LXString& label)
{
    return Says(label, "Cancel") ? BoxButton{Box::kCancel} : BoxButton{Box::kCancel, label};
}

// Goes from the particular to the general, so the order of the tests matters. Familiar wordings
// get the toolkit's own labels, others carry their text along. "Save" and "Cancel" give kOK
// labelled "Save" and a plain kCancel; "Save", "Discard" and "Back" give kYes, kNo and kCancel,
// each with its label.
BoxButtons ButtonsFor(const LXString& first, const LXString& second, const LXString& third)
{
    const bool hasOneLabel = !first.IsEmpty() && second.IsEmpty() && third.IsEmpty();
    const bool hasTwoLabels = !first.IsEmpty() && !second.IsEmpty() && third.IsEmpty();

    if (Says(first, "OK") && hasOneLabel)
        return {{Box::kOK}};
    if (Says(first, "OK") && Says(second, "Cancel"))
        return {{Box::kOK}, {Box::kCancel}};
    if (Says(first, "Yes") && Says(second, "No") && Says(third, "Cancel"))
        return {{Box::kYes}, {Box::kNo}, {Box::kCancel}};
    if (Says(first, "Yes") && Says(second, "No"))
        return {{Box::kYes}, {Box::kNo}};
    if ((Says(first, "Revert") || Says(first, "Update")) && Says(second, "Cancel"))
        return {{Box::kOK, first}, {Box::kCancel}};
    if (hasOneLabel)
        return {{Box::kOK, first}};
    if (hasTwoLabels)
        return {{Box::kOK, first}, CancelButtonSaying(second)};
    return {{Box::kYes, first}, {Box::kNo, second}, CancelButtonSaying(third)};
}

Box::Icon BoxIconOf(int16 icon)
{
    switch (icon) {
    case CAlert::kInformationIcon:
    case CAlert::kQuestionIcon: return Box::kInformationIcon;
    case CAlert::kWarningIcon: return Box::kWarningIcon;
    case CAlert::kErrorIcon: return Box::kErrorIcon;
    // The host also lets an icon be a picture's resource ID. The box has no counterpart for that
    // and goes without.
    default: return Box::kNoIcon;
    }
}

// Null when no dialog is open, and also when the front one has no toolkit window of the expected
// type; ParentWindow then falls back on the application.
HWND FrontDialogWindow()
{
    const auto manager = QueryApplicationService<IDialogManager>();
    if (!manager || !manager->IsDialogOpen())
        return nullptr;

    auto* window = CastUINodeToOSWindow(InterfacePtr<IWindowToolkitNode>{manager->GetFrontDialog()});
    return window ? window->GetPlatformWindow(/*createIfNeeded=*/true) : nullptr;
}

// A dialog comes before the application's window, so that a box raised from a dialog belongs to
// that dialog. The result is null if neither has a window.
HWND ParentWindow()
{
    if (HWND dialog = FrontDialogWindow())
        return dialog;

    const auto application = QueryApplicationService<IWindow>();
    return application ? application->GetSysWindow() : nullptr;
}

std::shared_ptr<Box> MakeBox(const LXString& message, const BoxButtons& buttons, int16 defaultButton,
                             int16 icon)
{
    // The button ids are bit flags: joined here, tested one by one further down.
    int32 buttonSet = 0;
    for (const BoxButton& button : buttons)
        buttonSet |= button.id;

    const auto application = QueryApplicationService<IApplicationModality>();
    const LXString caption = application ? application->GetMessageBoxCaption() : kNullString;
    // The default button counts from 1 and may exceed the number of buttons: 3 with two buttons
    // gives min(3, 2) - 1 = 1, the second. ButtonsFor returns at least one button, so the index
    // has something to name.
    const auto box = std::make_shared<KestrinMessageBoxWithTheme>(
        UI_NodeManager::Get(/*mayBeAbsent=*/false)->GetOSDrawSupplier(), ks_utils::ToUTF16String(caption),
        ks_utils::ToUTF16String(message), buttonSet,
        buttons[std::min<int32>(defaultButton, LengthOf(buttons)) - 1].id, BoxIconOf(icon), ParentWindow());

    // A button without a label keeps the toolkit's own text.
    for (const auto& [id, label] : buttons) {
        if (label)
            box->SetButtonText(id, ks_utils::ToUTF16String(*label));
    }
    for (const Box::Button answeredByKey : {Box::kOK, Box::kCancel}) {
        if (buttonSet & answeredByKey)
            box->SetButtonDisplaysMnemonic(answeredByKey, false);
    }
    return box;
}

void RunModally(Box& box)
{
    // Engaged only when there is a cursor manager. It lasts until the function returns, and so
    // beyond the end of the grab.
    std::optional<AcquireModalDialogState> modalState;
    if (QueryApplicationService<ICursorMgr>())
        modalState.emplace();

    const auto focus = QueryApplicationService<ICursorFocus>();
    const auto application = QueryApplicationService<IApplicationModality>();
    if (focus)
        focus->BeginGrab(/*forAlert=*/true);
    if (application)
        application->SetMessageBoxRunning(true);

    box.RunModal();

    // Undone in the reverse order of the setup, and only for the services that were found above.
    if (application)
        application->SetMessageBoxRunning(false);
    if (focus)
        focus->EndGrab();
}

/// The toolkit may report Cancel also for a box without that button. That is never a Yes.
int16 AnswerOf(Box::Button response, const BoxButtons& buttons, int16 defaultButton)
{
    // OK and Yes only ever stand first in the list, No second. Cancel is the third of three
    // buttons and otherwise counts as the second: closing a box that has just OK answers
    // kSecondButton, and closing one with Yes and No answers as No does.
    switch (response) {
    case Box::kOK:
    case Box::kYes: return CAlert::kFirstButton;
    case Box::kNo: return CAlert::kSecondButton;
    case Box::kCancel:
        return LengthOf(buttons) == CAlert::kThirdButton ? CAlert::kThirdButton : CAlert::kSecondButton;
    default: return defaultButton;
    }
}

} // namespace

int16 KSClientAlertImpl::PlatformModalAlert(const LXString& message, const LXString& first,
                                            const LXString& second, const LXString& third, int16 defaultButton,
                                            int16 icon, bool16 /*showWhenOff*/, const UIDRef& /*item*/,
                                            int32 /*context*/)
{
    // MakeBox uses this number less one as an index, so it must be at least 1 here.
    defaultButton = ValidButton(defaultButton);
    // Nothing can build the box yet. The startup alert gets the message and the icon, while the
    // caller's labels and default button are not used.
    if (!UI_NodeManager::Get(/*mayBeAbsent=*/true))
        return StartupModalAlert(TranslatedOnce(message), CAlert::kOKButton, CAlert::kFirstButton, icon);

    // Translation comes first because ButtonsFor compares translated texts.
    const BoxButtons buttons = ButtonsFor(TranslatedOnce(first), TranslatedOnce(second), TranslatedOnce(third));
    const auto box = MakeBox(TranslatedOnce(message), buttons, defaultButton, icon);
    RunModally(*box);
    return AnswerOf(box->GetResponse(), buttons, defaultButton);
}

// Null for a null object, and also when its node is some other kind of toolkit object.
ksaui::ui::OS_Window* CastUINodeToOSWindow(const IWindowToolkitNode* object)
{
    return object ? dynamic_cast<ksaui::ui::OS_Window*>(object->GetNode()) : nullptr;
}
