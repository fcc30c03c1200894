#pragma once

#include "platform/host/Resources.h"

class IControlView;

inline constexpr WidgetID kOKButtonWidgetID{0x602};
inline constexpr WidgetID kCancelButtonWidgetID{0x603};
inline constexpr WidgetID kPreviewButtonWidgetID{0x604};
/// What a dialog's panel is called when its resource gives it no ID.
inline constexpr WidgetID kDefaultDialogPanelID{0x60A};

/// Announced on the protocol IWindow::kIID, with the IDialog, when a dialog begins to take events.
inline constexpr ClassID kDialogOpenedMsg{0x793};

/// A dialog. Its boss is a window, which holds the dialog's panel. The host holds it while it is open.
class IDialog : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x611};

    enum DialogType : int32 { kFixedModal = 0, kMovableModal = 1, kModeless = 2 };
    enum DialogPosition : int32 { kNotPositioned = 0, kCentered = 1, kCenteredHigh = 2, kRemembered = 3 };
    enum DialogFocus : int32 { kNoFocus = 0, kFocusFirstWidget = 1 };

    static constexpr bool IsModalType(DialogType type) { return type == kFixedModal || type == kMovableModal; }

    virtual void SetDialogType(DialogType type) = 0;
    virtual DialogType GetDialogType() const = 0;
    /// Shows the dialog and returns, also for a modal one. The owner is the view that opens it.
    virtual void Open(IControlView* owner = nullptr, bool16 unused = true) = 0;
    virtual void OpenWithModalCursorType(int16 cursorKind, IControlView* owner) = 0;
    virtual void Close() = 0;
    /// Handles events until the dialog closes.
    virtual void WaitForDialog(bool16 allowUserInput = true) = 0;
    virtual bool16 GetBufferCommands() const = 0;
    virtual void SetBufferCommands(bool16 buffer) = 0;
    virtual void SetDialogPositioningAlgorithm(DialogPosition positioning) = 0;
    virtual DialogPosition GetDialogPositioningAlgorithm() const = 0;
    virtual void SetDialogFocusingAlgorithm(DialogFocus focusing) = 0;
    virtual DialogFocus GetDialogFocusAlgorithm() const = 0;
    virtual bool16 IsOpen() const = 0;
    virtual bool16 HasPreviewButton() = 0;
    /// May be null.
    virtual IControlView* GetDialogPanel() const = 0;
    /// Answers the default button before.
    virtual WidgetID SetDefaultButton(const WidgetID& button) = 0;
    virtual WidgetID GetDefaultButton() const = 0;
    virtual void PressDefaultButton() = 0;
    virtual void CleanUpBeforeClose() = 0;
    virtual void CleanUpAfterClose() = 0;
    virtual void SetDialogPanelID(const WidgetID& panel) = 0;
    /// Call before Close when the user has cancelled.
    virtual void DialogCancelled() = 0;
    /// Whether closing also takes the dialog out of its database.
    virtual void SetDeleteOnClose(bool16 deleteOnClose) = 0;
    virtual bool16 GetDeleteOnClose() const = 0;
    /// Has the host call WaitForDialog in a later turn of its message loop.
    virtual void PostDelayedWaitForDialog() const = 0;
};

/// The application's keeper of dialogs.
class IDialogManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x11C};

    /// A closed dialog around the panel of a view resource; null when there is no such resource.
    virtual InterfacePtr<IDialog> CreateNewDialog(const RsrcSpec& panel, IDialog::DialogType type,
                                                  bool16 allowCopies = true, bool16 keepValues = false,
                                                  bool16 resizable = false) = 0;
    virtual bool16 IsDialogOpen() const = 0;
    /// The open dialog that opened last, or null.
    virtual IDialog* GetFrontDialog() const = 0;
    /// Whether dialogs are answered with their default button as soon as they open.
    virtual bool16 PressesDefaultButtonAtOnce() const = 0;

    /// The modal state nests.
    virtual void EnterModalState() = 0;
    virtual void LeaveModalState() = 0;
    /// Brackets a dialog that the operating system runs.
    virtual void BeginSystemDialog() = 0;
    virtual void EndSystemDialog() = 0;
};
