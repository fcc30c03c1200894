#include "core/swatches/ColorListControlData.h"

#include "platform/host/Commands.h"
#include "platform/host/Document.h"
#include "platform/host/swatches/ColorUtils.h"
#include "platform/host/swatches/Swatches.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr char kCustomText[] = "Custom...";
constexpr char kIgnoreText[] = "(Ignore)";
constexpr char kUnnamedText[] = "[Unnamed Color]";

constexpr int32 kMostRows = std::numeric_limits<int32>::max();
/// The indexed colour that "Custom..." has until it is given one.
constexpr int32 kFirstCustomColor = 7;

LXString Translated(const char* key)
{
    return {key, LXString::kTranslateNow};
}

bool IsNamed(const UIDRef& swatch)
{
    return UtilsBoss::QueryUtils<ISwatchUtils>()->IsNamedSwatch(swatch);
}

bool Exists(const UIDRef& entry)
{
    return ClassOfSwatch(entry).IsValid();
}

InterfacePtr<ISwatchList> QuerySessionSwatches()
{
    return InterfacePtr<ISwatchList>{GetExecutionContextSession()->QueryWorkspace()};
}

LXString LabelOf(const UIDRef& entry, int32 index)
{
    if (const auto swatch = Instantiate<IRenderingObjectData>(entry))
        return IsNamed(entry) ? swatch->GetName() : Translated(kUnnamedText);
    return UtilsBoss::QueryUtils<IColorUtils>()->GetIndexedColorName(index);
}

R8Vector<UIDRef> MembersToList(const UIDRef& group, const std::unordered_set<UID>& excluded, UID selected)
{
    R8Vector<UIDRef> listed;
    const auto members = Instantiate<ISwatchGroupMembers>(group);
    for (int32 i = 0; members && i < members->GetMemberCount(); ++i) {
        const UIDRef member{group.dataBase, members->GetNthMember(i).uid};
        if (!excluded.contains(member.uid) && (member.uid == selected || IsNamed(member)))
            listed.push_back(member);
    }
    return listed;
}

bool AreEqualUnnamedColors(const UIDRef& swatch, const UIDRef& rowEntry, const IColorData* rowColor)
{
    if (!Exists(swatch) || IsNamed(swatch) || !Exists(rowEntry) || IsNamed(rowEntry))
        return false;

    const auto color = Instantiate<IColorData>(swatch);
    return color && rowColor && color->Get() == rowColor->Get();
}

void ProcessPlainCommand(ClassID commandClass)
{
    if (const auto command = CmdUtils::CreateCommand(commandClass))
        CmdUtils::ProcessCommand(command);
}

UID AddColorToList(const UIDRef& list, const IColorData* color)
{
    UID added;
    ProcessPlainCommand(kBeginWidgetChangesCommand);
    if (const auto command = CmdUtils::CreateCommand(kNewColorCommand); command && color) {
        Peek<IUIDData>(command)->Set(list);
        Peek<IColorData>(command)->Set(color->Get());
        if (CmdUtils::ProcessCommand(command) == kSuccess)
            added = command->GetItemListReference().GetRef(0).uid;
    }
    ProcessPlainCommand(kEndWidgetChangesCommand);
    return added;
}

} // namespace

void ColorListControlData::Setup(const UIDRef& list, LXIID listIID, IncludeCustom includeCustom, UID selected)
{
    if (!list.IsValid()) {
        Select(selected, /*invalidate=*/true, /*notify=*/true);
        return;
    }

    Peek<IUIDData>(this)->Set(list);
    fListIID = listIID;
    fIncludeCustom = includeCustom;

    const auto listObject = Instantiate<ILXUnknown>(list, listIID);
    const InterfacePtr<IUIDListData> excluded{this};
    ShowSelection(listObject && excluded ? Rebuild(listObject, excluded->Get(), selected) : kNotFound);
    fIsSetup = true;
}

void ColorListControlData::Select(UID swatch, bool16 invalidate, bool16 notify)
{
    if (InterfacePtr<IDropDownListController> controller{this})
        controller->Select(swatch.IsValid() ? FindRowFor(swatch) : kNotFound, invalidate, notify);
}

bool16 ColorListControlData::IsSetup(const UIDRef& list) const
{
    return fIsSetup && (list == UIDRef::gNull || list == GetListRef());
}

UID ColorListControlData::GetSelection() const
{
    if (!fIsSetup)
        return kInvalidUID;

    const auto list = Instantiate<ILXUnknown>(GetListRef(), fListIID);
    const InterfacePtr<IDropDownListController> controller{this};
    const IControlView* row = list && controller ? GetRow(controller->GetSelected()) : nullptr;
    const InterfacePtr<IUIDData> entry{row};
    const InterfacePtr<IBoolData> isCustom{row};
    if (!entry || !isCustom)
        return kInvalidUID;

    const UID swatch = entry->Get().uid;
    if (isCustom->Get())
        return swatch.IsValid() ? swatch : AddColorToList(GetListRef(), Peek<IColorData>(row));
    if (swatch != kPlaceholderUID)
        return swatch;

    const InterfacePtr<ISwatchList> swatches{list};
    return swatches ? swatches->GetNoneSwatch() : kInvalidUID;
}

