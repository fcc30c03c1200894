#pragma once

#include "platform/host/Commands.h"
#include "platform/host/DataHolders.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/text/TextModel.h"

// What the host offers for bringing a layout up to date while a drag rests.

/// On a layout view.
class IViewLiveDragEnd : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D03C};

    virtual void SetLiveDrag(bool16 running) = 0;
};

/// On the root object of a database: brings all of it up to date.
class IRootRefresh : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x253};

    virtual void Refresh() = 0;
};

/// Joins the changes that are made to a database while it lives to the undo step before.
class AutoUndoSequencePtr {
public:
    explicit AutoUndoSequencePtr(IDataBase*) {}

private:
    CmdUtils::SequenceContext fSequence{kNullString};
};

class IItemKindUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1747};

    /// Whether the item is content that a frame may crop.
    virtual bool16 IsCroppable(const ILXUnknown* item) const = 0;
};

/// On such an item: all of it, in its inner coordinates.
using ILiveRedrawBounds = IValueHolder<LXRect, 0x16D4>;

class IItemListUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C3E};

    /// Leaves the items whose handles stand for the list.
    virtual void PrepareForHandles(UIDList& items) const = 0;
    /// Leaves the items that can be transformed themselves.
    virtual void FilterItems(UIDList& items) const = 0;
};

class ISpread;

/// The layout grid of a page.
class IGridPrefs : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IGridPrefs");

    /// The option of GetGutter for the gutter that a grid of new frames takes.
    static constexpr int32 kFrameGridGutter = 1;

    /// Between the cells of the grid; the options are the host's.
    virtual LXReal GetGutter(int32 options) const = 0;
};

class IGridPrefsUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x832};

    virtual void PrepareLiveRedraw(IDataBase* dataBase) = 0;
    /// Those of a page of the spread; may be null.
    virtual InterfacePtr<IGridPrefs> QueryGridPrefs(int32 pageIndex, const ISpread* spread) const = 0;
};
