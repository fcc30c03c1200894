// The table of panels: loading them, and giving and taking their rows.

#include "dialogs/selectable/CSelectableDialogSwitcher.h"

#include "platform/host/ClassIDList.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/ServiceRegistry.h"
#include "platform/host/Session.h"
#include "platform/host/Stream.h"
#include "platform/host/dialogs/Creators.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/DialogServices.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/TreeView.h"

#include <ranges>

namespace {

/// How far below the group panel a panel is sought.
constexpr int32 kPanelDepth = 2;

LXString NameOf(const IControlView* panel)
{
    const InterfacePtr<ITextControlData> text{panel};
    return text ? text->GetString() : kNullString;
}

InterfacePtr<IKeyFocusHandler> QueryDialogFocus(const ILXUnknown* widget)
{
    return InterfacePtr<IKeyFocusHandler>{QueryEnclosing<IDialog>(widget)};
}

/// Only compares the handler, which nobody holds.
bool Encloses(const ILXUnknown* widget, const IEventHandler* handler)
{
    const auto enclosesIt = [&](const IControlView* child) { return Encloses(child, handler); };
    return handler &&
           (Peek<IEventHandler>(widget) == handler || std::ranges::any_of(ChildrenOf(widget), enclosesIt));
}

/// Neither the manager nor the dialog counts its target, so neither may keep one in a panel that is leaving.
void WithdrawKeyFocus(const IControlView* panel)
{
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    if (manager && Encloses(panel, manager->GetKeyFocusHandler()))
        manager->ClearKeyFocus(/*askHolder=*/false);

    const auto focus = QueryDialogFocus(panel);
    if (focus && Encloses(panel, focus->GetCurrentTargetEventHandler()))
        focus->SetTargetEventHandler(nullptr);
}

} // namespace

CSelectableDialogSwitcher::CSelectableDialogSwitcher(ILXUnknown* boss)
    : CLXUnknown(boss), fDialogServiceID(GetClass(boss).Get())
{
}

void CSelectableDialogSwitcher::SetDialogServiceID(ServiceID service, const WidgetID& groupPanel,
                                                   const WidgetID& selectionWidget, const WidgetID& titleText)
{
    PreDirty();
    fDialogServiceID = service;
    fGroupPanelID = groupPanel;
    fSelectionWidgetID = selectionWidget;
    fTitleTextID = titleText;
}

InterfacePtr<IPanelControlData> CSelectableDialogSwitcher::QueryGroupPanelControlData()
{
    InterfacePtr<IPanelControlData> group{FindDescendant(this, fGroupPanelID)};
    return group ? group : InterfacePtr<IPanelControlData>{this};
}

void CSelectableDialogSwitcher::LoadIfNecessary()
{
    if (!fPanelsLoaded)
        LoadDialogPanels();
}

void CSelectableDialogSwitcher::LoadDialogPanels()
{
    if (!fPanelsLoaded) {
        SetPersistent<bool16>(fPanelsLoaded, true);
        CreatePanels();
    }
    // The rows were added quietly: have the list read them.
    if (InterfacePtr<ITreeViewMgr> tree{FindSelectionWidget()})
        tree->ClearTree(/*collapseAll=*/false);
}

void CSelectableDialogSwitcher::CreatePanels()
{
    const auto registry = QuerySessionService<IServiceRegistry>();
    const int32 providerCount = registry->GetProviderCount(fDialogServiceID);
    const R8Vector<ClassID> order = ReadPanelOrder();
    DropBlankRow();

    for (int32 i = 0; i < providerCount; ++i) {
        if (InterfacePtr<IPanelCreator> creator{registry->QueryProvider(fDialogServiceID, i)})
            AddPanelOf(creator, order);
    }
}

