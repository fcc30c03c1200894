#pragma once

#include "platform/host/layout/PageItems.h"

/// The adornment list of an item whose one adornment, in every order, stands on the item's own boss.
struct SelfAdorned : CLXUnknown<IAdornmentList> {
    using CLXUnknown::CLXUnknown;

    int32 GetCount() const override { return 1; }

    Adornments QueryAdornments(int32 drawOrder, int32) const override
    {
        askedOrder = drawOrder;
        return {Hold(GetBoss())};
    }

    mutable int32 askedOrder = 0;
};
