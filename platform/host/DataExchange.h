#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

/// A kind of data as the host keeps it.
using LXFlavor = uint16;

inline constexpr LXFlavor kNoFlavor = 0;
inline constexpr LXFlavor kLXTextFlavor = 1;

/// Keeps data of one flavor while it is on the clipboard or being dragged. The data is on its boss.
class IDataExchangeHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDataExchangeHandler");

    virtual LXFlavor GetFlavor() const = 0;
    /// Appends the flavors in which it can hand its data to other applications.
    virtual void AddFlavorsForExternalize(R8Vector<LXFlavor>& flavors) const = 0;
    /// Appends the flavors in which it can take data from them.
    virtual void AddFlavorsForInternalize(R8Vector<LXFlavor>& flavors) const = 0;
};

/// Carries data from a source to a target. Each handler that it answers may be null.
class IDataExchangeController : public ILXUnknown {
public:
    virtual bool16 IsReady() const = 0;
    virtual InterfacePtr<IDataExchangeHandler> QueryHandler(LXFlavor flavor) const = 0;
    /// Says which handler is about to get new data.
    virtual void SetCurrentHandler(IDataExchangeHandler* handler) = 0;
    virtual InterfacePtr<IDataExchangeHandler> QueryCurrentHandler() const = 0;
};
