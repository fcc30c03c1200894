#pragma once

#include "platform/graphics/Port.h"

/// Keeps a port in device coordinates. Unlike a saved state, it leaves the path that was built meanwhile.
/// A port without an extension keeps its transform.
class DeviceSpace {
public:
    explicit DeviceSpace(const ILXUnknown* port) : fPort(port)
    {
        if (!fPort)
            return;
        fSaved = fPort->GetTransform();
        fPort->SetTransform({});
    }

    DeviceSpace(const DeviceSpace&) = delete;
    DeviceSpace& operator=(const DeviceSpace&) = delete;

    ~DeviceSpace()
    {
        if (fPort)
            fPort->SetTransform(fSaved);
    }

    /// The transform that the port had.
    const LXMatrix& ToDevice() const { return fSaved; }

private:
    InterfacePtr<IPortExtension> fPort;
    LXMatrix fSaved;
};
