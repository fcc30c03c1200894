/*
 * Collects kinds with their icons, child types, custom elements and a style to select, and turns
 * them into row widgets when BuildList runs. BuildList empties the panel, adds the rows from top
 * to bottom and then restores the selection. Custom elements hold no link to their rows: the index
 * of a top element is its row, and the row of a bottom element is counted back from the end of the
 * panel, so elements and rows must change together. Once fIsSetUp is true, adding or removing an
 * element changes the panel at once; before that, only the element lists change.
 */
#include "lists/styles/CStyleGroupListControlData.h"

#include "lists/styles/StyleLookUps.h"
#include "platform/host/Actions.h"
#include "platform/host/WindowList.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/TextControlData.h"

namespace {

// The same level that AddStyles gives the direct children of a root, as it raises fDepth from 0 to
// 1 before it makes rows.
constexpr int32 kElementLevel = 1;
/// The separator, and the action's name.
constexpr int32 kCustomActionRowCount = 2;

// Made afresh on each call, as its text is also the key by which the separator is found again
// among the bottom elements.
LXString Separator()
{
    LXString separator{"-"};
    separator.SetTranslatable(false);
    return separator;
}

// Works on its own copy, so the element keeps its untranslated name as its key. The result is
// marked as not translatable because it has been translated here already.
LXString Shown(LXString name)
{
    name.Translate();
    name.SetTranslatable(false);
    return name;
}

int32 IndexOfKey(const auto& entries, const auto& key)
{
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.key == key; });
    return found == entries.end() ? kNotFound : static_cast<int32>(found - entries.begin());
}

// A key that isn't there leaves the entries as they are.
void EraseKey(auto& entries, const auto& key)
{
    if (const int32 index = IndexOfKey(entries, key); index != kNotFound)
        entries.erase(entries.begin() + index);
}

// A boss may keep its rows in a panel under an ID of their own. That panel goes before the
// ordinary one.
LXIID RowsIIDOf(const ILXUnknown* list)
{
    return HasInterface(list, kListRowsIID) ? kListRowsIID : IPanelControlData::kIID;
}

// Takes the null that CreateItemWidget answers for a row it can't make, and adds nothing then.
void AppendRow(IPanelControlData* rows, IControlView* row)
{
    if (row)
        rows->AddWidget(row);
}

bool IsEnabledNow(IActionManager* actions, ActionID action)
{
    // The states are worked out anew for the active context, so the answer holds only for the
    // moment of the call.
    ActionStateList states{action};
    actions->UpdateActionStates(GetExecutionContextSession()->GetActiveContext(), &states, kNoMousePosition,
                                /*widget=*/nullptr);
    return states.GetState(0) & kActionEnabled;
}

} // namespace

CStyleGroupListControlData::CStyleGroupListControlData(ILXUnknown* boss) : CLXUnknown(boss) {}

CStyleGroupListControlData::~CStyleGroupListControlData() = default;

void CStyleGroupListControlData::SetupWorkspace(const UIDRef& workspace)
{
    if (InterfacePtr<IUIDData> data{this})
        data->Set(workspace);
}

UIDRef CStyleGroupListControlData::GetWorkspace()
{
    if (InterfacePtr<IUIDData> data{this}; data && data->Get() != UIDRef::gNull)
        return data->Get();

    const UIDRef workspace = GetActiveWorkspaceRef();
    SetupWorkspace(workspace);
    return workspace;
}

// Goes through SetStyleIconResource so that no kind is listed twice. The order in which kinds are
// first added is the order of their rows.
void CStyleGroupListControlData::AppendInterfaceID(const LXIID& kind)
{
    SetStyleIconResource(kind, {});
}

// Rows that have been made stay until the next BuildList.
void CStyleGroupListControlData::RemoveInterfaceID(const LXIID& kind)
{
    EraseKey(fKinds, kind);
}

R8Vector<LXIID> CStyleGroupListControlData::GetInterfaceIDList() const
{
    R8Vector<LXIID> kinds;
    for (const auto& [kind, icon] : fKinds)
        kinds.push_back(kind);
    return kinds;
}

void CStyleGroupListControlData::SetStyleIconResource(const LXIID& kind, const LXRsrcID& icon)
{
    if (const int32 index = IndexOfKey(fKinds, kind); index != kNotFound)
        fKinds[index].value = icon;
    else
        fKinds.push_back({kind, icon});
}

