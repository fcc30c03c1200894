#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

/// The selection of a view or a context, whatever kinds of thing it is made of.
class ISelectionManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x182};

    /// Clears the concrete selections of those classes; with null, all of them.
    virtual void DeselectAll(const R8Vector<ClassID>* selectionClasses) = 0;
};
