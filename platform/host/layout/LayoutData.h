#pragma once

#include "platform/host/Document.h"

/// What a layout view shows.
class ILayoutData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D00C};

    /// May be null.
    virtual IDocument* GetDocument() const = 0;
    virtual UIDRef GetSpreadRef() const = 0;
};
