#include "dialogs/loadstyles/CLoadStyleDialog.h"

#include "dialogs/loadstyles/LoadStyleListNodeID.h"
#include "platform/host/styles/LoadStyles.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

constexpr KeyValuePair<WidgetID, LXIID> kWidgetProtocols[] = {
    {kCheckAllButtonID, IBooleanControlData::kIID},
    {kUncheckAllButtonID, IBooleanControlData::kIID},
    {kLoadStylesListID, ITreeViewController::kIID},
};

void SetText(const ILXUnknown* dialog, WidgetID id, const LXString& text)
{
    if (InterfacePtr<ITextControlData> data{FindDescendant(dialog, id)})
        data->SetString(text, /*invalidate=*/true, /*notify=*/true, /*asApplied=*/true);
}

void ShowClashWidgets(const ILXUnknown* dialog, bool show)
{
    for (WidgetID id : {kClashHeadingID, kClashPanelID}) {
        if (IControlView* widget = FindDescendant(dialog, id))
            widget->Show(show);
    }
}

void DescribeNothing(const ILXUnknown* dialog)
{
    SetText(dialog, kStyleDescriptionID, kNullString);
    ShowClashWidgets(dialog, /*show=*/false);
}

LXString NameInSource(const ILXUnknown* dialog, const LoadStyleListNodeID& row)
{
    if (!row.GetStyleUID().IsValid())
        return row.GetStyleName();

    const UIDRef workspace = Peek<ILoadStylesData>(dialog)->GetSourceDocument()->GetWorkspace();
    return UtilsBoss::QueryUtils<IStyleUtils>()->GetFullName({workspace.dataBase, row.GetStyleUID()},
                                                             row.GetStyleProtocol());
}

void CheckAll(const ILXUnknown* dialog, bool checked)
{
    for (LXIID protocol : {kFirstStyleTableIID, kSecondStyleTableIID})
        Peek<ILoadStylesData>(dialog)->SetCheckAllState(checked, protocol);

    const InterfacePtr<ITreeViewMgr> tree{FindDescendant(dialog, kLoadStylesListID)};
    if (InterfacePtr<ITreeViewHierarchyAdapter> adapter{tree})
        tree->NodeChanged(adapter->GetRootNode(), /*childrenChanged=*/true, /*redrawNow=*/false);
}

} // namespace

void CLoadStyleDialog::PopulateList()
{
    const InterfacePtr<ILoadStylesData> data{this};
    LoadStyleElementList::PopulateList(data->GetSourceDocument(), data->GetProtocols());
}

void CLoadStyleDialog::InitializeDialogFields(IActiveContext*)
{
    PopulateList();
    PrepareStylesList(LoadStyleElementList::fStylesList);

    const IControlView* list = FindDescendant(this, kLoadStylesListID);
    if (InterfacePtr<ITreeViewController> selection{list})
        selection->DeselectAll(/*notify=*/true, /*changeHilite=*/true);
    if (InterfacePtr<ITreeViewMgr> tree{list}) {
        tree->ClearTree(/*collapseAll=*/true);
        tree->RebuildTree(/*collapseAll=*/false);
    }
    DescribeNothing(this);
}

void CLoadStyleDialog::ApplyDialogFields(IActiveContext*, const WidgetID&)
{
    EmptyList();
    Peek<ILoadStylesData>(this)->SetCancelled(false);
}

void CLoadStyleDialog::UserCancelled()
{
    Peek<ILoadStylesData>(this)->SetCancelled(true);
    EmptyList();
}

/// The rows go first, as they may still look at their items.
void CLoadStyleDialog::EmptyList()
{
    if (InterfacePtr<ITreeViewMgr> tree{FindDescendant(this, kLoadStylesListID)})
        tree->ClearTree(/*collapseAll=*/false);
    LoadStyleElementList::ResetList();
}

void CLoadStyleDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : kWidgetProtocols)
        AttachToWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void CLoadStyleDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : kWidgetProtocols)
        DetachFromWidget(widget, protocol, Peek<IPanelControlData>(this));
}

void CLoadStyleDialogObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                      void* changedBy)
{
    if (InterfacePtr<IControlView> widget{subject}) {
        const WidgetID id = widget->GetWidgetID();
        if (change == kSelectedMsg && id == kCheckAllButtonID)
            HandleCheckAll();
        else if (change == kSelectedMsg && id == kUncheckAllButtonID)
            HandleUnCheckAll();
        else if (change == kListSelectionChangedMsg && id == kLoadStylesListID)
            DescribeSelection(widget);
    }
    CDialogObserver::Update(change, subject, protocol, changedBy);
}

void CLoadStyleDialogObserver::DescribeSelection(const IControlView* list)
{
    const NodeIDList selection = Peek<ITreeViewController>(list)->GetSelectedItems();
    const LoadStyleListNodeID* row = selection.size() == 1 ? AsLoadStyleListNodeID(selection.front()) : nullptr;
    if (!row)
        return DescribeNothing(this);

    const LXString name = NameInSource(this, *row);
    SetText(this, kStyleDescriptionID, GetStyleDescription(name, row->GetStyleProtocol()));
    if (row->IsClashing())
        SetText(this, kClashDescriptionID, GetClashDescription(name, row->GetStyleProtocol()));
    ShowClashWidgets(this, row->IsClashing());
}

void CLoadStyleDialogObserver::HandleCheckAll()
{
    CheckAll(this, /*checked=*/true);
}

void CLoadStyleDialogObserver::HandleUnCheckAll()
{
    CheckAll(this, /*checked=*/false);
}
