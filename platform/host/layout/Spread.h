#pragma once

#include "platform/host/MatrixRecord.h"
#include "platform/host/Unknown.h"

/// Marks a spread whose items show on others.
inline constexpr LXIID kMasterSpreadMarkerIID{0x1402};

/// Pages that lie side by side.
class ISpread : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x502};

    /// The bounds of its pages on the pasteboard, under the record's matrix.
    virtual LXRect GetPagesBounds(const MatrixRecord& coordinates) const = 0;
    /// Its page items are counted from the bottom. Invalid for an index of none.
    virtual UID GetItemUID(int32 index) const = 0;
};