/// Also leaves the order in the boss's class list.
R8Vector<ClassID> CSelectableDialogSwitcher::ReadPanelOrder()
{
    R8Vector<ClassID> order;
    if (InterfacePtr<IDialogCreator> creator{this})
        creator->GetOrderedPanelIDs(order);
    if (InterfacePtr<IClassIDList> classes{this}) {
        for (ClassID panelClass : order)
            classes->Add(panelClass, IClassIDList::kAppend);
    }
    return order;
}

/// The resource of a selection widget may come with one, as a placeholder.
void CSelectableDialogSwitcher::DropBlankRow()
{
    if (SelectionWidgetLength() != 1)
        return;

    LXString text = SelectionWidgetGetString(0);
    text.StripWhiteSpace(LXString::kOuterSpace);
    if (text.IsEmpty())
        SelectionWidgetClear(/*invalidate=*/false, /*notify=*/false);
}

void CSelectableDialogSwitcher::AddPanelOf(IPanelCreator* creator, const R8Vector<ClassID>& order)
{
    const auto panel = creator->CreatePanelForDialog(fDialogServiceID);
    if (!panel)
        return;

    AdjustForWritingDirection(panel);
    int32 position = kLastPosition;
    if (!order.empty())
        GetAdjustedPanelPosition(panel, order, position);
    AddDialogPanel(panel, NameOf(panel), position, creator->AutoShowPanel());
}

void CSelectableDialogSwitcher::GetAdjustedPanelPosition(IControlView* panel, const R8Vector<ClassID>& order,
                                                         int32& position)
{
    const int32 rank = IndexIn(order, GetClass(panel));
    if (rank == kNotFound)
        return;

    for (int32 row = 0, rowCount = SelectionWidgetLength(); row < rowCount; ++row) {
        const int32 rankOfRow = IndexIn(order, GetClass(FindPanelOfRow(row)));
        if (rankOfRow == kNotFound || rankOfRow > rank) {
            position = row;
            return;
        }
    }
}

void CSelectableDialogSwitcher::AddDialogPanel(IControlView* panel, const LXString& name, int32 position,
                                               bool16 inList)
{
    PreDirty();
    QueryGroupPanelControlData()->AddWidget(panel, position, /*invalidate=*/true);
    panel->Hide();

    int32 row = kNoRow;
    if (inList) {
        const int32 index = position == kLastPosition ? kAppendRow : position;
        SelectionWidgetAddString(name, index, /*invalidate=*/false, /*notify=*/false);
        row = index == kAppendRow ? SelectionWidgetLength() - 1 : index;
    }
    if (row != kNoRow)
        MakeRoomForRow(row);
    fPanels.push_back(
        {.panelID = panel->GetWidgetID(), .listIndex = row, .inList = inList, .autoVisible = inList});
}

void CSelectableDialogSwitcher::RemoveDialogPanel(IControlView* panel)
{
    const auto leaving = Hold(panel);
    const WidgetID id = panel->GetWidgetID();
    if (!FindEntry(id))
        return;

    const int32 row = GetDialogPanelIndex(id);
    if (row != kNoRow) {
        SelectionWidgetRemoveString(row, /*invalidate=*/false, /*notify=*/false);
        ShowHideDialogPanel(row, /*show=*/false);
    }
    if (const auto focus = QueryDialogFocus(this))
        focus->SetCurrentTargetEventHandler(nullptr, /*askHolder=*/true);
    WithdrawKeyFocus(panel);
    QueryGroupPanelControlData()->RemoveWidget(panel, /*invalidate=*/true, /*deletePersistent=*/false);

    const auto erased = std::ranges::remove_if(
        fPanels, [&](const DialogPanelEntry& entry) { return entry.panelID == id && entry.listIndex == row; });
    fPanels.erase(erased.begin(), erased.end());
    if (row != kNoRow)
        CloseRemovedRow(row);
}

void CSelectableDialogSwitcher::CloseRemovedRow(int32 row)
{
    const bool selectionMoves = fCurrentPanelIndex >= row;
    if (fCurrentPanelIndex == row)
        fCurrentPanelIndex = kNoRow;
    CloseGapAt(row);
    if (selectionMoves)
        SelectionWidgetSelect(fCurrentPanelIndex, /*invalidate=*/true, /*notify=*/false);
    if (fCurrentPanelIndex != kNoRow)
        RevealGroupPanel();
}

