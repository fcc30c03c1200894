#include "dialogs/base/CDialog.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/Stream.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/host/dialogs/DialogServices.h"
#include "platform/toolkit/DialogNodes.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"

namespace {

uint32 PolicyFor(IDialog::DialogType type, bool isUISuppressed)
{
    if (!IDialog::IsModalType(type))
        return IWindow::kModelessDialogPolicy;
    if (isUISuppressed)
        return IWindow::kSuppressedUIModalDialogPolicy;
    return type == IDialog::kFixedModal ? IWindow::kFixedModalDialogPolicy : IWindow::kMovableModalDialogPolicy;
}

void OpenWindowAround(IWindow* window, IControlView* panel)
{
    // Unbound, the panel keeps its size while the window takes it on.
    const FrameBinding binding = panel->GetFrameBinding();
    panel->SetFrameBinding(kBindNone);

    if (InterfacePtr<IPanelControlData> content{window})
        content->AddWidget(panel);
    window->OpenWindow();
    if (const LXRect frame = panel->ViewToGlobal(panel->GetFrame()); !frame.IsEmpty())
        window->Resize(Saturate<int16>(frame.Width()), Saturate<int16>(frame.Height()));

    panel->DoPostCreate();
    panel->SetFrameBinding(binding);
}

/// Its database would otherwise keep the boss.
void Discard(const ILXUnknown* boss)
{
    if (const UIDRef object = GetUIDRef(boss); object.IsValid()) {
        object.dataBase->Purge(object.uid);
        object.dataBase->DeleteUID(object.uid);
    }
}

/// Answers whether there is such a button.
bool MarkAsDefault(const IDialog* dialog, const WidgetID& id, bool16 isDefault)
{
    const IControlView* button = id.IsValid() ? FindDescendant(dialog, id) : nullptr;
    if (InterfacePtr<IDefaultButtonMark> mark{button})
        mark->Set(isDefault);
    return button != nullptr;
}

LXPoint CornerOf(const IWindow* window)
{
    return LXRect{window->GetFrameBBox()}.LeftTop();
}

void MoveHalfwayUp(IWindow* window)
{
    RECT box = window->GetFrameBBox();
    box.top /= 2;
    box.bottom -= box.top;
    window->SetFrameBBox(box);
}

} // namespace

InterfacePtr<IDialog> CDialog::CreateNewDialog(ClassID dialogClass, IDataBase* dataBase,
                                               const RsrcSpec& resource, DialogType type, bool16 resizable)
{
    const auto window = CreateObject<IWindow>(dataBase, dialogClass);
    if (!window)
        return nullptr;

    window->InitWindow(PolicyFor(type, IsSuppressedUIEventHandlerActive()) |
                       (resizable ? IWindow::kResizablePolicyBit : 0));
    window->SetLimits(IWindow::kMinimumWidth, 0);
    window->SetLimits(IWindow::kMinimumHeight, 0);

    const auto panel = CreateObjectNoInit<IControlView>(dataBase, resource);
    if (panel) {
        if (panel->GetWidgetID() == kUnnamedWidgetID)
            panel->SetWidgetID(kDefaultDialogPanelID);
        AdjustForWritingDirection(panel);
        OpenWindowAround(window, panel);
    }

    InterfacePtr<IDialog> dialog{window};
    if (!panel || !dialog) {
        Discard(window);
        return nullptr;
    }

    dialog->SetDialogType(IsModalType(type) ? type : kModeless);
    dialog->SetDialogPanelID(panel->GetWidgetID());
    SetTitle(window, panel);
    dialog->SetBufferCommands(false);
    return dialog;
}

CDialog::CDialog(ILXUnknown* boss)
    : CLXUnknown(boss),
      fCancelButton(FindDescendant(boss, kCancelButtonWidgetID) ? kCancelButtonWidgetID : kInvalidWidgetID)
{
}

CDialog::~CDialog()
{
    fModalDialogState.reset();
    if (fEventFilter) {
        RestoreApplicationState();
        RemoveEventFilter();
    }
    RestoreSavedError();
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);
}

void CDialog::SetBufferCommands(bool16 buffer)
{
    if (!fIsOpen)
        fBufferCommands = buffer;
}

