#pragma once

#include "platform/host/MatrixRecord.h"
#include "platform/host/Session.h"

/// The preferences of the context's workspace; without one, those of the session. May be null.
InterfacePtr<ILXUnknown> QueryPreferences(LXIID iid, const IActiveContext* context);

template <class Interface>
InterfacePtr<Interface> QueryPreferences(const IActiveContext* context)
{
    return Typed<Interface>(QueryPreferences(Interface::kIID, context));
}

/// Those of the session. May be null.
InterfacePtr<ILXUnknown> QuerySessionPreferences(LXIID iid);

template <class Interface>
InterfacePtr<Interface> QuerySessionPreferences()
{
    return Typed<Interface>(QuerySessionPreferences(Interface::kIID));
}

/// How transformations and new items are measured.
class ITransformSessionPrefs : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x529};

    /// The coordinates in which transformations are given.
    virtual MatrixRecord GetCoordinates() const = 0;
    /// A Geometry::BoundsKind.
    virtual int32 GetBoundsKind() const = 0;
};
