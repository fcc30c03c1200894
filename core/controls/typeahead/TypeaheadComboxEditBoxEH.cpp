#include "core/controls/typeahead/TypeaheadComboxEditBoxEH.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

bool16 TypeaheadComboxEditBoxEH::KeyDown(IEvent* event)
{
    // An observer of the final selection may let go of the widget.
    const auto self = Hold(this);
    const VirtualKey key = event->GetVirtualKey();
    if ((key == kVirtualUpArrowKey || key == kVirtualDownArrowKey) && IsOptionAltKeyPressed()) {
        MoveKeyFocusToList();
        return true;
    }

    if (key == kVirtualReturnKey || key == kVirtualEnterKey || key == kVirtualTabKey) {
        const InterfacePtr<IDropDownListController> controller{GetParentWidget(this)};
        Broadcast(controller, kDropDownSelectionMsg, IStringListControlData::kIID);
    }
    return TypeaheadEditBoxEH::KeyDown(event);
}

void TypeaheadComboxEditBoxEH::PostGetKeyFocus()
{
    fChanged = false;
    TypeaheadEditBoxEH::PostGetKeyFocus();
}

void TypeaheadComboxEditBoxEH::PostGiveUpKeyFocus()
{
    fChanged = false;
    RememberKeyFocus();
    // The text is already the selected entry, so there is no entry to apply, as the base would on leaving.
    TypeaheadEditBoxEH::PostGetKeyFocus();
}

bool16 TypeaheadComboxEditBoxEH::SelectionListSelectItem(int32 index, bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IDropDownListController> controller{GetParentWidget(this)}) {
        controller->Select(index, invalidate, notify);
        if (const int32 selected = controller->GetSelected(); selected != IDropDownListController::kNoSelection)
            ShowEntry(selected);
    }
    return true;
}

bool16 TypeaheadComboxEditBoxEH::SelectionListItemIsEnabled(int32 index) const
{
    const InterfacePtr<IDropDownListController> controller{GetParentWidget(this)};
    return controller && controller->IsRowEnabled(index);
}

int32 TypeaheadComboxEditBoxEH::SelectionListGetIndex(const LXString& text) const
{
    const InterfacePtr<IStringListControlData> entries{GetParentWidget(this)};
    return entries ? entries->GetIndex(text, SkipIfDisabled()) : kNotFound;
}

int32 TypeaheadComboxEditBoxEH::SelectionListGetIndexOfPartialString(const LXString& text) const
{
    const InterfacePtr<IStringListControlData> entries{GetParentWidget(this)};
    return entries ? entries->GetIndexStartingWith(text, /*from=*/0, SkipIfDisabled()) : kNotFound;
}

int32 TypeaheadComboxEditBoxEH::SelectionListGetLength() const
{
    const InterfacePtr<IStringListControlData> entries{GetParentWidget(this)};
    return entries ? entries->Length() : 0;
}

LXString TypeaheadComboxEditBoxEH::GetTextDataString() const
{
    const InterfacePtr<ITextControlData> text{this};
    return text ? text->GetString() : LXString{};
}

void TypeaheadComboxEditBoxEH::ShowEntry(int32 index)
{
    const InterfacePtr<IStringListControlData> entries{GetParentWidget(this)};
    const InterfacePtr<IPanelControlData> panel{entries};
    const InterfacePtr<ITextControlData> text{panel ? panel->GetWidget(0) : nullptr};
    if (!text)
        return;

    LXString entry = entries->GetString(index);
    if (entry.IsTranslatable())
        entry.Translate();
    entry.SetTranslatable(false);
    text->SetString(entry);
    fChanged = true;
}

void TypeaheadComboxEditBoxEH::MoveKeyFocusToList()
{
    const IControlView* list = FindDescendant(QueryEnclosing<IPanelControlData>(this), kCompoundFocusWidgetID);
    if (InterfacePtr<IEventHandler> handler{list})
        MakeKeyFocusTarget(handler);
}

void TypeaheadComboxEditBoxEH::RememberKeyFocus()
{
    const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>();
    if (!utils || !utils->IsInPalette(InterfacePtr<IControlView>{this}) || !RememberFocusIfInPalette())
        return;
    if (const auto focus = QueryApplicationService<IKeyFocusManager>())
        focus->RememberPaletteFocus(this);
}
