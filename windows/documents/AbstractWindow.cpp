#include "windows/documents/AbstractWindow.h"

#include "platform/host/KeyFocus.h"
#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/host/WindowList.h"
#include "platform/host/selection/SelectionManager.h"
#include "platform/toolkit/IControlView.h"

const LXString AbstractWindow::kEmptyString;
const RECT AbstractWindow::kEmptySysRect{};

namespace {

void TellView(const IWindow* window, void (IControlView::*news)())
{
    if (InterfacePtr<IControlView> view{window})
        (view.Get()->*news)();
}

void DeselectAllIn(const IWindow* window)
{
    const InterfacePtr<IActiveContext> context{window};
    if (!context)
        return;
    if (auto* selection =
            static_cast<ISelectionManager*>(context->GetContextInterface(ISelectionManager::kIID)))
        selection->DeselectAll(nullptr);
}

} // namespace

AbstractWindow::AbstractWindow(ILXUnknown* boss) : CLXUnknown(boss)
{
    if (const auto fonts = QuerySessionService<IFontTable>()) {
        fFont = fonts->GetFont(kWindowFontID);
        fHiliteFont = fonts->GetFont(kWindowHiliteFontID);
    }
}

void AbstractWindow::InitWindow(uint32)
{
    if (!fIsInitialized)
        InitThemeForWindow();
}

void AbstractWindow::OpenWindow()
{
    if (fIsOpen)
        return;

    const auto windows = QueryApplicationService<IWindowList>();
    if (windows)
        windows->AddWindow(this);
    if (!fIsInitialized)
        InitThemeForWindow();
    if (InterfacePtr<IWindowOpenCloseHooks> hooks{this})
        hooks->WindowIsOpening();
    if (windows)
        windows->WindowOpened(this);

    fIsOpen = true;
    TellView(this, &IControlView::WindowChanged);
}

void AbstractWindow::CloseWindow()
{
    if (!fIsOpen)
        return;

    // Those who hear that the window closes let go of it.
    const auto self = Hold<IWindow>(this);
    Broadcast(this, kWindowClosingMsg, IWindow::kIID, self.Get());
    if (const auto keyFocus = QueryApplicationService<IKeyFocusManager>())
        keyFocus->ClearKeyFocusIn(this, /*askHolder=*/false);
    if (InterfacePtr<IWindowOpenCloseHooks> hooks{this})
        hooks->WindowIsClosing();
    DeselectAllIn(this);

    Deactivate();
    VisibleStateChanged(kHidden);
    fIsOpen = false;
    TellView(this, &IControlView::WindowClosed);
    Broadcast(this, kWindowClosedMsg, IWindow::kIID, self.Get());
}

void AbstractWindow::SetVisible(VisibleState state, bool16 openIfNeeded)
{
    if (state == fVisibleState)
        return;

    SetPersistent(fVisibleState, state);
    if (openIfNeeded && !fIsOpen && state != kHidden)
        OpenWindow();
}

void AbstractWindow::VisibleStateChanged(VisibleState state)
{
    fVisibleState = state;
    TellView(this, state != kHidden ? &IControlView::WindowShown : &IControlView::WindowHidden);
}

void AbstractWindow::Activate()
{
    fIsActive = true;
    TellView(this, &IControlView::WindowActivated);
}

void AbstractWindow::Deactivate()
{
    fIsActive = false;
    TellView(this, &IControlView::WindowDeactivated);
}
