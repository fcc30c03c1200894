#include "core/controls/typeahead/TypeaheadDropDownEH.h"

#include "core/controls/typeahead/TypeAheadScope.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/WidgetUtils.h"
#include "platform/win32/System.h"

namespace {

bool IsForTheList(const IEvent* event)
{
    switch (event->GetVirtualKey()) {
    case kVirtualTabKey:
    case kVirtualReturnKey:
    case kVirtualEnterKey:
    case kVirtualEscapeKey:
    case kVirtualLeftArrowKey:
    case kVirtualRightArrowKey:
    case kVirtualUpArrowKey:
    case kVirtualDownArrowKey:
    case kVirtualPageUpKey:
    case kVirtualPageDownKey:
    case kVirtualHomeKey:
    case kVirtualEndKey: return true;
    default: return event->CmdKeyDown() || event->OptionAltKeyDown();
    }
}

} // namespace

bool16 TypeaheadDropDownEH::KeyDown(IEvent* event)
{
    return IsForTheList(event) ? KSHostedWidgetEH::KeyDown(event) : HandleTypeAhead(event);
}

bool16 TypeaheadDropDownEH::HandleTypeAhead(IEvent* event)
{
    if (timedOut())
        fPrefix.Clear();

    if (event->GetVirtualKey() == kVirtualBackspaceKey)
        fPrefix.Truncate(1);
    else
        fPrefix.Append(event->GetCharacter());
    if (!fPrefix.IsEmpty())
        SelectEntryWithPrefix();

    event->SetSystemHandled(true);
    return true;
}

bool16 TypeaheadDropDownEH::timedOut()
{
    const uint32 now = GetTickCount();
    return static_cast<int32>(now - std::exchange(fTimeOfLastKey, now)) > fkTimeOutPeriod;
}

void TypeaheadDropDownEH::SelectEntryWithPrefix()
{
    fPrefix.SetTranslated();
    const InterfacePtr<IStringListControlData> entries{this};
    const int32 index =
        entries ? entries->GetIndexStartingWith(fPrefix, /*from=*/0, /*skipDisabled=*/false) : fkInvalidIndex;
    if (index == fkInvalidIndex)
        return fPrefix.Truncate(1);

    const TypeAheadScope scope{InterfacePtr<ITypeAheadOwner>{GetParentWidget(this)}};
    if (InterfacePtr<IDropDownListController> controller{this})
        controller->Select(index);
}
