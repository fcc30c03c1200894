#include "core/drawing/RedrawInterruption.h"

#include "platform/win32/ThreadMessages.h"

#include <algorithm>
#include <optional>

namespace {

constexpr UINT kButtonPresses[] = {WM_LBUTTONDOWN,     WM_RBUTTONDOWN,   WM_NCLBUTTONDOWN,   WM_NCRBUTTONDOWN,
                                   WM_NCLBUTTONDBLCLK, WM_LBUTTONDBLCLK, WM_NCRBUTTONDBLCLK, WM_RBUTTONDBLCLK};

std::optional<MSG> FindWaiting(UINT kind)
{
    MSG message{};
    if (!PeekMessageW(&message, /*window=*/nullptr, kind, kind, PM_NOREMOVE))
        return std::nullopt;
    return message;
}

bool IsControlKey(WPARAM key)
{
    return key == VK_LCONTROL || key == VK_RCONTROL || key == VK_CONTROL;
}

std::optional<IInterruptContext::Cause> FindCause()
{
    if (const auto key = FindWaiting(WM_KEYDOWN))
        return IsControlKey(key->wParam) ? IInterruptContext::kControlKey : IInterruptContext::kOtherKey;
    if (std::ranges::any_of(kButtonPresses, [](UINT press) { return FindWaiting(press).has_value(); }))
        return IInterruptContext::kMouseButton;
    return std::nullopt;
}

} // namespace

bool16 WRedrawInterrupter::CheckForInterrupt(IControlView*)
{
    const auto cause = FindCause();
    if (!cause)
        return false;
    const auto context = QueryInterruptContext();
    return context && context->ShouldInterrupt(*cause);
}

bool16 CInterruptOnlyProgressImpl::WasCancelled(uint8)
{
    if (!fInterrupter)
        fInterrupter.reset(new (std::nothrow) WRedrawInterrupter);
    return fInterrupter && fInterrupter->CheckForInterrupt(nullptr);
}
