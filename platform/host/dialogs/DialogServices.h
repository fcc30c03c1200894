#pragma once

#include "platform/host/Resources.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"

// What the application, the session and the utilities do for dialogs.

class IControlView;
class IWindow;

/// The thread message that has the host wait for the IDialog in its long parameter.
inline constexpr UINT kWaitForDialogMessage = 0xBB5;

/// The application's part in running something modal.
class IApplicationModality : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IApplicationModality");

    /// Handles events until the loop is ended. Loops nest.
    virtual void RunModalLoop(bool16 allowUserInput) = 0;
    /// Ends the innermost loop that has not been ended yet.
    virtual void EndModalLoop() = 0;
    virtual void SetMessageBoxRunning(bool16 running) = 0;
    virtual LXString GetMessageBoxCaption() const = 0;
};

/// A state of the application that, while anyone counts on it, is on for as long as a dialog is open.
class IApplicationCountedState : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x17D};

    virtual int32 GetCount() const = 0;
    virtual bool16 IsOn() const = 0;
    virtual void SetOn(bool16 on) = 0;
};

/// An optional service of the session that follows the modal dialogs.
class IDialogMonitor : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDialogMonitor");

    virtual void DialogOpened(const LXString& name) = 0;
    virtual void DialogCancelled() = 0;
    virtual void DialogClosed(const LXString& name) = 0;
};

/// An optional service of the session that suppresses parts of the user interface.
class ISuppressedUI : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1DD01};

    /// The object whose IEventHandler must see events before any dialog; null while there is none.
    virtual ILXUnknown* GetActiveHandler() const = 0;
};

/// An optional service of the session that lays a panel out for a right-to-left language.
class IRightToLeftPanelAdjuster : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xF5804};

    virtual void AdjustPanel(IControlView* panel) = 0;
};

/// For each new panel of a dialog.
inline void AdjustForWritingDirection(IControlView* panel)
{
    const auto adjuster = QuerySessionService<IRightToLeftPanelAdjuster>();
    if (adjuster && WLocaleSetting::GetLocale().IsRightToLeftUI())
        adjuster->AdjustPanel(panel);
}

class IDialogWindowClosingUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6C4};

    virtual void DialogWindowClosing(IWindow* window) = 0;
};

class IModalLoopArgumentUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7715};

    /// Whether whoever waits for a dialog may keep user input from it.
    virtual bool16 CallerDecides() const = 0;
};

class IPanelUpdateUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x17E02};

    virtual bool16 AcceptsPanel(const IControlView* panel) const = 0;
    virtual void UpdatePanel(IControlView* panel) = 0;
};
