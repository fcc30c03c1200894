#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Unknown.h"

/// A kind of data as the host keeps it.
using LXFlavor = uint16;

inline constexpr LXFlavor kNoFlavor = 0;
inline constexpr LXFlavor kLXTextFlavor = 1;
/// Plain text in the bytes of an IByteData, and the same as other applications are offered it.
inline constexpr LXFlavor kTEXTFlavor = 2;
inline constexpr LXFlavor kTEXTExternalFlavor = 3;

/// Whether data can be had in a flavor, and how well that flavor serves it. Left as it is made, it says no.
struct DataExchangeResponse {
    bool16 accepts = false;
    uint16 priority = 0;

    bool operator==(const DataExchangeResponse&) const = default;
};

/// The data on offer. It belongs to the caller, and is good for the call that it is passed to.
class DataObjectIterator {
public:
    virtual DataExchangeResponse FindFlavor(LXFlavor flavor) = 0;

protected:
    ~DataObjectIterator() = default;
};

/// On the boss of a handler whose data is raw bytes.
class IByteData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x750D};

    /// Keeps a copy.
    virtual void SetBytes(const void* start, int32 count) = 0;
};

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
