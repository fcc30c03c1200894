#include "dialogs/base/CDialogController.h"

#include "platform/host/KeyFocus.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/toolkit/ButtonGroups.h"
#include "platform/toolkit/DialogNodes.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

void KeepOpenOnReturn(const IDialog* dialog)
{
    if (VDBase_UI_ModelessDialog* node = GetModelessDialogNode(dialog))
        node->SetTextEditReturnClosesDialog(false);
}

} // namespace

template <class Interface>
InterfacePtr<Interface> CDialogController::QueryInside(IPanelControlData* panel, const WidgetID& id) const
{
    const auto searched = QueryIfNilElseAddRef(panel);
    return InterfacePtr<Interface>{searched ? searched->FindWidget(id) : nullptr};
}

template <class Interface>
InterfacePtr<Interface> CDialogController::QueryRelated(IPanelControlData* panel, const WidgetID& id) const
{
    return InterfacePtr<Interface>{QueryRelatedWidget<IControlView>(QueryIfNilElseAddRef(panel), id).Get()};
}

void CDialogController::InitializeDialog(IActiveContext* context)
{
    const auto previous = std::exchange(fDialogContext, Hold(context));
    fDialogContext = QueryDialogContext();
    InitializeDialogFields(fDialogContext);
    SetInitialized(true);

    const auto dialog = QueryEnclosing<IDialog>(this);
    if (!dialog)
        return;

    if (IDialog::IsModalType(dialog->GetDialogType())) {
        if (const auto failed = QueryEnclosing<IDialogValidationStatus>(this))
            failed->Set(false);
    } else if (dialog->GetDialogType() == IDialog::kModeless) {
        if (InterfacePtr<IReturnKeepsDialogOpen> wish{this}; wish && wish->ReturnKeepsDialogOpen())
            KeepOpenOnReturn(dialog);
    }
}

void CDialogController::ResetDialog()
{
    SetInitialized(false);
    ResetDialogFields(fDialogContext);
    SetInitialized(true);
}

void CDialogController::DialogClosing()
{
    ClosingDialog(fDialogContext);
    fDialogContext = nullptr;
}

void CDialogController::GetName(LXString& name)
{
    if (!fName.IsEmpty())
        name = fName;
    else if (const auto window = QueryEnclosing<IWindow>(this))
        name = window->GetTitle();
}

void CDialogController::SetTextControlData(const WidgetID& id, const LXString& text, IPanelControlData* panel,
                                           bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryInside<ITextControlData>(panel, id))
        data->SetString(text, invalidate, notify, /*asApplied=*/true);
}

LXString CDialogController::GetTextControlData(const WidgetID& id, IPanelControlData* panel)
{
    const auto data = QueryInside<ITextControlData>(panel, id);
    return data ? data->GetString() : kNullString;
}

void CDialogController::SetTextValue(const WidgetID& id, LXReal value, IPanelControlData* panel,
                                     bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryInside<ITextValue>(panel, id))
        data->SetTextFromValue(value, invalidate, notify);
}

LXReal CDialogController::GetTextValue(const WidgetID& id, IPanelControlData* panel, bool16* isInvalid,
                                       bool16* isBlank)
{
    const auto data = QueryRelated<ITextValue>(panel, id);
    return data ? data->GetTextAsValue(isInvalid, isBlank) : 0;
}

void CDialogController::SetTextValueControlState(const WidgetID& id, ITextValue::TextControlState state,
                                                 IPanelControlData* panel, bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryInside<ITextValue>(panel, id))
        data->SetControlState(state, invalidate, notify);
}

ITextValue::TextControlState CDialogController::GetTextValueControlState(const WidgetID& id,
                                                                         IPanelControlData* panel)
{
    const auto data = QueryRelated<ITextValue>(panel, id);
    return data ? data->GetControlState() : ITextValue::TextControlState{};
}

void CDialogController::SetBooleanControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel,
                                              bool16 invalidate, bool16 notify)
{
    const auto data = QueryRelated<IBooleanControlData>(panel, id);
    if (data && selected)
        data->Select(invalidate, notify);
    else if (data)
        data->Deselect(invalidate, notify);
}

bool16 CDialogController::GetBooleanControlData(const WidgetID& id, IPanelControlData* panel) const
{
    const auto data = QueryRelated<IBooleanControlData>(panel, id);
    return data && data->IsSelected();
}

void CDialogController::SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel,
                                               bool16 invalidate, bool16 notify)
{
    SetTriStateControlData(id, selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
                           panel, invalidate, notify);
}

void CDialogController::SetTriStateControlData(const WidgetID& id, ITriStateControlData::TriState state,
                                               IPanelControlData* panel, bool16 invalidate, bool16 notify)
{
    if (const auto data = QueryRelated<ITriStateControlData>(panel, id))
        data->SetState(state, invalidate, notify);
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(const WidgetID& id,
                                                                         IPanelControlData* panel)
{
    const auto data = QueryRelated<ITriStateControlData>(panel, id);
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}

WidgetID CDialogController::GetSelectedClusterWidget(const WidgetID& cluster, IPanelControlData* panel)
{
    const auto selection = QueryRelated<IClusterSelection>(panel, cluster);
    const auto member = selection ? selection->QuerySelectedWidget() : nullptr;
    return member ? member->GetWidgetID() : kInvalidWidgetID;
}

void CDialogController::SetSelectedClusterWidget(const WidgetID& cluster, const WidgetID& member,
                                                 IPanelControlData* panel, bool16 invalidate, bool16 notify)
{
    const IControlView* button = FindDescendant(QueryRelated<IPanelControlData>(panel, cluster), member);
    if (InterfacePtr<ITriStateControlData> triState{button})
        triState->Select(invalidate, notify);
    else if (InterfacePtr<IBooleanControlData> boolean{button})
        boolean->Select(invalidate, notify);
}

InterfacePtr<IStringListControlData>
CDialogController::QueryListControlDataInterface(const WidgetID& id, IPanelControlData* panel) const
{
    return QueryRelated<IStringListControlData>(panel, id);
}

InterfacePtr<IPanelControlData> CDialogController::QueryIfNilElseAddRef(IPanelControlData* panel) const
{
    return panel ? Hold(panel) : InterfacePtr<IPanelControlData>{this};
}

void CDialogController::SelectDialogWidget(const WidgetID& id)
{
    const auto dialog = QueryEnclosing<IDialog>(this);
    const InterfacePtr<IKeyFocusHandler> focus{dialog};
    const InterfacePtr<IEventHandler> handler{FindDescendant(dialog, id)};
    if (focus && handler)
        focus->SetCurrentTargetEventHandler(handler, /*askHolder=*/false);
}
