/*
 * Reads and changes the visibility, minimization and labels of palettes by passing the handle in a
 * PaletteRef to the ZEP calls. Queries about a single widget test the ref before they ask.
 * Everything can be hidden by two routes: a visibility level for the user interface, and the
 * closed flag of the workspace widget. The closing notifications walk down a container to its
 * palettes, clear the key focus in the panel found there, and broadcast the closing from the panel
 * manager.
 */
#include "platform/host/ApplicationChanges.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/host/Window.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/toolkit/IControlView.h"
#include "platform/win32/OleStrings.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace palette_library;

namespace {

/// Whether it is one of the things that hold palettes or a panel, and are shown and hidden as a whole.
bool IsContainer(const PaletteRef& ref)
{
    return ZEPIsDock(ref.handle) || ZEPIsTabPane(ref.handle) || ZEPIsControlBarPane(ref.handle) ||
           ZEPIsTabGroup(ref.handle) || ZEPIsToolbar(ref.handle) || ZEPIsControlBar(ref.handle);
}

} // namespace

bool16 PaletteRefUtils::GetIsClosed(const PaletteRef& ref)
{
    return ref.IsValid() && Ask(ZEPWidgetGetIsClosed, ref.handle);
}

void PaletteRefUtils::ChangeIsClosed(const PaletteRef& ref, bool16 closed)
{
    // Only the value 1 closes; any other value, 0 included, clears the closed flag.
    if (ref.IsValid())
        ZEPWidgetChangeIsClosed(ref.handle, closed == 1);
}

bool16 PaletteRefUtils::CanClose(const PaletteRef& ref)
{
    return ref.IsValid() && Ask(ZEPWidgetCanClose, ref.handle);
}

bool16 PaletteRefUtils::GetVisibleState(const PaletteRef& ref)
{
    return ref.IsValid() && Ask(ZEPWidgetGetLatentVisibility, ref.handle);
}

bool16 PaletteRefUtils::IsPaletteVisible(const PaletteRef& ref)
{
    return ref.IsValid() && Ask(ZEPWidgetGetEffectiveVisibility, ref.handle);
}

bool16 PaletteRefUtils::IsPaletteMinimized(const PaletteRef& palette)
{
    return IsTabPanelContainer(palette) && Ask(ZEPPaletteGetIsMinimized, palette.handle);
}

void PaletteRefUtils::ChangePaletteMinimization(const PaletteRef& palette, bool16 minimized)
{
    ZEPPaletteChangeIsMinimized(palette.handle, minimized);
}

void PaletteRefUtils::BringPaletteToFront(const PaletteRef& ref)
{
    ZEPWidgetBringToFront(ref.handle);
}

LXString PaletteRefUtils::GetPaletteLabel(const PaletteRef& palette, PanelLabel which)
{
    LXString text;
    if (!palette.IsValid() || !IsTabPanelContainer(palette))
        return text;

    BSTR copied = nullptr;
    ZEPPaletteCopyLabel(palette.handle, which, &copied);
    // The holder keeps the copied BSTR for the length of this statement; a null one leaves the
    // text empty.
    if (const ScopedOleString label{copied})
        text.SetTString(label.get());
    return text;
}

void PaletteRefUtils::SetPaletteLabel(const PaletteRef& palette, const LXString& text, PanelLabel which)
{
    if (!palette.IsValid() || !IsTabPanelContainer(palette))
        return;
    // SysAllocString answers null when memory runs out, and the old label then stays.
    if (const ScopedOleString label{SysAllocString(text.GrabTString())})
        ZEPPaletteChangeLabel(palette.handle, which, label.get());
}

void PaletteRefUtils::ShowHidePalette(const PaletteRef& ref, PaletteVisibilityChange change)
{
    if (!ref.IsValid())
        return;

    // Tab panel containers have their own show and hide calls, so they are tested first. Other
    // containers are hidden through the closed flag, and a ref of neither kind is left alone.
    if (IsTabPanelContainer(ref)) {
        if (change == kShowPalette)
            ZEPPaletteShow(ref.handle, /*takeKeyFocus=*/false);
        else
            ZEPPaletteHide(ref.handle);
    } else if (IsContainer(ref)) {
        if (change == kShowPalette)
            ZEPWidgetShow(ref.handle);
        else
            ZEPWidgetChangeIsClosed(ref.handle, /*closed=*/true);
    }
}

void PaletteRefUtils::ShowHidePalettes(ShowHideLevel level)
{
    // The level is applied before the broadcast, so observers that ask about visibility get the
    // new state.
    ZEPAdjustUIVisibility(level != kHideAllPalettes);
    Broadcast(GetExecutionContextSession()->QueryApplication(), kPalettesVisibilityChangedMsg,
              kApplicationChangesIID);
}

void PaletteRefUtils::ShowHideEntirePaletteSystem(PaletteVisibilityChange change)
{
    ZEPWidgetChangeIsClosed(WorkspaceWidget(), change == kHidePalette);
}

bool16 PaletteRefUtils::IsEntirePaletteSystemHidden()
{
    // This is the flag that ShowHideEntirePaletteSystem sets; the level given to ShowHidePalettes
    // is not consulted.
    return Ask(ZEPWidgetGetIsClosed, WorkspaceWidget());
}

void PaletteRefUtils::InvalidateAllPalettes()
{
    ZEPWorkspaceInvalidateUI();
}

void PaletteRefUtils::ForcePaletteSystemToPerformLayout()
{
    ZEPWorkspacePerformLayout();
}

void PaletteRefUtils::NotifyPaletteIsClosing(const PaletteRef& palette)
{
    const auto panels = QueryApplicationService<IPanelManager>();
    // Without a panel manager, or with no panel in the palette, there is nothing to announce.
    const auto panel = Hold(panels ? panels->GetPanelShownIn(palette) : nullptr);
    if (!panel)
        return;

    const auto window = QueryEnclosing<IWindow>(panel);
    // The focus is dealt with before the message goes out, while the panel's window can still be
    // reached.
    if (const auto keyFocus = QueryApplicationService<IKeyFocusManager>(); keyFocus && window)
        keyFocus->ClearKeyFocusIn(window, /*askHolder=*/true);
    Broadcast(panels, kPaletteClosingMsg, IPanelManager::kIID, panel.Get());
}

void PaletteRefUtils::NotifyPaletteContainerIsClosing(const PaletteRef& container)
{
    // Counts down from the last child, so that a child which goes away while it is notified does
    // not shift the ones still to come. Three children are visited as 2, 1, 0.
    for (uint16 remaining = GetChildCountOfPalette(container); remaining > 0; --remaining) {
        const PaletteRef child = GetNthChildOfPalette(container, remaining - 1);
        // A child with children of its own is a container and is walked in turn. An empty
        // container is treated as a palette, which does nothing if no panel is shown in it.
        if (GetChildCountOfPalette(child) > 0)
            NotifyPaletteContainerIsClosing(child);
        else
            NotifyPaletteIsClosing(child);
    }
}
