#include "standin/host/LayoutUtils.h"

#include "platform/host/Preferences.h"
#include "platform/host/documents/Presentations.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/tracking/Snapping.h"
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

IDocument* LayoutUtils::GetFrontDocument() const
{
    return Peek<IDocument>(Session()->GetActiveContext()->GetContextInterface(IDocument::kIID));
}

InterfacePtr<IControlView> LayoutUtils::QueryFrontView() const
{
    const ILXUnknown* view = Session()->GetActiveContext()->GetContextInterface(IControlView::kIID);
    return InterfacePtr<IControlView>{Peek<ILayoutData>(view)};
}

LXPoint LayoutUtils::GlobalToPasteboard(POINT globalPoint, const IControlView* view) const
{
    const LXPoint point{globalPoint};
    return view ? view->WindowToContentTransform(view->GlobalToWindow(point)) : point;
}

InterfacePtr<IPointAdjuster> LayoutUtils::QueryFirstAdjuster(const IControlView* view) const
{
    return InterfacePtr<IPointAdjuster>{view, kFirstAdjusterIID};
}

InterfacePtr<IPointAdjuster> LayoutUtils::QuerySecondAdjuster(const IControlView* view) const
{
    return InterfacePtr<IPointAdjuster>{view, kSecondAdjusterIID};
}

LXPoint LayoutUtils::AdjustPoint(const LXPoint& point, const IPointAdjuster* first,
                                 const IPointAdjuster* second, const LXMatrix& contentToWindow) const
{
    const LXPoint scale = contentToWindow.GetScale();
    return {first ? first->Adjust(point.x, scale.x) : point.x,
            second ? second->Adjust(point.y, scale.y) : point.y};
}

bool16 LayoutUtils::TestViewMode(const ILXUnknown* view) const
{
    return HasInterface(view ? view : QueryFrontView().Get(), kShowsAsPrintedMarkerIID);
}

void InstallLayoutUtils()
{
    DefineBoss(kUtilsBoss).With<LayoutUtils>();
}

} // namespace standin
