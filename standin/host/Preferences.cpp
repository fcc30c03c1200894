/*
 * Finds preferences on the workspace of the active context, or on the session's workspace if the
 * context is null or has none.
 */
#include "platform/host/Preferences.h"

InterfacePtr<ILXUnknown> QueryPreferences(LXIID iid, const IActiveContext* context)
{
    // A workspace that lacks the interface gives null; the session is not asked in its place.
    if (const ILXUnknown* workspace = context ? context->GetContextInterface(IWorkspaceObject::kIID) : nullptr)
        return InterfacePtr<ILXUnknown>{workspace, iid};
    return QuerySessionPreferences(iid);
}

InterfacePtr<ILXUnknown> QuerySessionPreferences(LXIID iid)
{
    return InterfacePtr<ILXUnknown>{GetExecutionContextSession()->QueryWorkspace(), iid};
}
