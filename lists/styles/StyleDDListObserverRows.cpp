/*
 * Builds the rows of the style drop-down, checks them against the table and changes single ones.
 * FillStyleList collects the styles, sorts them if the subclass wishes, and has the rows rebuilt
 * when forced, when they disagree, or when there is just one style. Flat rows are made here
 * through InsertRow, while grouped ones are left to IStyleGroupListControlData. The shown and the
 * marked row are remembered by number, so whatever inserts or removes a row has to correct both
 * numbers.
 */
#include "lists/styles/StyleDDListObserver.h"
#include "lists/styles/StyleLookUps.h"
#include "platform/host/styles/StyleLists.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

#include <unordered_set>
#include <vector>

// How the observer makes its rows, and keeps them true to the table.

namespace {

// One character long, which both Truncate(1) calls rely on: RowShows and ClearOverrideIcon take it
// off that way.
constexpr char32_t kOverrideMark = U'+';

InterfacePtr<ITextControlData> QueryRowText(const ILXUnknown* dropDown, int32 row)
{
    const InterfacePtr<IPanelControlData> rows{dropDown};
    return InterfacePtr<ITextControlData>{rows ? rows->GetWidget(row) : nullptr};
}

// Keeps a style's name from being replaced by a translation of the same words.
LXString Untranslatable(LXString text)
{
    text.SetTranslatable(false);
    return text;
}

// False for equal names, "Body" and "body" among them, so the sort does not exchange them and
// FindSortedPlace puts a new name behind its equals.
bool SortsAfter(const LXString& name, const LXString& other)
{
    return name.Compare(/*caseSensitive=*/false, other) > 0;
}

} // namespace

int32 StyleDDListObserver::GetNumStyles(const IStyleNameTable* table) const
{
    return table->GetNumStyles();
}

UID StyleDDListObserver::GetNthStyle(const IStyleNameTable* table, const int32& index) const
{
    return table->GetNthStyle(index);
}

PluginID StyleDDListObserver::GetPluginID() const
{
    return kTextStylesPlugIn;
}

void StyleDDListObserver::FillChildTypeList(R8Vector<LXIID>& childTypes) const
{
    childTypes.push_back(kOrdinaryStyleKindIID);
}

bool StyleDDListObserver::IsGrouped() const
{
    const auto utils = UtilsBoss::QueryUtils<IStyleUtils>();
    return utils && utils->IsGrouped(GetStyleNameTableIID());
}

InterfacePtr<IStyleNameTable> StyleDDListObserver::QueryCurrentTable() const
{
    return InterfacePtr<IStyleNameTable>{QueryCurrentWorkspace(), GetStyleNameTableIID()};
}

bool16 StyleDDListObserver::FillStyleList(bool16 force)
{
    UIDList styles = CollectStyles();
    if (SortStyleListWhenRebuildList())
        SortByName(styles);

    // A single style is rebuilt without comparing, even if not forced; row 0 is then selected and
    // announced as showing no single style.
    if (styles.Length() == 1) {
        RebuildList(&styles);
        SelectRow(kNoStyleRow, /*invalidate=*/false);
        NotifyObserver(kNoSingleStyleShownMsg);
        return true;
    }

    if (force || StyleListChanged(&styles, InterfacePtr<IPanelControlData>{this})) {
        RebuildList(&styles);
        return true;
    }

    if (InterfacePtr<IControlView> view{this})
        view->Invalidate();
    return false;
}

UIDList StyleDDListObserver::CollectStyles() const
{
    const auto table = QueryCurrentTable();
    UIDList styles{GetDataBase(QueryCurrentWorkspace())};
    if (!table)
        return styles;

    if (!IsGrouped()) {
        // Index 0 is taken along, so that positions in the list match row numbers.
        for (int32 i = 0, count = GetNumStyles(table); i < count; ++i)
            styles.push_back(GetNthStyle(table, i));
        return styles;
    }

    UIDList excludedList{styles.GetDataBase()};
    GetExcludedStyleList(excludedList);
    const std::unordered_set<UID> excluded{excludedList.begin(), excludedList.end()};
    // The cast is unchecked. It relies on a grouped table being an IStyleGroupManager, and flat
    // tables have returned above.
    const IStyleGroupHierarchy* root = static_cast<IStyleGroupManager*>(table.Get())->GetRootHierarchy();
    std::ranges::copy_if(root->GetDescendants(GetStyleKindIID()), std::back_inserter(styles),
                         [&](UID style) { return !excluded.contains(style); });
    return styles;
}

