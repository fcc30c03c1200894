#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ControlViews.h"

/// Tells a drop-down list about its items, which are the children of its boss's panel.
class GIZMOTRAY_EXPORT COwnerDrawDDItem : public CLXUnknown<IOwnerDrawItem> {
public:
    using CLXUnknown::CLXUnknown;

    /// The size of the item's widget; for an index without one, that of the list itself.
    void MeasureItem(int32 index, uint16& width, uint16& height) const override;
    /// Without an IDropDownListController on the boss, every item is.
    bool16 IsItemEnabled(int32 index) const override;
    void MeasureItemHeight(int32 index, uint16& height) const override;
};

/// The complete implementation: it learns from the boss's IDrawnItemFlag where an item is being drawn.
class GIZMOTRAY_EXPORT CVDOwnerDrawDDItem : public COwnerDrawDDItem {
public:
    using COwnerDrawDDItem::COwnerDrawDDItem;

    void MeasureItem(int32 index, uint16& width, uint16& height) const override;
    /// False without that flag.
    bool16 IsItemBeingDrawnInsideWidget() const override;
    virtual ~CVDOwnerDrawDDItem();
};