// An unlisted kind gives the same empty icon as one that was appended without an icon.
LXRsrcID CStyleGroupListControlData::GetStyleIconResource(const LXIID& kind) const
{
    const int32 index = IndexOfKey(fKinds, kind);
    return index == kNotFound ? LXRsrcID{} : fKinds[index].value;
}

// The child types decide which groups get a row: a group needs at least one descendant of such a
// type that isn't excluded.
void CStyleGroupListControlData::AppendChildTypeIID(const LXIID& childType)
{
    if (IndexIn(fChildTypes, childType) == kNotFound)
        fChildTypes.push_back(childType);
}

void CStyleGroupListControlData::Select(UID style, bool16 invalidate, bool16 notify)
{
    // When the style has no row, fSelectedStyle stays as it was, so the next BuildList tries the
    // earlier style again.
    const int32 row = style.IsValid() ? FindRowOfStyle(QueryConstPanelData(), style) : kNotFound;
    if (row != kNotFound)
        SetupSelectedStyle(style);
    SelectRow(row, invalidate, notify);
}

UID CStyleGroupListControlData::GetSelectedStyle() const
{
    const InterfacePtr<IPanelControlData> rows{this};
    return rows ? GetStyleOfRow(rows->GetWidget(GetSelectedRow())).uid : kInvalidUID;
}

void CStyleGroupListControlData::BuildList(bool16 leaveOutRootStyles)
{
    // Without a valid workspace, or without the exclusions or the panel below, the build ends
    // before the old rows are released, and the list stays as it was.
    const UIDRef workspace = GetWorkspace();
    if (!workspace.IsValid())
        return;

    // Without any child type HasListableContent would be false for every group, and the styles
    // inside groups would be missing.
    if (fChildTypes.empty())
        fChildTypes.push_back(kOrdinaryStyleKindIID);
    const InterfacePtr<IUIDListData> exclusions{this};
    const auto rows = QueryPanelData();
    if (!exclusions || !rows)
        return;

    // A copy, so that the root styles added during the build don't get into the exclusions of the
    // boss.
    UIDSet excluded{exclusions->Get().begin(), exclusions->Get().end()};
    // The old rows must go first, since the rows of bottom elements are counted from the end of
    // the panel. The custom action of the last build is dropped before the bottom elements get
    // their rows, or it would appear among them and AddCustomAction would have to take it out
    // again.
    rows->ReleaseAll(/*deletePersistent=*/true);
    fDepth = 0;
    DropCustomAction();

    AddElementRows(fTopElements, rows);
    AddStylesOfKinds(workspace, rows, excluded, leaveOutRootStyles);
    AddElementRows(fBottomElements, rows);
    AddCustomAction();

    // Rows are disabled by their number, so this waits until all rows are in place.
    if (DisablesGroups())
        DisableStyleGroups();
    Select(fSelectedStyle);
    fIsSetUp = true;
}

/// Kind by kind, the rows of each table of the workspace. The excluded styles grow by the root styles left out.
void CStyleGroupListControlData::AddStylesOfKinds(const UIDRef& workspace, IPanelControlData* rows,
                                                  UIDSet& excluded, bool16 leaveOutRootStyles)
{
    for (const auto& [kind, icon] : fKinds) {
        // A workspace without a table for this kind adds no rows, and the other kinds still get
        // theirs.
        const auto table = Instantiate<IStyleGroupManager>(workspace, kind);
        if (!table)
            continue;
        if (leaveOutRootStyles)
            excluded.insert(table->GetRootStyleUID());
        AddStyles(table->GetRootHierarchy(), rows, excluded, icon);
    }
}

// Forgets the workspace too, so the next GetWorkspace takes the one of the active context.
void CStyleGroupListControlData::ResetAll()
{
    fSelectedStyle = kInvalidUID;
    fDepth = 0;
    fTopElements.clear();
    fBottomElements.clear();
    fKinds.clear();
    fChildTypes.clear();
    fCustomActionAdded = false;
    fCustomActionName.Clear();
    // The flag is cleared even when there is no panel. Rows are released only if the list had been
    // built.
    if (const auto rows = QueryPanelData(); std::exchange(fIsSetUp, false) && rows)
        rows->ReleaseAll(/*deletePersistent=*/true);
    SetupWorkspace(UIDRef::gNull);
}

