/*
 * Small implementations of two interfaces, one answering a cell size and spacing that are fixed
 * when it is made, the other leading from its boss to another object.
 */
#pragma once

#include "platform/toolkit/ControlViews.h"

namespace standin {

class GridCellAttributes : public CLXUnknown<IGridCellAttributes> {
public:
    // Without arguments both the size and the spacing are zero.
    explicit GridCellAttributes(ILXUnknown* boss, LXPoint size = {}, LXReal spacing = 0)
        : CLXUnknown(boss), fSize(size), fSpacing(spacing)
    {
    }

    LXPoint GetCellSize() const override { return fSize; }
    LXReal GetCellSpacing() const override { return fSpacing; }

private:
    LXPoint fSize;
    LXReal fSpacing;
};

/// Holds the object that it leads to.
class LinkedObject : public CLXUnknown<ILinkedObject> {
public:
    using CLXUnknown::CLXUnknown;

    // A later call replaces the object linked before.
    void Link(const ILXUnknown* object) { fObject = InterfacePtr<ILXUnknown>{object}; }

    bool16 HasLinkedObject() const override { return fObject != nullptr; }
    InterfacePtr<ILXUnknown> QueryLinkedObject() const override { return fObject; }

private:
    InterfacePtr<ILXUnknown> fObject;
};

} // namespace standin