/// By exchanges, which fixes the order of names that differ only in case.
void StyleDDListObserver::SortByName(UIDList& styles) const
{
    // The names are read once and exchanged in step with the styles, so an index means the same
    // style in both. Behind the first style, "b", "B", "a" becomes "a", "B", "b": "b" changes
    // places with "a" and lands behind "B", where a stable sort would have kept it in front.
    std::vector<LXString> names;
    for (const UID style : styles)
        names.push_back(GetStyleName(style, styles.GetDataBase()));

    // A negative start index counts as 0. The default of 1 leaves the no-style entry in front.
    for (int32 i = std::max(GetStartIndex(), 0); i < styles.Length(); ++i) {
        for (int32 j = i + 1; j < styles.Length(); ++j) {
            if (SortsAfter(names[i], names[j])) {
                std::swap(names[i], names[j]);
                std::swap(styles[i], styles[j]);
            }
        }
    }
}

bool16 StyleDDListObserver::StyleListChanged(const UIDList* styles, const IPanelControlData* rows) const
{
    const auto flatTable = IsGrouped() ? nullptr : QueryCurrentTable();
    const int32 count = flatTable ? GetNumStyles(flatTable) : styles->Length();
    if (!rows || rows->Length() != count)
        return true;

    for (int32 row = 0; row < count; ++row) {
        UIDRef style = styles->GetRef(row);
        // RebuildFlatList makes row 0 from the table's first style, whatever the sorted list has
        // there, so it must be compared with that.
        if (flatTable && row == kNoStyleRow)
            style.uid = GetNthStyle(flatTable, 0);
        if (!RowShows(rows, row, style))
            return true;
    }
    return false;
}

bool StyleDDListObserver::RowShows(const IPanelControlData* rows, int32 row, const UIDRef& style) const
{
    const InterfacePtr<ITextControlData> data{rows->GetWidget(row)};
    if (!data || !style.uid.IsValid() || GetStyleOfRow(data).uid != style.uid)
        return false;

    // Works on a copy. In the marked row "Body+" is compared as "Body", or the mark alone would
    // make the list look changed and cause a rebuild. An empty text counts as a mismatch.
    LXString text = data->GetString();
    if (row == GetOverrideIconIndex())
        text.Truncate(1);
    return !text.IsEmpty() && text.IsEqual(GetStyleName(style.uid, style.dataBase));
}

void StyleDDListObserver::RebuildList(const UIDList* styles)
{
    if (IsGrouped())
        RebuildGroupedList();
    else
        RebuildFlatList(*styles);
}

void StyleDDListObserver::RebuildGroupedList()
{
    const UIDRef workspace = GetUIDRef(QueryCurrentWorkspace());
    UIDList excluded{workspace.dataBase};
    GetExcludedStyleList(excluded);
    if (InterfacePtr<IUIDListData> exclusions{this})
        exclusions->Set(excluded);

    const InterfacePtr<IStyleGroupListControlData> list{this};
    if (!list)
        return;

    // Table, workspace and child types are all set before BuildList, which is passed none of them.
    list->AppendInterfaceID(GetStyleNameTableIID());
    list->SetupWorkspace(workspace);
    R8Vector<LXIID> childTypes;
    FillChildTypeList(childTypes);
    for (const LXIID childType : childTypes)
        list->AppendChildTypeIID(childType);
    list->BuildList(/*leaveOutRootStyles=*/false);
}

void StyleDDListObserver::RebuildFlatList(const UIDList& styles)
{
    const InterfacePtr<IPanelControlData> rows{this};
    if (!rows)
        return;

    // Done before the table is looked up, so that without a table the list ends up empty instead
    // of showing old styles.
    rows->ReleaseAll(/*deletePersistent=*/true);
    const auto table = QueryCurrentTable();
    if (!table)
        return;

    IDataBase* dataBase = GetDataBase(table);
    BuildNoStyle(table.Get(), dataBase, rows);
    // The smaller count keeps styles[i] within bounds if table and list differ in length.
    // BuildNoStyle has made row 0, so four styles leave i = 1 to 3 for the loop.
    const int32 count = std::min(GetNumStyles(table), styles.Length());
    for (int32 i = 1; i < count; ++i) {
        InsertRow(rows, IPanelControlData::kAppend, {dataBase, styles[i]},
                  Untranslatable(GetStyleName(styles[i], dataBase)));
    }
}

void StyleDDListObserver::BuildNoStyle(const IStyleNameTable* table, IDataBase* dataBase,
                                       IPanelControlData* rows)
{
    InsertRow(rows, IPanelControlData::kAppend, {dataBase, GetNthStyle(table, 0)}, GetNoStyleName());
}

void StyleDDListObserver::BuildNoStyle(const IStyleGroupManager* table, IDataBase* dataBase,
                                       IPanelControlData* rows)
{
    const IStyleGroupHierarchy* root = table->GetRootHierarchy();
    // A hierarchy without children falls back on the root style.
    const UID style = root->GetChildCount() > 0 ? root->GetChildUID(0) : table->GetRootStyleUID();
    InsertRow(rows, IPanelControlData::kAppend, {dataBase, style}, GetNoStyleName());
}

