#pragma once

#include "platform/host/styles/StyleLists.h"

namespace standin {

/// A closed drop-down shows neither, so they are only kept.
struct RowLevelAndIcon : CLXUnknown<IRowLevelAndIcon> {
    using CLXUnknown::CLXUnknown;

    void SetLevel(int32 newLevel) override { level = newLevel; }
    void SetIcon(const LXRsrcID& newIcon) override { icon = newIcon; }

    int32 level = 0;
    LXRsrcID icon;
};

} // namespace standin
