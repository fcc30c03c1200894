#pragma once

#include "core/plugin/Export.h"
#include "platform/host/ControlData.h"
#include "platform/host/R8Vector.h"

class ILXStream;
class IObserver;

/// Lists the IDs under which further observers stand on a widget's boss, and attaches and detaches them,
/// in list order, along with the view. An ID that names no observer is skipped.
class GIZMOTRAY_EXPORT CControlViewObservers : public CLXUnknown<IControlViewObservers> {
public:
    using CLXUnknown::CLXUnknown;

    void OnDoAutoAttach(IControlView* view) override;
    void OnDoAutoDetach(IControlView* view) override;
    virtual ~CControlViewObservers() = default;
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// An ID is listed only once.
    void AddObserverID(const LXIID& iid);

private:
    void TellObservers(void (IObserver::*news)());

    R8Vector<LXIID> fObserverIDs;
};