void CStyleGroupListControlData::AddStyles(const IStyleGroupHierarchy* node, IPanelControlData* rows,
                                           const UIDSet& excluded, const LXRsrcID& icon)
{
    // Raised for the children and lowered again at the end, also for a null node, so that siblings
    // keep their level. A style in a group below the root gets level 2, and its group level 1.
    ++fDepth;
    for (int32 i = 0; node && i < node->GetChildCount(); ++i) {
        const UIDRef childRef{GetDataBase(node), node->GetChildUID(i)};
        const auto child = Instantiate<IStyleGroupHierarchy>(childRef);
        const auto type = child ? child->GetNodeType() : IStyleGroupHierarchy::kNoNode;
        const bool hasRow = !excluded.contains(childRef.uid);

        if (type == IStyleGroupHierarchy::kStyleNode && hasRow) {
            AppendRow(rows, CreateItemWidget(childRef, fDepth, /*disabled=*/false, icon));
        } else if (type == IStyleGroupHierarchy::kGroupNode && HasListableContent(child, excluded)) {
            // An excluded group loses only its own row. Its content is still listed, one level
            // deeper than the group would have been. A group without listable content is skipped
            // with everything below it.
            if (hasRow)
                AppendRow(rows, CreateItemWidget(childRef, fDepth, DisablesGroups(), icon));
            AddStyles(child, rows, excluded, icon);
        }
    }
    --fDepth;
}

bool CStyleGroupListControlData::HasListableContent(const IStyleGroupHierarchy* group,
                                                    const UIDSet& excluded) const
{
    return std::ranges::any_of(fChildTypes, [&](LXIID childType) {
        return std::ranges::any_of(group->GetDescendants(childType),
                                   [&](UID descendant) { return !excluded.contains(descendant); });
    });
}

InterfacePtr<IControlView> CStyleGroupListControlData::CreateItemWidget(const LXString& name, int32 level,
                                                                        bool16 disabled,
                                                                        const LXRsrcID& icon) const
{
    // The test for emptiness comes after the translation, as PrivateAddCustomElement does it, so
    // both agree on which names can have a row.
    const LXString text = Shown(name);
    auto row = text.IsEmpty() ? nullptr : CreateObject<IControlView>(kStyleListRowBoss);
    if (!row)
        return nullptr;

    row->SetFrameBinding(kBindAll);
    Peek<ITextControlData>(row)->SetString(text, /*invalidate=*/false, /*notify=*/false);
    if (disabled)
        row->Disable();

    const InterfacePtr<IRowLevelAndIcon> looks{row};
    looks->SetLevel(level);
    looks->SetIcon(icon);
    return row;
}

InterfacePtr<IControlView> CStyleGroupListControlData::CreateItemWidget(const UIDRef& styleOrGroup, int32 level,
                                                                        bool16 disabled,
                                                                        const LXRsrcID& icon) const
{
    // Makes the row from the node's name and then stores the reference in it, from which the style
    // of a row is read later. Rows of custom elements are made by the other overload and get no
    // such reference.
    const auto node = Instantiate<IStyleGroupHierarchy>(styleOrGroup);
    auto row = node ? CreateItemWidget(node->GetName(), level, disabled, icon) : nullptr;
    if (InterfacePtr<IUIDData> data{row})
        data->Set(styleOrGroup);
    return row;
}

// A boss without the flag has its groups disabled.
bool CStyleGroupListControlData::DisablesGroups() const
{
    const InterfacePtr<IGroupRowsDisabledFlag> flag{this};
    return !flag || flag->Get();
}

// CreateItemWidget has disabled the widgets of groups already; this tells the controller too,
// which keeps rows by number.
void CStyleGroupListControlData::DisableStyleGroups()
{
    const InterfacePtr<IDropDownListController> controller{this};
    const auto rows = QueryConstPanelData();
    for (int32 i = 0; controller && rows && i < rows->Length(); ++i) {
        const auto node = Instantiate<IStyleGroupHierarchy>(GetStyleOfRow(rows->GetWidget(i)));
        if (node && node->GetNodeType() == IStyleGroupHierarchy::kGroupNode)
            controller->DisableRow(i, /*invalidate=*/false, /*notify=*/false);
    }
}

