#pragma once

#include "platform/host/R8Vector.h"
#include "platform/toolkit/IControlView.h"

class ILXStream;

/// The child widgets of a panel, in display order. The panel holds them; no child that it answers is counted.
class IPanelControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x607};
    static constexpr int32 kAppend = -1;
    static constexpr int32 kAllLevels = 9999;

    /// Inserts before the index, or appends when the index names no child.
    virtual void AddWidget(IControlView* widget, int32 index = kAppend, bool16 invalidate = true) = 0;
    /// With deletePersistent, the child is also deleted from the panel's database.
    virtual void RemoveWidget(int32 index, bool16 invalidate = true, bool16 deletePersistent = false) = 0;
    virtual void RemoveWidget(IControlView* widget, bool16 invalidate = true,
                              bool16 deletePersistent = false) = 0;
    virtual void MoveWidget(IControlView* widget, int32 newIndex, bool16 invalidate = true) = 0;
    virtual void ReleaseAll(bool16 deletePersistent = false) = 0;

    /// Null for an index outside the list.
    virtual IControlView* GetWidget(int32 index) const = 0;
    /// The innermost visible widget at a point of the window, at most that many levels down.
    virtual IControlView* FindWidget(const POINT& windowPoint, int32 levels = kAllLevels) const = 0;
    /// A widget with the ID, at most that many levels down; never the panel itself.
    virtual IControlView* FindWidget(const WidgetID& id, int32 levels = kAllLevels) const = 0;
    virtual bool16 GetWidgetVisibleState(int32 index) const = 0;
    virtual bool16 IsWidgetInstantiated(int32 index) const = 0;
    /// kNotFound for a widget that is no child.
    virtual int32 GetIndex(const IControlView* widget) const = 0;
    virtual int32 Length() const = 0;
    virtual void WidgetAttributeChanged(IControlView* widget) = 0;

    virtual void SetKeyboardFocus(IControlView* widget) = 0;
    virtual void SetKeyboardFocus(const WidgetID& id) = 0;
};

/// What every panel's data shares, whichever way it stores its children.
class AbstractPanelControlData : public CLXUnknown<IPanelControlData> {
public:
    using CLXUnknown::CLXUnknown;

    IControlView* FindWidget(const POINT& windowPoint, int32 levels = kAllLevels) const override;
    IControlView* FindWidget(const WidgetID& id, int32 levels = kAllLevels) const override;
    void SetKeyboardFocus(IControlView* widget) override;
    void SetKeyboardFocus(const WidgetID& id) override;
    virtual ~AbstractPanelControlData() = default;

protected:
    /// The stored child of that UID; null when there is none.
    virtual InterfacePtr<IControlView> QueryWidget(IDataBase* dataBase, UID uid) const;
    /// Call when a child has joined the panel, and when one has left it.
    virtual void WidgetInstantiated(IControlView* widget);
    virtual void WidgetReleased(IControlView* widget);

    /// Makes the panel the widget's parent; with null, leaves it without one.
    void ChangeWidgetParent(IControlView* widget, IPanelControlData* panel);
};

/// The widget with the ID, at any depth inside the object's panel; null without one, or without a panel.
inline IControlView* FindDescendant(const ILXUnknown* object, const WidgetID& id)
{
    const InterfacePtr<IPanelControlData> panel{object};
    return panel ? panel->FindWidget(id) : nullptr;
}

/// The children of the object's panel, held, so that the panel may change while they are visited.
inline R8Vector<InterfacePtr<IControlView>> ChildrenOf(const ILXUnknown* object)
{
    R8Vector<InterfacePtr<IControlView>> children;
    const InterfacePtr<IPanelControlData> panel{object};
    for (int32 i = 0; panel && i < panel->Length(); ++i) {
        if (IControlView* child = panel->GetWidget(i))
            children.push_back(Hold(child));
    }
    return children;
}