void CDialog::SetDialogPositioningAlgorithm(DialogPosition positioning)
{
    SetPersistent(fPositioningAlgorithm, positioning);
}

bool16 CDialog::HasPreviewButton()
{
    if (fPreviewButtonState == kPreviewUnknown) {
        const bool hasSwitch = FindDescendant(this, kPreviewButtonWidgetID) ||
                               HasInterface(GetDialogPanel(), IPanelPreviewState::kIID);
        fPreviewButtonState = hasSwitch ? kHasPreview : kHasNoPreview;
    }
    return fPreviewButtonState == kHasPreview;
}

IControlView* CDialog::GetDialogPanel() const
{
    return FindDescendant(this, fDialogPanelID);
}

WidgetID CDialog::SetDefaultButton(const WidgetID& button)
{
    if (button == fDefaultButton)
        return button;

    PreDirty();
    const WidgetID previous =
        MarkAsDefault(this, fDefaultButton, /*isDefault=*/false) ? fDefaultButton : kInvalidWidgetID;
    MarkAsDefault(this, button, /*isDefault=*/true);
    fDefaultButton = button;
    return previous;
}

void CDialog::PressDefaultButton()
{
    const auto self = Hold(this);
    const auto button = Hold(FindDescendant(this, fDefaultButton));
    if (!button || !button->IsEnabled()) {
        if (const auto controller = QueryController())
            controller->UserCancelled();
        return Close();
    }

    // The field that has key focus gets its chance to refuse.
    const InterfacePtr<IEventHandler> handler{button};
    const auto focus = QueryKeyFocusHandler(handler);
    if (focus && !focus->SetCurrentTargetEventHandler(handler, /*askHolder=*/true))
        return;

    if (InterfacePtr<IBooleanControlData> data{button}) {
        data->Select();
        data->Deselect();
    }
}

void CDialog::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferAsInt16(fDialogType);
    stream->XferBool(fIsOpen);
    stream->XferBool(fBufferCommands);
    stream->XferAsInt16(fPreviewButtonState);
    stream->XferID(fDialogPanelID);
    stream->XferAsInt16(fPositioningAlgorithm);
    stream->XferAsInt16(fFocusingAlgorithm);
    stream->XferID(fDefaultButton);
    stream->XferID(fCancelButton);
    stream->XferReal(fSavedPosition.x);
    stream->XferReal(fSavedPosition.y);
    if (!stream->IsReading())
        return;

    fModalLevel = 0;
    if (stream->HasFailed() || !std::isfinite(fSavedPosition.x) || !std::isfinite(fSavedPosition.y))
        fSavedPosition = kInvalidPoint;
}

void CDialog::RelinquishPaletteKeyboardFocus() const
{
    ks_utils::RelinquishPaletteKeyboardFocus();
}

void CDialog::HandleDialogPositioningOnOpen()
{
    const InterfacePtr<IWindow> window{this};
    if (!window)
        return;

    if (fPositioningAlgorithm == kCentered) {
        window->CenterOnScreen();
    } else if (fPositioningAlgorithm == kCenteredHigh) {
        window->CenterOnScreen();
        MoveHalfwayUp(window);
    } else if (fPositioningAlgorithm == kRemembered && fSavedPosition == kInvalidPoint) {
        window->CenterOnScreen();
        fAutoPosition = CornerOf(window);
    } else if (fPositioningAlgorithm == kRemembered) {
        window->SetPosition(Saturate(fSavedPosition.x), Saturate(fSavedPosition.y), /*bringToFront=*/false);
        window->EnsureOnScreen();
    }
}

void CDialog::HandleDialogPositioningOnClose()
{
    const InterfacePtr<IWindow> window{this};
    if (!window || fPositioningAlgorithm != kRemembered)
        return;

    if (const LXPoint corner = CornerOf(window); corner != fAutoPosition)
        SetPersistent(fSavedPosition, corner);
}

void CDialog::SetTitle(IWindow* window, const IControlView* panel)
{
    if (InterfacePtr<ITextControlData> text{panel})
        window->SetTitle(text->GetString());
}

InterfacePtr<IDialogController> CDialog::QueryController() const
{
    return InterfacePtr<IDialogController>{GetDialogPanel()};
}
