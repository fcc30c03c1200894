#pragma once

#include "platform/host/Unknown.h"

// Announced on the protocol of the data that changed.
inline constexpr ClassID kUnselectedMsg{0x767};
inline constexpr ClassID kSelectedMsg{0x768};
inline constexpr ClassID kMixedMsg{0x769};

/// The boss class of a push button.
inline constexpr ClassID kPushButtonBoss{0x602};

/// The state of a button. A push button is selected, and at once deselected, when it is clicked.
class IBooleanControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x602};

    virtual void Select(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Deselect(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual bool16 IsSelected() const = 0;
};

/// The state of a check box or radio button.
class ITriStateControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62B};

    enum TriState : int32 { kUnselected = 0, kMixed = 1, kSelected = 2 };

    virtual void Select(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Deselect(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void SetMixed(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual TriState GetState() const = 0;

    bool16 IsSelected() const { return GetState() == kSelected; }
    bool16 IsDeselected() const { return GetState() == kUnselected; }

    /// A value that is no state deselects.
    void SetState(TriState state, bool16 invalidate = true, bool16 notify = true)
    {
        if (state == kSelected)
            Select(invalidate, notify);
        else if (state == kMixed)
            SetMixed(invalidate, notify);
        else
            Deselect(invalidate, notify);
    }
};