void CStyleGroupListControlData::AddCustomAction()
{
    // The action is left out when more than one visible modal dialog with a preview button is
    // open; a single one doesn't prevent it.
    const InterfacePtr<IActionProvider> provider{this};
    if (!provider || provider->Get() == kInvalidActionID || GetModalDialogWithPreviewCount() > 1)
        return;

    // From here on, an element gets its row at once.
    fIsSetUp = true;
    const auto actions = GetExecutionContextSession()->QueryApplication()->QueryActionComponent();
    const LXString name = actions->GetActionName(provider->Get());
    // Removes both elements with their rows, so that a repeated call doesn't add them twice and an
    // action that is now disabled disappears.
    RemoveCustomElement(Separator());
    RemoveCustomElement(name);
    SetCustomActionAdded(false);
    if (!IsEnabledNow(actions, provider->Get()) || name.IsEmpty())
        return;

    PrivateAddCustomElement(Separator(), /*atTop=*/false, /*icon=*/0, kInvalidPlugin, /*atVeryEnd=*/true);
    // The separator was just added at the very end, so it is the last row. This must happen before
    // the action's name is added below it.
    if (InterfacePtr<IDropDownListController> controller{this})
        controller->DisableRow(CountRows() - 1, /*invalidate=*/false, /*notify=*/false);
    PrivateAddCustomElement(name, /*atTop=*/false, /*icon=*/0, kInvalidPlugin, /*atVeryEnd=*/true);
    SetCustomActionAdded(true);
    fCustomActionName = name;
}

/// Forgets the two elements of the last build, whose rows are gone already.
void CStyleGroupListControlData::DropCustomAction()
{
    if (fCustomActionName.IsEmpty())
        return;

    // Erases from the list only. RemoveCustomElement would also look for a row to remove, as
    // fIsSetUp may still be true from the last build, while the panel is empty by now.
    EraseKey(fBottomElements, Separator());
    EraseKey(fBottomElements, std::exchange(fCustomActionName, {}));
    SetCustomActionAdded(false);
}

// Counts visible windows that are dialogs, aren't modeless and have a preview button.
int32 CStyleGroupListControlData::GetModalDialogWithPreviewCount() const
{
    int32 count = 0;
    const auto windows = QueryApplicationService<IWindowList>();
    for (int32 i = 0; windows && i < windows->WindowCount(); ++i) {
        const IWindow* window = windows->GetNthWindow(i);
        const InterfacePtr<IDialog> dialog{window};
        if (dialog && window->IsVisible() && dialog->GetDialogType() != IDialog::kModeless &&
            dialog->HasPreviewButton())
            ++count;
    }
    return count;
}

void CStyleGroupListControlData::AddElementRows(const Elements& elements, IPanelControlData* rows) const
{
    for (const auto& [name, icon] : elements)
        AppendRow(rows, CreateItemWidget(name, kElementLevel, /*disabled=*/false, icon));
}

void CStyleGroupListControlData::AddCustomElement(const LXString& name, bool16 atTop, RsrcID icon,
                                                  PluginID iconPlugIn)
{
    PrivateAddCustomElement(name, atTop, icon, iconPlugIn, /*atVeryEnd=*/false);
}

void CStyleGroupListControlData::PrivateAddCustomElement(const LXString& name, bool16 atTop, RsrcID icon,
                                                         PluginID iconPlugIn, bool16 atVeryEnd)
{
    // Rows are found by counting elements, so there must be no element without a row.
    if (Shown(name).IsEmpty())
        return;

    const LXRsrcID iconID{icon, iconPlugIn};
    Elements& elements = atTop ? fTopElements : fBottomElements;
    // A known name keeps its place and its row, so that it stays unique within its list.
    if (const int32 existing = IndexOfKey(elements, name); existing != kNotFound) {
        elements[existing].value = iconID;
        return;
    }

    // With 10 rows and 3 bottom elements, the last two being the separator and the action, a new
    // element gets index 3 - 2 = 1 and row 10 - 3 + 1 = 8, where the separator was. The row is
    // worked out before the insertion, since RowOfBottomElement needs the number of elements to
    // match the number of rows.
    const bool goesAboveAction = !atTop && !atVeryEnd && fCustomActionAdded;
    const int32 index = std::max(LengthOf(elements) - (goesAboveAction ? kCustomActionRowCount : 0), 0);
    const int32 rowIndex = atTop ? index : RowOfBottomElement(index);
    elements.insert(elements.begin() + index, {name, iconID});

    const auto rows = QueryPanelData();
    if (!fIsSetUp || !rows || rowIndex < 0)
        return;
    if (const auto row = CreateItemWidget(name, kElementLevel, /*disabled=*/false, iconID))
        rows->AddWidget(row, rowIndex);
}