void StyleDDListObserver::InsertRow(IPanelControlData* rows, int32 index, const UIDRef& style,
                                    const LXString& text) const
{
    const RsrcSpec resource{WLocaleSetting::GetLocale(), GetPluginID(), kViewRsrcType,
                            static_cast<RsrcID>(GetItemWidgetRsrcID())};
    // The widget is made in the drop-down's own database, whereas the style it refers to is in the
    // one passed with it. If it cannot be made, no row is added.
    const auto row = CreateObjectNoInit<IControlView>(GetDataBase(this), resource);
    if (!row)
        return;

    row->DoPostCreate();
    if (InterfacePtr<IUIDData> data{row})
        data->Set(style);
    if (InterfacePtr<ITextControlData> data{row})
        data->SetString(text);
    rows->AddWidget(row, index, /*invalidate=*/false);
}

// The name is dereferenced without a test, so it may not be null.
void StyleDDListObserver::AddStyleToList(UID style, IDataBase* dataBase, const LXString* name)
{
    const InterfacePtr<IPanelControlData> rows{this};
    if (!rows)
        return;

    int32 place = rows->Length();
    if (place == 1)
        SetSelectedStyleIndex(kNoStyleRow);
    else if (SortStyleListWhenRebuildList())
        place = FindSortedPlace(rows, *name);

    // Rows from place on move down by one, and the remembered numbers go with them. Inserting at 2
    // turns a shown row 3 into 4, while inserting at 4 leaves it. kNoRow, being -1, is below any
    // place and stays.
    if (place < rows->Length()) {
        if (const int32 selected = GetSelectedStyleIndex(); selected >= place)
            SetSelectedStyleIndex(selected + 1);
        if (const int32 marked = GetOverrideIconIndex(); marked >= place)
            SetOverrideIconIndex(marked + 1);
    }
    InsertRow(rows, place, {dataBase, style}, Untranslatable(*name));
}

int32 StyleDDListObserver::FindSortedPlace(const IPanelControlData* rows, const LXString& name) const
{
    // Starting at 1 keeps the no-style row in front. With "a" in row 1 and "c" in row 2, "b" gets
    // place 2.
    for (int32 row = 1; row < rows->Length(); ++row) {
        if (const auto text = QueryRowText(rows, row); text && SortsAfter(text->GetString(), name))
            return row;
    }
    return rows->Length();
}

void StyleDDListObserver::RemoveStyleFromList(UID style)
{
    const InterfacePtr<IPanelControlData> rows{this};
    int32 row = rows ? rows->Length() - 1 : kNoRow;
    // Searches from the last row and stops at row 0, which is therefore never removed. No panel,
    // or a style without a row, ends in the return below.
    while (row > kNoStyleRow && GetStyleOfRow(rows->GetWidget(row)).uid != style)
        --row;
    if (row <= kNoStyleRow)
        return;

    // The mark goes first, while its number still names the right row; after RemoveWidget the
    // later rows have moved up.
    if (const int32 marked = GetOverrideIconIndex(); marked != kNoRow)
        ClearOverrideIcon(marked);
    SetSelectedStyleIndex(kNoStyleRow);
    SetOverrideIconIndex(kNoRow);
    SelectRow(kNoStyleRow, /*invalidate=*/true);

    const auto widget = Hold(rows->GetWidget(row));
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>())
        utils->DeleteWidget(widget);
    rows->RemoveWidget(row, /*invalidate=*/false);
}

int32 StyleDDListObserver::GetStyleIndex(UID style) const
{
    return FindRowOfStyle(InterfacePtr<IPanelControlData>{this}, style);
}

void StyleDDListObserver::AddOverrideIcon(int32 row)
{
    if (const auto data = QueryRowText(this, row)) {
        LXString text = data->GetString();
        // Translated before the mark is added, as the text with "+" would no longer match the one
        // to be translated.
        text.Translate();
        text.Append(kOverrideMark);
        SetItemWidgetTextControlData(Untranslatable(text), row);
    }
    SetOverrideIconIndex(row);
}

// Cuts the last character without looking at it: "Body+" becomes "Body", but an unmarked "Body"
// would become "Bod". Call it just for the row that GetOverrideIconIndex names.
void StyleDDListObserver::ClearOverrideIcon(int32 row)
{
    if (const auto data = QueryRowText(this, row)) {
        LXString text = data->GetString();
        text.Truncate(1);
        SetItemWidgetTextControlData(text, row);
    }
    SetOverrideIconIndex(kNoRow);
}

void StyleDDListObserver::ClearOverrideIcon()
{
    // The test for 0 or more matters when both numbers are kNoRow, which are equal but name no
    // row.
    if (const int32 row = GetSelectedStyleIndex(); row >= 0 && row == GetOverrideIconIndex())
        ClearOverrideIcon(row);
}

void StyleDDListObserver::SetItemWidgetTextControlData(const LXString& text, int32 row)
{
    if (const auto data = QueryRowText(this, row))
        data->SetString(text);
}