void ColorListControlData::AddIgnore() const
{
    if (FindLastRow(kIgnoreText) != kNotFound)
        return;

    const UIDRef entry{GetDataBase(QuerySessionSwatches()), kIgnoreSwatchUID};
    Append(CreateItemWidget(Translated(kIgnoreText), nullptr, /*isCustom=*/false, entry), /*invalidate=*/true);
}

void ColorListControlData::RemoveIgnore() const
{
    RemoveLastRow(kIgnoreText);
}

void ColorListControlData::AddUnnamed(const UIDRef& color) const
{
    if (InterfacePtr<IUIDData> entry{GetRow(FindLastRow(kUnnamedText))}) {
        if (entry->Get() != color)
            entry->Set(color);
        return;
    }

    const auto swatches = QuerySessionSwatches();
    Append(CreateItemWidget(color, RowCount(), swatches ? swatches->GetNoneSwatch() : kInvalidUID),
           /*invalidate=*/true);
}

void ColorListControlData::RemoveUnnamed() const
{
    RemoveLastRow(kUnnamedText);
}

InterfacePtr<IControlView> ColorListControlData::CreateItemWidget(const LXString& text, const IColorData* color,
                                                                  bool16 isCustom, const UIDRef& entry) const
{
    const auto row = text.IsEmpty() ? nullptr : CreateObject<IControlView>(kColorListRowBoss);
    if (!row)
        return nullptr;

    const ColorValue red{ColorValue::kRGBSpace, {1.0, 0.0, 0.0}};
    Peek<ITextControlData>(row)->SetString(text, /*invalidate=*/false, /*notify=*/false, /*asApplied=*/true);
    Peek<IColorData>(row)->Set(color ? color->Get() : red);
    Peek<IBoolData>(row)->Set(isCustom);
    Peek<IUIDData>(row)->Set(entry);
    return row;
}

InterfacePtr<IControlView> ColorListControlData::CreateItemWidget(const UIDRef& entry, int32 index,
                                                                  UID noneSwatch) const
{
    if (!Exists(entry))
        return nullptr;

    if (UtilsBoss::QueryUtils<ISwatchGroupUtils>()->IsGroup(entry)) {
        const auto name = Instantiate<ISwatchGroupName>(entry);
        return name ? CreateItemWidget(name->Get(), nullptr, /*isCustom=*/false, entry) : nullptr;
    }

    const auto color = Instantiate<IColorData>(entry);
    const bool isNone = !color && entry.uid == noneSwatch;
    return CreateItemWidget(LabelOf(entry, index), color, /*isCustom=*/false,
                            isNone ? UIDRef{GetListRef().dataBase, kPlaceholderUID} : entry);
}

int32 ColorListControlData::Rebuild(const ILXUnknown* list, const UIDList& excluded, UID selected)
{
    const Exclusions exclusions{excluded.begin(), excluded.end()};
    Peek<IPanelControlData>(this)->ReleaseAll(/*deletePersistent=*/true);

    // The limits leave room for the rows that may follow.
    const int32 limit = fIncludeCustom == kIncludeCustom ? kMostRows - 1 : kMostRows;
    int32 selectedRow =
        fListIID == IIndexedColorList::kIID
            ? AddIndexedColors(static_cast<const IIndexedColorList*>(list), exclusions, selected, limit)
            : AddSwatches(static_cast<const ISwatchList*>(list)->GetNoneSwatch(), exclusions, selected,
                          limit - 1);
    if (fIncludeCustom == kIncludeCustom)
        selectedRow = AddCustomRow(list, selected, selectedRow);

    Peek<IControlView>(this)->Invalidate();
    return selectedRow;
}

int32 ColorListControlData::AddIndexedColors(const IIndexedColorList* list, const Exclusions& excluded,
                                             UID selected, int32 limit)
{
    int32 selectedRow = kNotFound;
    const int32 count = UtilsBoss::QueryUtils<IColorUtils>()->GetIndexedColorCount();
    for (int32 i = 0; i < count && RowCount() < limit; ++i) {
        const UIDRef color = list->GetNthColor(i);
        if (excluded.contains(color.uid))
            continue;

        const int32 row = Append(CreateItemWidget(color, i, kInvalidUID));
        if (color.uid == selected)
            selectedRow = row;
    }
    return selectedRow;
}

