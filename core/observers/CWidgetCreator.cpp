#include "core/observers/CWidgetCreator.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/ObjectModel.h"
#include "platform/host/Panorama.h"
#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

InterfacePtr<IControlView> QueryParentOrDefault(IControlView* parent)
{
    if (parent)
        return Hold(parent);

    const auto utils = UtilsBoss::QueryUtils<ILayoutUtils>();
    return utils ? utils->QueryDefaultParent() : nullptr;
}

} // namespace

InterfacePtr<IControlView> CWidgetCreator::CreateChildOf(IControlView* parent)
{
    const auto container = QueryParentOrDefault(parent);
    auto widget = container ? CreateObject<IControlView>(GetWidgetClassID()) : nullptr;
    if (!widget)
        return nullptr;

    InitControlData(widget);
    if (InterfacePtr<IPanelControlData> panel{container})
        panel->AddWidget(widget);
    widget->Init(GetWidgetID(), kZeroRect, /*rsrcID=*/0);
    return widget;
}

InterfacePtr<IControlView> CWidgetCreator::QueryWidget(IControlView* parent) const
{
    return Hold(FindDescendant(QueryParentOrDefault(parent), GetWidgetID()));
}

void CWidgetCreator::RecalcWidget()
{
    if (InterfacePtr<IObserver> observer{QueryWidget(nullptr)})
        observer->Update(kRecalcWidgetMsg, /*subject=*/nullptr, IPanorama::kIID, /*changedBy=*/nullptr);
}
