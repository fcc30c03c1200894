#include "core/observers/CWidgetObserver.h"

#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

template <class Interface>
InterfacePtr<Interface> CWidgetObserver::QueryWidget(const WidgetID& widget, const ILXUnknown* under) const
{
    return QueryRelatedWidget<Interface>(under ? under : this, widget);
}

void CWidgetObserver::SetTextControlData(const WidgetID& widget, const LXString& text, ILXUnknown* under,
                                         bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryWidget<ITextControlData>(widget, under))
        data->SetString(text, invalidate, notify, /*asApplied=*/true);
}

LXString CWidgetObserver::GetTextControlData(const WidgetID& widget, ILXUnknown* under)
{
    const auto data = QueryWidget<ITextControlData>(widget, under);
    return data ? data->GetString() : LXString{};
}

void CWidgetObserver::SetTriStateControlData(const WidgetID& widget, const TriState& state, ILXUnknown* under,
                                             bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryWidget<ITriStateControlData>(widget, under))
        data->SetState(state, invalidate, notify);
}

CWidgetObserver::TriState CWidgetObserver::GetTriStateControlData(const WidgetID& widget, ILXUnknown* under)
{
    const auto data = QueryWidget<ITriStateControlData>(widget, under);
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

void CWidgetObserver::AttachToWidget(const WidgetID& widget, const LXIID& protocol, const LXIID& attachIID,
                                     ILXUnknown* under)
{
    if (const auto subject = QueryWidget<ISubject>(widget, under))
        subject->AttachObserver(this, protocol, attachIID);
}

void CWidgetObserver::DetachFromWidget(const WidgetID& widget, const LXIID& protocol, const LXIID& attachIID,
                                       ILXUnknown* under)
{
    if (const auto subject = QueryWidget<ISubject>(widget, under))
        subject->DetachObserver(this, protocol, attachIID);
}
