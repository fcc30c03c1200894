#include "standin/host/LayoutUtils.h"

#include "platform/host/Preferences.h"
#include "platform/host/documents/Presentations.h"
#include "standin/host/Session.h"

namespace standin {

InterfacePtr<IWorkspaceObject> LayoutUtils::QueryCurrentWorkspace() const
{
    return QueryPreferences<IWorkspaceObject>(Session()->GetActiveContext());
}

bool LayoutUtils::IsLayoutPresentation(IDocumentPresentation* presentation) const
{
    return HasInterface(presentation, kLayoutPresentationMarkerIID);
}

void InstallLayoutUtils()
{
    DefineBoss(kUtilsBoss).With<LayoutUtils>();
}

} // namespace standin
