#pragma once

#include "platform/host/DataHolders.h"
#include "platform/toolkit/IControlView.h"

/// Stands on a cluster: a panel of buttons of which only one is on.
class IClusterSelection : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x64C};

    /// Null when no button is on.
    virtual InterfacePtr<IControlView> QuerySelectedWidget() const = 0;
};

/// The index of the button that has the focus mark in a panel of buttons.
using IFocusIndex = IValueHolder<int32, 0x6A7>;

/// Shows on a button that it is the one on which its panel's keys act.
class IFocusMark : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x661};

    /// The centre is in the button's view coordinates.
    virtual void ShowAt(const LXPoint& center) = 0;
    virtual void Remove() = 0;
};
