#pragma once

#include "platform/host/Strings.h"
#include "platform/toolkit/IControlView.h"
#include "platform/win32/Windows.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"

#include <map>

namespace standin {

/// The largest width or height that the system gives a window.
inline constexpr int32 kLargestWindowSide = 32767;

/// What the system knows of one window. The widgets of the palette library derive from it.
struct NativeWindow {
    virtual ~NativeWindow() = default;

    /// Takes it from its parent, and puts it before the sibling or else last. A null parent frees it.
    void MoveUnder(NativeWindow* newParent, const NativeWindow* sibling = nullptr);
    bool IsOrIsInside(const NativeWindow* other) const;

    HWND handle = nullptr;
    NativeWindow* parent = nullptr;
    std::vector<NativeWindow*> children;

    WideString className;
    WNDPROC procedure = DefWindowProcW;
    DWORD style = WS_POPUP;
    /// In screen coordinates.
    RECT bounds{};
    bool isIconic = false;
    bool isZoomed = false;
    bool needsPainting = false;
    /// The root view of the widgets that it shows, if any.
    WeakPtr<IControlView> content;
};

/// Every living window, by its handle.
class WindowTable : public HostState {
public:
    /// Under a new handle, or under that of a window that has ended, as the system may well do.
    HWND Add(std::unique_ptr<NativeWindow> window, HWND handle = nullptr);
    /// Null for the handle of no living window.
    NativeWindow* Find(HWND handle) const;
    /// Forgets a window that has no children.
    void Remove(HWND handle);
    /// Oldest first.
    std::vector<HWND> TopLevelWindows() const;
    int32 Count() const { return static_cast<int32>(fWindows.size()); }

private:
    std::map<HWND, std::unique_ptr<NativeWindow>> fWindows;
    std::uintptr_t fLastHandle = 0;
};

/// A window without a parent, of the class and with the procedure.
HWND NewNativeWindow(const WideString& className, const RECT& bounds, WNDPROC procedure = DefWindowProcW,
                     HWND handle = nullptr);

} // namespace standin
