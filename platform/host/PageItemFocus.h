#pragma once

#include "platform/host/Unknown.h"

/// On a widget that is placed on the layout: whether it has the user's attention.
class IPageItemFocus : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x61C};

    virtual void GrantPageItemFocus() = 0;
    virtual void RevokePageItemFocus() = 0;
    /// Also while it is suspended.
    virtual bool16 IsPageItemFocused() const = 0;
    virtual void SuspendPageItemFocus(bool16 withKeyFocus) = 0;
    virtual void ResumePageItemFocus() = 0;
    virtual bool16 IsPageItemFocusSuspended() const = 0;
};

// Announced on the protocol IPageItemFocus::kIID.
inline constexpr ClassID kPageItemFocusSuspendedMsg{0x1D0C9};
inline constexpr ClassID kPageItemFocusResumedMsg{0x1D0CA};
inline constexpr ClassID kPageItemActivatedMsg{0x1D0CB};
inline constexpr ClassID kPageItemDeactivatedMsg{0x1D0CC};
