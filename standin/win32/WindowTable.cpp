/*
 * Keeps the native windows with their family ties and state, and answers the Windows calls about
 * them. WindowTable owns the windows by handle, whereas parents and children refer to each other
 * by plain pointers, so a window has to leave its family before it dies. Messages go straight to a
 * window's procedure, without a queue. Since a procedure can destroy windows, code that goes on
 * after sending a message must look its handle up again.
 */
#include "standin/win32/WindowTable.h"

#include "platform/host/R8Vector.h"

namespace standin {

void NativeWindow::MoveUnder(NativeWindow* newParent, const NativeWindow* sibling)
{
    // Leaving the old family first keeps a window that moves within one parent from being listed
    // twice.
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (!parent)
        return;

    auto& family = parent->children;
    // The window goes just before the sibling: moving it before c in {a, c} gives {a, window, c}.
    // Without a sibling, or with one from elsewhere, it goes last.
    family.insert(sibling ? std::ranges::find(family, sibling) : family.end(), this);
}

bool NativeWindow::IsOrIsInside(const NativeWindow* other) const
{
    // Climbs the chain of parents, which ends because SetParent refuses to make a circle.
    return this == other || (parent && parent->IsOrIsInside(other));
}

HWND WindowTable::Add(std::unique_ptr<NativeWindow> window, HWND handle)
{
    Require(!Find(handle), "the handle of a living window is not given out again");
    // Steps on from the last number given out here, so the handle of a window that is gone does
    // not return by this way.
    if (!handle)
        handle = reinterpret_cast<HWND>(fLastHandle += sizeof(HWND));
    window->handle = handle;
    fWindows[handle] = std::move(window);
    return handle;
}

NativeWindow* WindowTable::Find(HWND handle) const
{
    const auto found = fWindows.find(handle);
    return found == fWindows.end() ? nullptr : found->second.get();
}

void WindowTable::Remove(HWND handle)
{
    // The extracted entry keeps the window alive until it has left its parent's list. Its own
    // children would keep pointing to it, so DestroyWindow ends them beforehand.
    if (const auto removed = fWindows.extract(handle))
        removed.mapped()->MoveUnder(nullptr);
}

std::vector<HWND> WindowTable::TopLevelWindows() const
{
    // The caller gets a copy, so EnumWindows can call a visitor that adds or destroys windows.
    std::vector<HWND> handles;
    for (const auto& [handle, window] : fWindows) {
        if (!window->parent)
            handles.push_back(handle);
    }
    return handles;
}

HWND NewNativeWindow(const WideString& className, const RECT& bounds, WNDPROC procedure, HWND handle)
{
    auto window = std::make_unique<NativeWindow>();
    window->className = className;
    window->bounds = bounds;
    window->procedure = procedure;
    return The<WindowTable>().Add(std::move(window), handle);
}

} // namespace standin

using namespace standin;

namespace {

NativeWindow* Find(HWND handle)
{
    return The<WindowTable>().Find(handle);
}

HWND HandleOf(const NativeWindow* window)
{
    return window ? window->handle : nullptr;
}

} // namespace

LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const NativeWindow* window = Find(handle);
    return window ? CallWindowProcW(window->procedure, handle, message, wParam, lParam) : 0;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Require(procedure, "a window has a procedure");
    return procedure(handle, message, wParam, lParam);
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

LONG GetWindowLongW(HWND handle, int index)
{
    const NativeWindow* window = Find(handle);
    // The style is the one value kept; other indexes answer 0.
    return window && index == GWL_STYLE ? window->style : 0;
}

LONG SetWindowLongW(HWND handle, int index, LONG value)
{
    NativeWindow* window = Find(handle);
    return window && index == GWL_STYLE ? std::exchange(window->style, value) : 0;
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    NativeWindow* window = Find(handle);
    // Other indexes fall through to the narrower call, which handles GWL_STYLE.
    if (!window || index != GWLP_WNDPROC)
        return SetWindowLongW(handle, index, static_cast<LONG>(value));
    // The answer is the earlier procedure, which a replacement can pass on to with
    // CallWindowProcW.
    return reinterpret_cast<LONG_PTR>(std::exchange(window->procedure, reinterpret_cast<WNDPROC>(value)));
}

BOOL IsWindow(HWND handle)
{
    return Find(handle) != nullptr;
}

