#include "dialogs/base/AbstractDialogObserver.h"

#include "platform/toolkit/PanelControlData.h"

void AbstractDialogObserver::AttachToWidget(const WidgetID& id, LXIID protocol, const IPanelControlData* panel)
{
    if (panel)
        AttachOnce(panel->FindWidget(id), protocol);
}

void AbstractDialogObserver::DetachFromWidget(const WidgetID& id, LXIID protocol,
                                              const IPanelControlData* panel)
{
    if (panel)
        DetachIfAttached(panel->FindWidget(id), protocol);
}

void AbstractDialogObserver::AttachOnce(const ILXUnknown* object, LXIID protocol)
{
    if (InterfacePtr<ISubject> subject{object}; subject && !subject->IsAttached(this, protocol))
        subject->AttachObserver(this, protocol);
}

void AbstractDialogObserver::DetachIfAttached(const ILXUnknown* object, LXIID protocol)
{
    if (InterfacePtr<ISubject> subject{object}; subject && subject->IsAttached(this, protocol))
        subject->DetachObserver(this, protocol);
}
