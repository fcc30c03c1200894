#pragma once

#include "platform/host/Unknown.h"

class DataObjectIterator;
class IControlView;
class IDragDropSource;
class IDragDropTarget;

/// An optional service of the session that keeps the user away from parts of the interface.
class IVetoService : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1641F};
    static constexpr int16 kDropRefused = 1;

    virtual bool16 VetoesWidget(const IControlView* widget) const = 0;
    /// Any answer but kDropRefused lets the drop be.
    virtual int16 JudgeDrop(const IDragDropTarget* target, DataObjectIterator* data,
                            const IDragDropSource* source) const = 0;
};
