#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/WindowList.h"
#include "platform/toolkit/ButtonData.h"

// What a dialog, its panel and its buttons may carry besides the library's implementations.

class IDialog;

/// The boss whose IEventHandler stands on the dispatcher while a dialog is open. It also has an IObserver.
inline constexpr ClassID kDialogEventFilterBoss{0x633};

/// Tells an event filter which dialog it serves.
class IDialogFilterData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x610};

    /// The window is not counted.
    virtual void Set(IWindow* window, bool16 isModal) = 0;
    virtual IWindow* GetWindow() const = 0;
};

/// On a button: whether Return presses it.
using IDefaultButtonMark = IValueHolder<bool16, 0x626>;
/// On a dialog: whether its last validation failed.
using IDialogValidationStatus = IValueHolder<bool16, 0xD09>;
/// Around a panel that Cancel doesn't close: cleared by Cancel.
using ICancelWithoutCloseFlag = IValueHolder<bool16, 0xD0D>;
/// On a dialog: whether IPanelUpdateUtils is to work on its panel when it next opens.
using IPanelUpdateFlag = IValueHolder<bool16, 0x17E07>;

/// On a panel that has a preview switch other than a Preview button. It announces kSelectedMsg and
/// kUnselectedMsg on its protocol.
class IPanelPreviewState : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x674};

    virtual ITriStateControlData::TriState GetState() const = 0;
    virtual void Deselect(bool16 invalidate, bool16 notify) = 0;
};

/// On the panel of a modeless dialog.
class IReturnKeepsDialogOpen : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6B6};

    /// Whether Return in a text field only finishes the entry.
    virtual bool16 ReturnKeepsDialogOpen() const = 0;
};

/// On a dialog: keeps the commands of one run, so that they can still be taken back.
class IDialogPreviewSupport : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x100A};

    virtual void BeginPreview() = 0;
    /// Takes back what no end-dialog command has kept. Harmless when no preview runs.
    virtual void EndPreview() = 0;
};

/// Deals with a command that fails while a dialog shows its preview.
class IPreviewDialogErrorHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IPreviewDialogErrorHandler");

    virtual void ReportError(ErrorCode& error) = 0;
    virtual void CleanupDialog(IDialog* dialog) = 0;
};

/// Closes the window of its ICommandWindowData and gives up the host's reference to the dialog. Its
/// IBooleanControlData says whether the dialog is deleted.
inline constexpr ClassID kCloseDialogCmdBoss{0x12D};
/// Shows or takes back the preview, as its IBoolData says.
inline constexpr ClassID kPreviewDialogCmdBoss{0x63A};
/// Keeps or takes back the dialog's commands, as its IBoolData says.
inline constexpr ClassID kEndDialogCmdBoss{0x63B};
