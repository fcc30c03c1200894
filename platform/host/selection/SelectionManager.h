#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

class IDataBase;

/// The boss class of the concrete selection of page items.
inline constexpr ClassID kLayoutSelectionBoss{0x2C62};

/// The selection of a view or a context, whatever kinds of thing it is made of. Its suites are further
/// interfaces of its boss.
class ISelectionManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x182};

    /// Clears the concrete selections, but for those of the listed classes, if there is a list.
    virtual void DeselectAll(const R8Vector<ClassID>* keptClasses) = 0;
    /// Where the things that it can select are kept. May be null.
    virtual IDataBase* GetDataBase() const = 0;
    /// Whether it offers that suite just now.
    virtual bool16 SupportsInterface(LXIID suite) const = 0;
};

/// On a view that has a selection, or on a widget around it.
class IViewSelectionOwner : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x660};

    virtual bool16 HasSelection() const = 0;
    virtual InterfacePtr<ISelectionManager> QuerySelection() const = 0;
};
