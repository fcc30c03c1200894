#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// How far a document's content reaches beyond its pages. It stands on the document's workspace.
class IModelMargins : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x515};

    /// Each edge is the margin on that side.
    virtual LXRect GetMargins() const = 0;
};
