#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/LayoutUtils.h"
#include "platform/toolkit/PanelControlData.h"

// How the classes of this folder find the workspace, and the style of a row widget.

/// May be null.
inline InterfacePtr<IWorkspaceObject> QueryCurrentWorkspace()
{
    const auto utils = UtilsBoss::QueryUtils<ILayoutUtils>();
    return utils ? utils->QueryCurrentWorkspace() : nullptr;
}

/// Invalid when the active context has none.
inline UIDRef GetActiveWorkspaceRef()
{
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    return GetUIDRef(context ? context->GetContextInterface(IWorkspaceObject::kIID) : nullptr);
}

/// Invalid when there is no row, or it stands for no style or group.
inline UIDRef GetStyleOfRow(const ILXUnknown* row)
{
    const InterfacePtr<IUIDData> data{row};
    return data ? data->Get() : UIDRef::gNull;
}

/// The first row that stands for the style, or kNotFound.
inline int32 FindRowOfStyle(const IPanelControlData* rows, UID style)
{
    for (int32 i = 0; rows && i < rows->Length(); ++i) {
        if (InterfacePtr<IUIDData> data{rows->GetWidget(i)}; data && data->Get().uid == style)
            return i;
    }
    return kNotFound;
}