int32 ColorListControlData::AddSwatches(UID noneSwatch, const Exclusions& excluded, UID selected, int32 limit)
{
    const UIDRef selectedSwatch{GetListRef().dataBase, selected};
    const auto groups = UtilsBoss::QueryUtils<ISwatchGroupUtils>()->QueryGroupManager(selectedSwatch.dataBase);
    const InterfacePtr<IDropDownListController> controller{this};

    int32 selectedRow = kNotFound;
    for (int32 i = 0; groups && i < groups->GetGroupCount() && RowCount() < limit; ++i) {
        const UIDRef group = groups->GetNthGroup(i);
        if (excluded.contains(group.uid))
            continue;

        const R8Vector<UIDRef> members = MembersToList(group, excluded, selected);
        if (i > 0 && !members.empty()) {
            const int32 header = Append(CreateItemWidget(group, kNotFound, noneSwatch));
            if (controller && header != kNotFound)
                controller->DisableRow(header, /*invalidate=*/true, /*notify=*/true);
        }
        for (const UIDRef& member : members) {
            if (RowCount() >= limit)
                break;
            const int32 row = Append(CreateItemWidget(member, kNotFound, noneSwatch));
            if (member.uid == selected)
                selectedRow = row;
        }
    }

    if (Exists(selectedSwatch) && !IsNamed(selectedSwatch))
        selectedRow = Append(CreateItemWidget(selectedSwatch, RowCount(), noneSwatch));
    return selectedRow;
}

int32 ColorListControlData::AddCustomRow(const ILXUnknown* list, UID selected, int32 selectedRow)
{
    const auto append = [this](const UIDRef& color, const UIDRef& entry) {
        return Append(CreateItemWidget(Translated(kCustomText), Instantiate<IColorData>(color),
                                       /*isCustom=*/true, entry));
    };

    const UIDRef swatch{GetListRef().dataBase, selected};
    if (selected == kPlaceholderUID) {
        append(UIDRef::gNull, swatch);
        return selectedRow;
    }
    if (selectedRow == kNotFound && Exists(swatch))
        return append(swatch, swatch);

    append(UtilsBoss::QueryUtils<IColorUtils>()->GetIndexedColor(kFirstCustomColor, Peek<IDocument>(list)),
           UIDRef::gNull);
    return selectedRow;
}

int32 ColorListControlData::Append(IControlView* row, bool16 invalidate) const
{
    if (!row)
        return kNotFound;

    Peek<IPanelControlData>(this)->AddWidget(row, IPanelControlData::kAppend, invalidate);
    return RowCount() - 1;
}

int32 ColorListControlData::RowCount() const
{
    return Peek<IPanelControlData>(this)->Length();
}

IControlView* ColorListControlData::GetRow(int32 index) const
{
    const InterfacePtr<IPanelControlData> rows{this};
    return rows && index != kNotFound ? rows->GetWidget(index) : nullptr;
}

int32 ColorListControlData::FindLastRow(const char* text) const
{
    const LXString wanted = Translated(text);
    for (int32 i = RowCount() - 1; i >= 0; --i) {
        if (Peek<ITextControlData>(GetRow(i))->GetString() == wanted)
            return i;
    }
    return kNotFound;
}

void ColorListControlData::RemoveLastRow(const char* text) const
{
    if (const int32 index = FindLastRow(text); index != kNotFound)
        Peek<IPanelControlData>(this)->RemoveWidget(index, /*invalidate=*/false, /*deletePersistent=*/false);
}

int32 ColorListControlData::FindRowFor(UID swatch)
{
    const UIDRef wanted{GetListRef().dataBase, swatch};
    int32 match = kNotFound;
    int32 customRow = kNotFound;
    for (int32 i = 0; i < RowCount(); ++i) {
        const IControlView* row = GetRow(i);
        const UIDRef entry = Peek<IUIDData>(row)->Get();
        const bool isCustom = Peek<IBoolData>(row)->Get();
        if (entry.uid == swatch || (entry.uid == kPlaceholderUID && !isCustom) ||
            AreEqualUnnamedColors(wanted, entry, Peek<IColorData>(row)))
            match = i;
        if (isCustom)
            customRow = i;
    }
    if (match != kNotFound || customRow == kNotFound)
        return match;

    const auto list = Instantiate<ISwatchList>(GetListRef());
    if (!list || !list->Contains(swatch))
        return kNotFound;

    Peek<IUIDData>(GetRow(customRow))->Set(wanted);
    return customRow;
}

UIDRef ColorListControlData::GetListRef() const
{
    return Peek<IUIDData>(this)->Get();
}

void ColorListControlData::ShowSelection(int32 index)
{
    const InterfacePtr<IDropDownListController> controller{this};
    const InterfacePtr<IIntegerData> selectedIndex{this};
    if (!controller || !selectedIndex)
        return;

    controller->Select(index, /*invalidate=*/true, /*notify=*/true);
    selectedIndex->Set(index);

    const InterfacePtr<IUIDData> entry{GetRow(index)};
    const InterfacePtr<IColorData> color{entry};
    SetupExternalSwatch(color ? entry->Get() : UIDRef{nullptr, kPlaceholderUID}, color);
}

void ColorListControlData::SetupExternalSwatch(const UIDRef& entry, const IColorData* color)
{
    const InterfacePtr<IAssociatedWidgetLookup> lookup{this};
    const auto chip =
        lookup ? QueryRelatedWidget<IControlView>(this, lookup->GetWidgetFor(IControlView::kIID)) : nullptr;
    if (!chip)
        return;

    if (InterfacePtr<IUIDData> shownEntry{chip})
        shownEntry->Set(entry);
    if (InterfacePtr<IColorData> shownColor{chip})
        shownColor->Set(color ? color->Get() : ColorValue{});
    chip->Invalidate();
}