void CSelectableDialogSwitcher::UnloadDialogPanels()
{
    PreDirty();
    fCurrentPanelIndex = kNoRow;
    fPanelsLoaded = false;
    fControllersReset = false;

    // In the dialog's own list, the panels stand among its buttons.
    const auto group = QueryGroupPanelControlData();
    const bool isDialogsOwnList = group == Peek<IPanelControlData>(this);
    for (const DialogPanelEntry& entry : std::exchange(fPanels, {})) {
        IControlView* panel = FindPanel(entry.panelID);
        WithdrawKeyFocus(panel);
        if (panel && isDialogsOwnList)
            group->RemoveWidget(panel, /*invalidate=*/true, /*deletePersistent=*/true);
    }
    if (!isDialogsOwnList)
        group->ReleaseAll(/*deletePersistent=*/true);
}

void CSelectableDialogSwitcher::ShowDialogPanel(const WidgetID& id, bool16 show)
{
    const DialogPanelEntry* entry = FindEntry(id);
    if (!entry || !entry->inList == !show)
        return;

    if (show)
        GiveRow(id);
    else
        TakeRowAway(id);
}

void CSelectableDialogSwitcher::GiveRow(const WidgetID& id)
{
    const IControlView* panel = FindPanel(id);
    if (!panel)
        return;

    SelectionWidgetAddString(NameOf(panel), kAppendRow, /*invalidate=*/true, /*notify=*/true);
    if (DialogPanelEntry* entry = FindEntry(id)) {
        entry->listIndex = SelectionWidgetLength() - 1;
        entry->inList = true;
    }
}

void CSelectableDialogSwitcher::TakeRowAway(const WidgetID& id)
{
    const int32 row = FindEntry(id)->listIndex;
    if (row != kNoRow) {
        if (row == fCurrentPanelIndex)
            SwitchDialogPanel(0, /*validateCurrent=*/true);
        // An invalid panel doesn't give way, and the first has none to give way to.
        if (row == fCurrentPanelIndex) {
            ShowHideDialogPanel(row, /*show=*/false);
            fCurrentPanelIndex = kNoRow;
        }
        SelectionWidgetRemoveString(row, /*invalidate=*/true, /*notify=*/true);
        CloseGapAt(row);
    }
    if (DialogPanelEntry* entry = FindEntry(id)) {
        entry->listIndex = kNoRow;
        entry->inList = false;
    }
}

void CSelectableDialogSwitcher::HideNonAutoShownPanels()
{
    // By position: a panel that comes to show on the way may change the table.
    for (int32 i = 0; i < LengthOf(fPanels); ++i) {
        if (const DialogPanelEntry entry = fPanels[i]; entry.listIndex != 0 && !entry.autoVisible)
            ShowDialogPanel(entry.panelID, /*show=*/false);
    }
    fControllersReset = false;
}

void CSelectableDialogSwitcher::RebuildIfNecessary()
{
    if (!fPanelsLoaded || SelectionWidgetLength() != 0)
        return;

    const auto entries = fPanels;
    for (int32 row = 0; row < LengthOf(entries); ++row) {
        for (const DialogPanelEntry& entry : entries) {
            const InterfacePtr<ITextControlData> name{entry.listIndex == row ? GetDialogPanel(entry.panelID)
                                                                             : nullptr};
            if (name) {
                SelectionWidgetAddString(name->GetString(), kAppendRow, /*invalidate=*/true, /*notify=*/true);
                break;
            }
        }
    }
    if (fCurrentPanelIndex != kNoRow)
        SelectionWidgetSelect(fCurrentPanelIndex, /*invalidate=*/true, /*notify=*/false);
}

