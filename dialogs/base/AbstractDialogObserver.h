#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Subject.h"

class IPanelControlData;

/// The base of the observers of a dialog's panels. A subclass attaches to its widgets in AutoAttach, detaches
/// from them in AutoDetach, and hears of them in Update.
class GIZMOTRAY_EXPORT AbstractDialogObserver : public CObserver {
public:
    explicit AbstractDialogObserver(ILXUnknown* boss) : CObserver(boss, IObserver::kIID) {}

protected:
    /// The widget may lie at any depth. Nothing happens when it is missing, or is observed already.
    void AttachToWidget(const WidgetID& id, LXIID protocol, const IPanelControlData* panel);
    void DetachFromWidget(const WidgetID& id, LXIID protocol, const IPanelControlData* panel);

    /// The same for the subject of any object's boss. The object may be null.
    void AttachOnce(const ILXUnknown* object, LXIID protocol);
    void DetachIfAttached(const ILXUnknown* object, LXIID protocol);
};
