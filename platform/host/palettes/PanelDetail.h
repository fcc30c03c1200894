#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

class IControlView;

/// The levels of detail at which a panel can show itself, counted from 0.
class IPanelDetailController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x648};

    virtual void RotateDetailLevel() = 0;
    virtual void ShowDetailLevel(int16 level) = 0;
    virtual int16 GetDetailLevel() const = 0;
    virtual int16 GetNumDetailLevels() const = 0;
    virtual int16 GetDefaultDetailLevel() const = 0;
};

/// Detail levels that are sizes. A boss answers IPanelDetailController with the same implementation.
class ISizePanelDetailController : public IPanelDetailController {
public:
    static constexpr LXIID kIID = LXIID::Named("ISizePanelDetailController");

    virtual void SetDefaultSize(const LXPoint& size) = 0;
};

/// The IPanelDetailController for the rows of a panel's list box.
inline constexpr LXIID kListBoxDetailControllerIID{0x628};

/// One of the host's widgets has a companion outside its panel, which must not be left showing alone.
inline constexpr WidgetID kAccompaniedWidgetID{16435};
inline constexpr WidgetID kCompanionWidgetID{16403};

/// The groups of controls in a panel that the user can show and hide one by one.
class IControlSets : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x188};

    using Indexes = R8Vector<int32>;

    virtual int32 GetControlSetCount() const = 0;
    /// Null for an index outside the list.
    virtual IControlView* GetNthControlSet(int32 index) const = 0;
    /// Ascending.
    virtual Indexes GetVisibleIndexes() const = 0;
    /// Nothing changes on the screen until they are applied.
    virtual void SetVisibleIndexes(const Indexes& indexes) = 0;
    virtual void ApplyVisibleIndexes() = 0;
};

/// A panel that is put together from control sets.
class IKit : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x662};

    /// The widget whose boss carries the IControlSets; may be null.
    virtual IControlView* GetControlSetHolder() const = 0;
};
