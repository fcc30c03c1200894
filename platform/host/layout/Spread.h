#pragma once

#include "platform/host/MatrixRecord.h"
#include "platform/host/Unknown.h"

/// Marks a spread whose items show on others.
inline constexpr LXIID kMasterSpreadMarkerIID{0x1402};

/// What a layout grid is laid over.
class IGridSource : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IGridSource");

    static constexpr int32 kNoSourceOptions = 0;

    /// The object whose bounds the grid fills; invalid for none.
    virtual UID GetSourceUID(int32 page, int32 options) const = 0;
};

/// Pages that lie side by side.
class ISpread : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x502};

    /// The bounds of its pages on the pasteboard, under the record's matrix.
    virtual LXRect GetPagesBounds(const MatrixRecord& coordinates) const = 0;
    /// Its page items are counted from the bottom. Invalid for an index of none.
    virtual UID GetItemUID(int32 index) const = 0;
    /// The page at a point of the pasteboard, and its index among the spread's pages; null and kNotFound for
    /// none.
    virtual InterfacePtr<ILXUnknown> QueryAtPoint(const LXPoint& point, int32* index) const = 0;
    /// What the spread's layout grid is taken from; may be null.
    virtual InterfacePtr<IGridSource> QueryGridSource() const = 0;
};
