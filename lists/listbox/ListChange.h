#pragma once

#include "platform/host/Subject.h"
#include "platform/toolkit/ListBox.h"

/// How the data and the controller of a list box make a change known.
inline void AnnounceListChange(const ILXUnknown* list, bool16 invalidate, bool16 notify, ClassID message)
{
    if (InterfacePtr<IControlView> view{list}; view && invalidate)
        view->Invalidate();
    if (notify)
        Broadcast(list, message, IListControlData::kIID);
}
