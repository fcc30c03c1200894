#include "core/editbox/EditBoxViews.h"

#include "platform/host/Subject.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr LXIID kNudgeObservers[] = {kNudgeButtonObserverIID, kNudgeTextObserverIID};

} // namespace

CVDEditBoxView::~CVDEditBoxView() = default;
CVDErasablePanelView::~CVDErasablePanelView() = default;
NudgeEditBoxView::~NudgeEditBoxView() = default;

void NudgeEditBoxView::DoPostCreate()
{
    KSAbstractEditBoxView::DoPostCreate();

    const LXReal width = Saturate(GetFrame().Width());
    const LXReal height = Saturate(GetFrame().Height());
    if (width != 0 && height != 0)
        return;

    if (InterfacePtr<IDefaultSize> size{this}) {
        Resize({width != 0 ? width : size->GetDefaultWidth(), height != 0 ? height : size->GetDefaultHeight()},
               /*invalidate=*/false);
    }
}

void NudgeEditBoxView::Enable(bool16 enable, bool16 invalidate)
{
    if (enable == GetEnableState())
        return;

    CVDEditBoxView::Enable(enable, invalidate);
    if (!enable || !IsEnabled())
        return;
    if (IControlView* button = FindNudgeControl())
        button->Enable(enable, invalidate);
}

void NudgeEditBoxView::Disable(bool16 invalidate)
{
    CVDEditBoxView::Disable(invalidate);
    if (IControlView* button = FindNudgeControl())
        button->Disable(invalidate);
}

void NudgeEditBoxView::DoAutoAttach()
{
    AbstractControlView::DoAutoAttach();
    for (const LXIID iid : kNudgeObservers) {
        if (InterfacePtr<IObserver> observer{this, iid}) {
            observer->SetAttachIID(iid);
            observer->AutoAttach();
        }
    }
}

void NudgeEditBoxView::DoAutoDetach()
{
    KSHostedWidgetView::DoAutoDetach();
    for (const LXIID iid : kNudgeObservers) {
        if (InterfacePtr<IObserver> observer{this, iid})
            observer->AutoDetach();
    }
}

IControlView* NudgeEditBoxView::FindNudgeControl() const
{
    const InterfacePtr<IEditBoxAttributes> attributes{this};
    const ILXUnknown* parent = GetParentWidget(this);
    if (!attributes || !HasInterface(parent, IPanelControlData::kIID))
        return nullptr;

    const WidgetID id = attributes->GetNudgeButtonWidgetID();
    IControlView* button = FindDescendant(parent, id);
    return button ? button : FindDescendant(GetParentWidget(parent), id);
}