// Looks at the top first; of a name that is in both lists, only the top element goes.
bool16 CStyleGroupListControlData::RemoveCustomElement(const LXString& name)
{
    if (const int32 index = IndexOfKey(fTopElements, name); index != kNotFound) {
        fTopElements.erase(fTopElements.begin() + index);
        RemoveRow(index);
        return true;
    }
    if (const int32 index = IndexOfKey(fBottomElements, name); index != kNotFound) {
        // Must come before the erasure. With 10 rows and 3 bottom elements, index 1 is row 8, but
        // once the element is erased the same sum would give 9.
        const int32 row = RowOfBottomElement(index);
        fBottomElements.erase(fBottomElements.begin() + index);
        RemoveRow(row);
        return true;
    }
    return false;
}

void CStyleGroupListControlData::SelectCustomElement(const LXString& name, bool16 invalidate, bool16 notify)
{
    if (!fIsSetUp)
        return;

    // A name that is in neither list leaves the selection alone.
    if (const int32 top = IndexOfKey(fTopElements, name); top != kNotFound)
        SelectRow(top, invalidate, notify);
    else if (const int32 bottom = IndexOfKey(fBottomElements, name); bottom != kNotFound)
        SelectRow(RowOfBottomElement(bottom), /*invalidate=*/true, /*notify=*/true);
}

LXString CStyleGroupListControlData::GetSelectedCustomElement() const
{
    const int32 row = GetSelectedRow();
    if (row == IDropDownListController::kNoSelection)
        return {};
    if (IsIndexIn(fTopElements, row))
        return fTopElements[row].key;

    // With 10 rows and 3 bottom elements these start at row 7, so row 8 gives index 1. The row of
    // a style, such as 5, gives -2, which is no index, and so an empty name.
    const int32 bottom = row - RowOfBottomElement(0);
    return IsIndexIn(fBottomElements, bottom) ? fBottomElements[bottom].key : kNullString;
}

LXRsrcID CStyleGroupListControlData::GetCustomElementIconResource(const LXString& name) const
{
    for (const Elements* elements : {&fTopElements, &fBottomElements}) {
        if (const int32 index = IndexOfKey(*elements, name); index != kNotFound)
            return (*elements)[index].value;
    }
    return {};
}

InterfacePtr<IPanelControlData> CStyleGroupListControlData::QueryPanelData()
{
    return InterfacePtr<IPanelControlData>{this, RowsIIDOf(this)};
}

InterfacePtr<const IPanelControlData> CStyleGroupListControlData::QueryConstPanelData() const
{
    return InterfacePtr<const IPanelControlData>{this, RowsIIDOf(this)};
}

int32 CStyleGroupListControlData::CountRows() const
{
    const auto rows = QueryConstPanelData();
    return rows ? rows->Length() : 0;
}

// Holds only while each bottom element has its row at the end of the panel, in the order of the
// list.
int32 CStyleGroupListControlData::RowOfBottomElement(int32 index) const
{
    return CountRows() - LengthOf(fBottomElements) + index;
}

// Before the list is built nothing counts as selected, whatever the controller holds.
int32 CStyleGroupListControlData::GetSelectedRow() const
{
    const InterfacePtr<IDropDownListController> controller{this};
    return fIsSetUp && controller ? controller->GetSelected() : IDropDownListController::kNoSelection;
}

void CStyleGroupListControlData::SelectRow(int32 row, bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IDropDownListController> controller{this})
        controller->Select(row, invalidate, notify);
}

// Does nothing before the list is built, when an element has no row yet.
void CStyleGroupListControlData::RemoveRow(int32 row)
{
    const auto rows = QueryPanelData();
    if (IControlView* widget = fIsSetUp && rows ? rows->GetWidget(row) : nullptr)
        rows->RemoveWidget(widget);
}