BOOL DestroyWindow(HWND handle)
{
    if (!IsWindow(handle))
        return FALSE;

    // A parent hears of its end before its children do, while they still exist.
    SendMessageW(handle, WM_DESTROY, 0, 0);
    // The procedures may destroy further windows, even this one, so the handle is looked up anew
    // at each turn. Each child leaves the list when it is removed, which brings the loop to its
    // end.
    while (IsWindow(handle) && !Find(handle)->children.empty())
        DestroyWindow(Find(handle)->children.back()->handle);
    The<WindowTable>().Remove(handle);
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC visit, LPARAM lParam)
{
    // Stops at the first visit that answers FALSE, and then answers FALSE itself.
    return std::ranges::all_of(The<WindowTable>().TopLevelWindows(),
                               [=](HWND handle) { return visit(handle, lParam); });
}

int GetClassNameW(HWND handle, WCHAR* buffer, int size)
{
    const NativeWindow* window = Find(handle);
    if (!window || size <= 0)
        return 0;

    // Room is kept for the terminator: with size 4, "Edit" is cut to "Edi" and the answer is 3.
    const std::size_t copied = window->className.Units().copy(buffer, size - 1);
    buffer[copied] = 0;
    return static_cast<int>(copied);
}

HWND GetAncestor(HWND handle, UINT which)
{
    const NativeWindow* window = Find(handle);
    return window && which == GA_PARENT ? HandleOf(window->parent) : nullptr;
}

HWND SetParent(HWND handle, HWND parentHandle)
{
    NativeWindow* window = Find(handle);
    NativeWindow* parent = Find(parentHandle);
    // A null parent handle makes a top-level window, but an unknown one fails. A parent that is
    // the window or lies inside it is refused, as the chain of parents would become a circle.
    if (!window || (parentHandle && (!parent || parent->IsOrIsInside(window))))
        return nullptr;

    // Null when the window had no parent, so a null answer does not prove failure.
    const HWND earlier = HandleOf(window->parent);
    window->MoveUnder(parent);
    return earlier;
}

BOOL ShowWindow(HWND handle, int command)
{
    NativeWindow* window = Find(handle);
    if (!window)
        return FALSE;

    const bool wasVisible = window->style & WS_VISIBLE;
    window->style = command == SW_HIDE ? window->style & ~WS_VISIBLE : window->style | WS_VISIBLE;
    // Other commands, such as SW_HIDE, change the visibility alone, so a minimized window stays
    // minimized while hidden.
    if (command == SW_MINIMIZE || command == SW_MAXIMIZE || command == SW_RESTORE) {
        window->isIconic = command == SW_MINIMIZE;
        window->isZoomed = command == SW_MAXIMIZE;
    }
    // Tells whether the window was visible before, not whether the call succeeded.
    return wasVisible;
}

BOOL IsIconic(HWND handle)
{
    const NativeWindow* window = Find(handle);
    return window && window->isIconic;
}

BOOL IsZoomed(HWND handle)
{
    const NativeWindow* window = Find(handle);
    return window && window->isZoomed;
}

BOOL GetWindowRect(HWND handle, RECT* rect)
{
    const NativeWindow* window = Find(handle);
    if (window)
        *rect = window->bounds;
    return window != nullptr;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint)
{
    NativeWindow* window = Find(handle);
    if (!window)
        return FALSE;

    const LXPoint leftTop(x, y);
    window->bounds = ToSys(LXRect{leftTop, leftTop + LXPoint(width, height)});
    // A move without repaint leaves an earlier request for painting in force.
    window->needsPainting |= repaint != FALSE;
    return TRUE;
}

BOOL InvalidateRect(HWND handle, const RECT*, BOOL)
{
    NativeWindow* window = Find(handle);
    // The rectangle is ignored: the whole window is marked.
    if (window)
        window->needsPainting = true;
    return window != nullptr;
}

BOOL UpdateWindow(HWND handle)
{
    NativeWindow* window = Find(handle);
    if (!window)
        return FALSE;

    // The mark is cleared before the message goes out, so an invalidation made during painting
    // lasts until the next update.
    if (std::exchange(window->needsPainting, false))
        SendMessageW(handle, WM_PAINT, 0, 0);
    return TRUE;
}
