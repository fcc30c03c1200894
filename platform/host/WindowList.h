#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Window.h"

// Announced with the IWindow on the list's subject, on the protocol IWindowList::kIID.
inline constexpr ClassID kWindowRemovedMsg{0x1641F};
inline constexpr ClassID kWindowAddedMsg{0x16420};

/// The application's open windows, front first. It holds them; no window that it answers is counted.
class IWindowList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x110};

    virtual void AddWindow(IWindow* window) = 0;
    virtual void WindowOpened(IWindow* window) = 0;
    virtual void WindowClosed(IWindow* window) = 0;
    virtual void CloseWindow(int32 index) = 0;
    virtual void CloseAll() = 0;
    /// The boss of the window that has this native window, or null.
    virtual ILXUnknown* GetLXUnknown(HWND sysWindow) = 0;
    virtual IWindow* GetFrontWindow() = 0;
    virtual bool16 IsWindowInList(IWindow* window) const = 0;
    /// Null for an index outside the list.
    virtual IWindow* GetNthWindow(int32 index) = 0;
    virtual int32 WindowCount() const = 0;
};

/// The window that a command acts on.
using ICommandWindowData = IValueHolder<InterfacePtr<IWindow>, 0xE05>;

/// Closes the window in its ICommandWindowData.
inline constexpr ClassID kCloseWindowCmdBoss{0x11A};

/// Whatever else on a window's boss needs to know that the window opens or closes.
class IWindowOpenCloseHooks : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7534};

    virtual void WindowIsOpening() = 0;
    virtual void WindowIsClosing() = 0;
};

/// The IEventHandler of a window's boss that takes the input which the window itself has no use for.
inline constexpr LXIID kWindowContentEventHandlerIID{0x12F};
