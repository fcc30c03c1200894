#include "standin/host/LayoutUtils.h"

#include "platform/host/Preferences.h"
#include "standin/host/Session.h"

namespace standin {

InterfacePtr<IWorkspaceObject> LayoutUtils::QueryCurrentWorkspace() const
{
    return QueryPreferences<IWorkspaceObject>(Session()->GetActiveContext());
}

void InstallLayoutUtils()
{
    DefineBoss(kUtilsBoss).With<LayoutUtils>();
}

} // namespace standin
