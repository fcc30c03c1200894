/*
 * Defines the classes of dialog windows, panels and buttons, and offers builders for common
 * widgets and whole dialogs. DefineDialogs has to run before a dialog is made, since the builders
 * only refer to the classes by ID. NewDialog files a panel as a resource and has CDialog create a
 * dialog from it; RunDialog then opens that dialog and waits, and InFrontDialog gives access to
 * its widgets while it is in front.
 */
#include "sample/dialogs/Dialogs.h"

#include "core/data/CIntegerControlData.h"
#include "dialogs/base/CDialog.h"
#include "dialogs/base/CDialogController.h"
#include "dialogs/base/CDialogObserver.h"
#include "dialogs/base/CPreviewDialogErrorHandler.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/dialogs/Dialogs.h"

using namespace standin;

namespace sample {

namespace {

constexpr LXPoint kButtonSize{88, 24};
/// The resource under which NewDialog files the latest panel.
constexpr RsrcID kLatestPanelViewID = 0xD1A;

} // namespace

void DefineDialogs()
{
    DefineBoss(kDialogBoss)
        .Like(kWindowBoss)
        .Like(kDialogWindowBoss)
        .With<CDialog>()
        .With<CPreviewDialogErrorHandler>();

    DefineBoss(kDialogPanelBoss)
        .Like(kPanelBoss)
        .With<KSTextControlData>()
        .With<CDialogController>()
        .With<CDialogObserver>();

    DefineBoss(kDialogButtonBoss)
        .Like(kPushButtonBoss)
        .With<Holder<IDefaultButtonMark>>()
        .With<CIntegerControlData>();

    // Dialogs that the host makes for itself go through CDialog with kDialogBoss. NewDialog calls
    // CDialog directly, which lets its caller choose another class.
    The<Dialogs>().create = [](const RsrcSpec& panel, IDialog::DialogType type, bool resizable) {
        return CDialog::CreateNewDialog(kDialogBoss, /*dataBase=*/nullptr, panel, type, resizable);
    };
}

Widget DialogButton(WidgetID id, const LXPoint& corner, const LXString& label)
{
    return {kDialogButtonBoss, id, {corner, corner + kButtonSize}, label};
}

Widget OKButton(const LXPoint& corner)
{
    Widget button = DialogButton(kOKButtonWidgetID, corner, "OK");
    // A Widget is only a description and has no interfaces yet, so the mark has to wait until
    // setUp gets the real view.
    button.setUp = [](IControlView* view) { Peek<IDefaultButtonMark>(view)->Set(true); };
    return button;
}

Widget CancelButton(const LXPoint& corner)
{
    return DialogButton(kCancelButtonWidgetID, corner, "Cancel");
}

Widget PreviewCheckBox(const LXPoint& corner)
{
    return {kCheckBoxBoss, kPreviewButtonWidgetID, {corner, corner + kButtonSize}, "Preview"};
}

InterfacePtr<IDialog> NewDialog(const Widget& panel, IDialog::DialogType type, ClassID dialogClass)
{
    // Each call files its panel under the same ID, so the dialog is created at once, before
    // another call can file a different panel there.
    The<Resources>().AddView(kSamplePlugIn, kLatestPanelViewID, panel);
    const RsrcSpec resource{WLocaleSetting::GetLocale(), kSamplePlugIn, kViewRsrcType, kLatestPanelViewID};
    return CDialog::CreateNewDialog(dialogClass, /*dataBase=*/nullptr, resource, type);
}

void RunDialog(IDialog* dialog)
{
    dialog->Open();
    dialog->WaitForDialog();
}

IControlView* InFrontDialog(WidgetID id)
{
    IControlView* widget = FindDescendant(FrontDialog(), id);
    Require(widget, "the dialog in front has such a widget");
    return widget;
}

} // namespace sample
