#pragma once

#include "platform/host/Unknown.h"
#include "platform/win32/Types.h"

class IControlView;
class IViewPort;

/// Measures and draws the items of a menu that are widgets instead of text.
class IOwnerDrawMenu : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IOwnerDrawMenu");

    virtual void DrawMenuItem(IViewPort* viewPort, ActionID action, const RECT& box, bool16 hilite,
                              bool16 enable) = 0;
    /// Either pointer may be null.
    virtual void MeasureItem(ActionID action, uint16* width, uint16* height) const = 0;

    virtual void AddMenuWidget(ActionID action, IControlView* widget) = 0;
    /// With deletePersistent, a widget is also deleted from its database.
    virtual void RemoveMenuWidget(ActionID action, bool16 deletePersistent) = 0;
    virtual void RemoveAllMenuWidgets(bool16 deletePersistent) = 0;

    virtual bool16 IsValidActionID(ActionID action) const = 0;
};
