/*
 * Finds widgets in a tree of nested panels, by point or by ID, and handles their joining and
 * leaving a panel. Both searches descend through the IPanelControlData of the children, and levels
 * is the depth still allowed: 1 covers just the panel's own children, 0 nothing.
 */
#include "platform/toolkit/PanelControlData.h"

#include "platform/host/DataBase.h"
#include "platform/host/KeyFocus.h"

IControlView* AbstractPanelControlData::FindWidget(const POINT& windowPoint, int32 levels) const
{
    // Runs from the last child to the first, so the later of two overlapping children wins. The
    // first child hit settles the search: the answer is the deepest hit within it, or the child
    // itself.
    for (int32 i = Length() - 1; levels > 0 && i >= 0; --i) {
        IControlView* child = GetWidget(i);
        if (!child || !child->GetVisibleState() || !child->HitTest(windowPoint))
            continue;

        const InterfacePtr<IPanelControlData> inner{child};
        IControlView* deeper = inner ? inner->FindWidget(windowPoint, levels - 1) : nullptr;
        return deeper ? deeper : child;
    }
    return nullptr;
}

/// The panel's own children come before theirs.
IControlView* AbstractPanelControlData::FindWidget(const WidgetID& id, int32 levels) const
{
    for (int32 i = 0; levels > 0 && i < Length(); ++i) {
        if (IControlView* child = GetWidget(i); child && child->GetWidgetID() == id)
            return child;
    }
    // One child is searched to the full remaining depth before the next, so a deep match in an
    // earlier child beats a shallow one in a later child.
    for (int32 i = 0; levels > 1 && i < Length(); ++i) {
        const InterfacePtr<IPanelControlData> inner{GetWidget(i)};
        if (IControlView* found = inner ? inner->FindWidget(id, levels - 1) : nullptr)
            return found;
    }
    return nullptr;
}

void AbstractPanelControlData::SetKeyboardFocus(IControlView* widget)
{
    if (const auto focusHandler = QueryOwnOrEnclosing<IKeyFocusHandler>(this))
        focusHandler->SetCurrentTargetEventHandler(InterfacePtr<IEventHandler>{widget}, /*askHolder=*/true);
}

void AbstractPanelControlData::SetKeyboardFocus(const WidgetID& id)
{
    if (IControlView* widget = FindWidget(id))
        SetKeyboardFocus(widget);
}

InterfacePtr<IControlView> AbstractPanelControlData::QueryWidget(IDataBase* dataBase, UID uid) const
{
    return Instantiate<IControlView>({dataBase, uid});
}

void AbstractPanelControlData::WidgetInstantiated(IControlView* widget)
{
    widget->Invalidate();
    widget->WindowShown();
}

void AbstractPanelControlData::WidgetReleased(IControlView* widget)
{
    widget->ParentPurged();
}

void AbstractPanelControlData::ChangeWidgetParent(IControlView* widget, IPanelControlData* panel)
{
    const InterfacePtr<IWidgetParent> link{widget};
    if (!link)
        return;

    if (!panel) {
        // A widget that another panel has taken meanwhile stays that panel's.
        if (link->GetParent() && link->GetParent() != GetBoss())
            return;
        // Both calls come before the parent link is cut, while the widget can still reach the
        // window it is leaving.
        widget->Invalidate();
        widget->WindowHidden();
    }
    link->SetParent(panel);
    widget->WindowChanged();
}
