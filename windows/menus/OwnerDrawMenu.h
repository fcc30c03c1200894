#pragma once

#include "core/plugin/Export.h"
#include "platform/host/OwnerDrawMenu.h"

#include <map>

class ILXStream;

/// Draws a widget for each action of a menu. The widgets belong to the IPanelControlData of its boss.
/// An operation on an action that has no widget does nothing.
class GIZMOTRAY_EXPORT OwnerDrawMenu : public CLXUnknown<IOwnerDrawMenu> {
public:
    using CLXUnknown::CLXUnknown;

    /// The widget has the item's box as its frame only while it draws.
    void DrawMenuItem(IViewPort* viewPort, ActionID action, const RECT& box, bool16 hilite,
                      bool16 enable) override;
    /// kInvalidActionID measures the first widget.
    void MeasureItem(ActionID action, uint16* width, uint16* height) const override;

    /// An action that already has a widget keeps it, though the panel takes the new one too.
    void AddMenuWidget(ActionID action, IControlView* widget) override;
    void RemoveMenuWidget(ActionID action, bool16 deletePersistent) override;
    void RemoveAllMenuWidgets(bool16 deletePersistent) override;

    bool16 IsValidActionID(ActionID) const override { return true; }

    /// Stores which child stands for which action. The panel stores the children.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// Called before the widget draws. Fills the item's background on the device context, of which
    /// DrawMenuItem has none to give, and hilites the widget or not.
    virtual void DrawHilite(HDC context, IControlView* widget, bool16 hilite);
    /// Called next, to enable the widget or not.
    virtual void HandleEnablement(IControlView* widget, bool16 enable);

    /// Not counted; null when the action has none.
    IControlView* GetWidgetForAction(ActionID action) const;

private:
    IControlView* GetChild(int32 index) const;

    std::map<ActionID, int32> fChildIndexes;
};