void CSelectableDialogSwitcher::MakeRoomForRow(int32 row)
{
    for (DialogPanelEntry& entry : fPanels) {
        if (entry.listIndex >= row)
            ++entry.listIndex;
    }
    if (fCurrentPanelIndex >= row)
        ++fCurrentPanelIndex;
}

void CSelectableDialogSwitcher::CloseGapAt(int32 row)
{
    for (DialogPanelEntry& entry : fPanels) {
        if (entry.listIndex > row)
            --entry.listIndex;
    }
    if (fCurrentPanelIndex > row)
        --fCurrentPanelIndex;
}

bool16 CSelectableDialogSwitcher::SetKeyFocusToSelectionList()
{
    const InterfacePtr<IEventHandler> handler{FindSelectionWidget()};
    const auto focus = QueryDialogFocus(this);
    return focus && focus->SetCurrentTargetEventHandler(handler, /*askHolder=*/true);
}

IControlView* CSelectableDialogSwitcher::GetDialogPanel(const WidgetID& id)
{
    LoadIfNecessary();
    return QueryGroupPanelControlData()->FindWidget(id, /*levels=*/1);
}

WidgetID CSelectableDialogSwitcher::GetPanelWidgetID(int32 row) const
{
    const DialogPanelEntry* entry = FindEntryOfRow(row);
    return entry ? entry->panelID : kInvalidWidgetID;
}

int32 CSelectableDialogSwitcher::GetDialogPanelIndex(const WidgetID& id) const
{
    const auto latestFirst = std::views::reverse(fPanels);
    const auto entry = std::ranges::find(latestFirst, id, &DialogPanelEntry::panelID);
    return entry == latestFirst.end() ? kNoRow : entry->listIndex;
}

int32 CSelectableDialogSwitcher::GetPanelIndexInDialog(const int32& tablePosition) const
{
    return fPanels[tablePosition].listIndex;
}

bool16 CSelectableDialogSwitcher::GetPanelAutoVisible(const int32& row) const
{
    const DialogPanelEntry* entry = FindEntryOfRow(row);
    return !entry || entry->autoVisible;
}

DialogPanelEntry* CSelectableDialogSwitcher::FindEntry(const WidgetID& id)
{
    const auto entry = std::ranges::find(fPanels, id, &DialogPanelEntry::panelID);
    return entry == fPanels.end() ? nullptr : &*entry;
}

const DialogPanelEntry* CSelectableDialogSwitcher::FindEntryOfRow(int32 row) const
{
    const auto entry = std::ranges::find(fPanels, row, &DialogPanelEntry::listIndex);
    return entry == fPanels.end() ? nullptr : &*entry;
}

IControlView* CSelectableDialogSwitcher::FindPanel(const WidgetID& id)
{
    return QueryGroupPanelControlData()->FindWidget(id, kPanelDepth);
}

IControlView* CSelectableDialogSwitcher::FindPanelOfRow(int32 row)
{
    return row < 0 ? nullptr : FindPanel(GetPanelWidgetID(row));
}

IControlView* CSelectableDialogSwitcher::FindSelectionWidget() const
{
    return FindDescendant(this, fSelectionWidgetID);
}

void CSelectableDialogSwitcher::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferInt32(fCurrentPanelIndex);
    stream->XferID(fDialogServiceID);
    stream->XferBool(fPanelsLoaded);
    stream->XferID(fGroupPanelID);
    stream->XferID(fSelectionWidgetID);
    stream->XferID(fTitleTextID);
    stream->XferBool(fAutoResizable);
    ReadWriteDialogPanel(stream, fPanels);
}

void CSelectableDialogSwitcher::ReadWriteDialogPanel(ILXStream* stream, R8Vector<DialogPanelEntry>& panels)
{
    stream->XferList(panels, [stream](DialogPanelEntry& entry) {
        stream->XferID(entry.panelID);
        stream->XferInt32(entry.listIndex);
        stream->XferBool(entry.inList);
        stream->XferBool(entry.autoVisible);
    });
}
