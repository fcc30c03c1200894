#pragma once

#include "platform/host/Session.h"
#include "platform/host/selection/SelectionManager.h"

class IControlView;
class IDocument;
class IEventHandler;
struct UIDRef;
class IItemSelection;
class IPathPointSelection;

/// Utilities for selections. Each may answer null.
class ISelectionUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16103};

    /// The selection of the session's active context.
    virtual InterfacePtr<ISelectionManager> QueryActiveSelectionManager() const = 0;
    virtual InterfacePtr<ISelectionManager> QueryViewSelectionManager(const IControlView* view) const = 0;
    /// An interface, such as a suite, of the selection; with null, of the active one.
    virtual InterfacePtr<ILXUnknown> QuerySelectionInterface(LXIID iid, ISelectionManager* selection) const = 0;
    /// The two sides of the selection's concrete selection of page items; null for null.
    virtual InterfacePtr<IItemSelection> QueryItemSelection(ISelectionManager* selection) const = 0;
    virtual InterfacePtr<IPathPointSelection> QueryPathPointSelection(ISelectionManager* selection) const = 0;
    virtual InterfacePtr<IDocument> QueryDocument(IDataBase* dataBase) const = 0;
    /// The selection of the widget whose handler it is, or of a widget around it; null for none.
    virtual ISelectionManager* GetHandlerSelectionContext(const IEventHandler* handler) const = 0;
    /// The boss of the selection that the owner's concrete selections serve; null for none.
    virtual InterfacePtr<ILXUnknown> QueryOwnerSelectionBoss(const UIDRef& owner) const = 0;
};

template <class Interface>
InterfacePtr<Interface> QuerySelectionInterface(ISelectionManager* selection = nullptr)
{
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    return utils ? Typed<Interface>(utils->QuerySelectionInterface(Interface::kIID, selection)) : nullptr;
}

/// Null for null, and for a view without a selection.
inline InterfacePtr<ISelectionManager> QueryViewSelection(const IControlView* view)
{
    return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryViewSelectionManager(view);
}

/// An interface of the view's own selection, and never of the active one in its stead.
template <class Interface>
InterfacePtr<Interface> QueryViewSelectionInterface(const IControlView* view)
{
    const auto selection = QueryViewSelection(view);
    return selection ? QuerySelectionInterface<Interface>(selection) : nullptr;
}
