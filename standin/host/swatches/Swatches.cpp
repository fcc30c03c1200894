/*
 * Keeps the swatches of a workspace as objects in a database, and offers the commands and
 * utilities that add, copy, find and compare them. A swatch's UID stands in two places, the list's
 * fSwatches and the members of one group, and SwatchList::Add fills both and records the undo that
 * empties both. The new-colour and copy commands end in Add, so they need no undo of their own.
 * Colours go in through ValueOf and come back through ShownColorOf as three RGB components.
 * InstallSwatches puts the list, its group manager and its indexed colours on the same workspace
 * boss, which is how they reach one another.
 */
#include "standin/host/swatches/Swatches.h"

#include "platform/graphics/Port.h"
#include "platform/host/selection/GraphicState.h"
#include "platform/host/swatches/ColorUtils.h"
#include "standin/host/Commands.h"
#include "standin/host/DataBase.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"

namespace standin {

namespace {

// Carries colour data but no IRenderingObjectData, so NameOf answers an empty name for such an
// object.
constexpr ClassID kPlainColorBoss = ClassID::Named("PlainColorBoss");
constexpr ClassID kCopySwatchCommand = ClassID::Named("CopySwatchCommand");

// The place in this table is the public index of a colour. IndexedColors creates its objects in
// the same order, so that a name and a colour asked for by one index belong together.
constexpr struct {
    const char* name;
    RealRVXColor color;
} kIndexedColors[] = {
    {"Red", {1, 0, 0}},     {"Green", {0, 1, 0}},  {"Blue", {0, 0, 1}},     {"Cyan", {0, 1, 1}},
    {"Magenta", {1, 0, 1}}, {"Yellow", {1, 1, 0}}, {"Orange", {1, 0.5, 0}}, {"Gray", {0.5, 0.5, 0.5}},
};

/// The session's workspace has no database, so the application's swatches have one of their own.
struct ApplicationSwatches : HostState {
    void LetGo() override { dataBase.Clear(); }

    DataBase dataBase;
};

// Takes any interface on a workspace boss, the swatch list included. The fallback gives the UID
// lists made here a database to refer to even where the workspace has none.
IDataBase* HomeOf(const ILXUnknown* workspace)
{
    IDataBase* own = GetDataBase(workspace);
    return own ? own : &The<ApplicationSwatches>().dataBase;
}

// The order red, green, blue matters, because ShownColorOf reads the components back by position.
ColorValue ValueOf(const RealRVXColor& color)
{
    return {ColorValue::kRGBSpace, {color.red, color.green, color.blue}};
}

// An object without colour data comes out black, since ShownColorOf accepts null.
RealRVXColor RGBOf(const UIDRef& color)
{
    return ShownColorOf(Instantiate<IColorData>(color));
}

// An empty answer has two meanings: the swatch is unnamed, or the object is no swatch at all.
LXString NameOf(const UIDRef& object)
{
    const auto swatch = Instantiate<IRenderingObjectData>(object);
    return swatch ? swatch->GetName() : kNullString;
}

// The result keeps the order of the list. It stores bare UIDs under the list's home database, so
// the swatches have to live there for the references to hold.
UIDList Filter(const ISwatchList* list, auto isWanted)
{
    UIDList wanted{HomeOf(list)};
    for (int32 i = 0; i < list->Length(); ++i) {
        if (const UIDRef swatch = list->GetNthSwatch(i); isWanted(swatch))
            wanted.push_back(swatch.uid);
    }
    return wanted;
}

struct Group : CLXUnknown<ISwatchGroupMembers> {
    using CLXUnknown::CLXUnknown;

    // The interface counts in 16 bits while the list has a 32-bit length, hence the narrowing;
    // GetNthMember still takes a 32-bit index.
    int16 GetMemberCount() const override { return Saturate<int16>(members.Length()); }
    UIDRef GetNthMember(int32 index) const override { return members.GetRef(index); }

    // HomeOf is not needed here: AddGroup creates a group inside a database, so the group has one
    // itself.
    UIDList members{GetDataBase(this)};
};

struct GroupManager : CLXUnknown<ISwatchGroupManager> {
    using CLXUnknown::CLXUnknown;

    int32 GetGroupCount() const override { return As<SwatchList>(this)->Groups().Length(); }
    UIDRef GetNthGroup(int32 index) const override { return As<SwatchList>(this)->Groups().GetRef(index); }
};

struct IndexedColors : CLXUnknown<IIndexedColorList> {
    // Creates the colours at once, as plain objects that enter neither the swatch list nor a
    // group.
    explicit IndexedColors(ILXUnknown* boss) : CLXUnknown(boss), colors(HomeOf(boss))
    {
        for (const auto& entry : kIndexedColors)
            colors.push_back(NewPlainColor(colors.GetDataBase(), entry.color).uid);
    }

    UIDRef GetNthColor(int32 index) const override { return colors.GetRef(index); }

    UIDList colors;
};

// Its parameters are the interfaces on its own boss: IUIDData names the database whose list is
// meant, and IColorData the colour. The new swatch is unnamed and is reported in the item list.
struct NewColorCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        SwatchList& list = SwatchesOf(Peek<IUIDData>(this)->Get().dataBase);
        SetItemList(UIDList{list.Add(kNullString, ShownColorOf(Peek<IColorData>(this)))});
        return kSuccess;
    }
};

struct ColorUtils : CLXUnknown<IColorUtils> {
    using CLXUnknown::CLXUnknown;

    int32 GetIndexedColorCount() const override { return std::size(kIndexedColors); }

    LXString GetIndexedColorName(int32 index) const override
    {
        // The check guards the array: index 7 gives "Gray", while -1 and 8 give an empty name.
        return index >= 0 && index < GetIndexedColorCount() ? kIndexedColors[index].name : "";
    }

    UIDRef GetIndexedColor(int32 index, IDocument* document) const override
    {
        return Peek<IIndexedColorList>(&SwatchesOf(GetDataBase(document)))->GetNthColor(index);
    }

    RealRVXColor GetComponents(IDataBase* dataBase, UID color) const override
    {
        return RGBOf({dataBase, color});
    }
};

struct KindUtils : CLXUnknown<ISwatchKindUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ISwatchKind> QueryKind(const UIDRef& swatch) const override
    {
        return Instantiate<ISwatchKind>(swatch);
    }
};

struct GroupUtils : CLXUnknown<ISwatchGroupUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 IsGroup(const UIDRef& object) const override { return ClassOfSwatch(object) == kSwatchGroupBoss; }

    InterfacePtr<ISwatchGroupManager> QueryGroupManager(IDataBase* dataBase) const override
    {
        return InterfacePtr<ISwatchGroupManager>{&SwatchesOf(dataBase)};
    }
};

// The copy gets the name it is told, the original's class and its colour as RGB. It joins the
// first group, and canEdit is not carried over, so a copy of "[Paper]" can be edited.
struct CopySwatchCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        // Fails before anything is created, so there is nothing to undo.
        if (!list)
            return kFailure;
        SetItemList(UIDList{list->Add(name, RGBOf(original), {}, ClassOfSwatch(original))});
        return kSuccess;
    }

    UIDRef original;
    // A plain pointer that does not keep the list alive; it must stay valid until Do has run.
    SwatchList* list = nullptr;
    LXString name;
};

// The fields have to be filled between creating the command and processing it. The new swatch is
// then read from the command's item list.
UIDRef Copy(const UIDRef& swatch, const ILXUnknown* workspace, const LXString& name)
{
    const auto command = CmdUtils::CreateCommand(kCopySwatchCommand);
    auto* copy = As<CopySwatchCommand>(command);
    copy->original = swatch;
    copy->list = As<SwatchList>(workspace);
    copy->name = name;
    CmdUtils::ProcessCommand(command);
    return command->GetItemListReference().GetRef(0);
}

struct SwatchUtils : CLXUnknown<ISwatchUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ISwatchList> QuerySwatchList(IDataBase* dataBase) const override
    {
        // Without a database, this means the active graphic state, whereas SwatchesOf would go to
        // the application's list.
        return InterfacePtr<ISwatchList>{
            dataBase ? &SwatchesOf(dataBase) : Peek<IGraphicStateUtils>(this)->QueryActiveGraphicState().Get()};
    }

    bool16 IsNamedSwatch(const UIDRef& swatch) const override { return !NameOf(swatch).IsEmpty(); }

    UIDList GetInternalSwatches(const ISwatchList* list) const override
    {
        return Filter(list, IsInternalSwatch);
    }

    UIDList GetUnnamedSwatches(IDataBase* dataBase) const override
    {
        return Filter(QuerySwatchList(dataBase),
                      [this](const UIDRef& swatch) { return !IsNamedSwatch(swatch); });
    }

    UIDRef CopyColor(const UIDRef& color, ILXUnknown* workspace) override
    {
        // The name is kept even if the workspace already has it; Find then answers the earlier of
        // the two.
        return Copy(color, workspace, NameOf(color));
    }

    UIDRef CopyGradient(const UIDRef& gradient, ILXUnknown* workspace) override
    {
        // The same path serves gradients because the copy command passes the original's class on
        // to Add.
        return CopyColor(gradient, workspace);
    }

    UIDList CopySwatches(const UIDList& swatches, ISwatchList* list, CopyMode mode, const LXString& name,
                         bool16 asUnnamed) override
    {
        UIDList copies{HomeOf(list)};
        for (int32 i = 0; i < swatches.Length(); ++i) {
            LXString newName = name.IsEmpty() ? NameOf(swatches.GetRef(i)) : name;
            // Each copy is in the list before the next name is tried. With "Sky" present and "Sky"
            // given as the name for two swatches, the first becomes "Sky copy" and the second "Sky
            // copy copy".
            while (mode == kMakeNameUnique && As<SwatchList>(list)->Find(newName).IsValid())
                newName.Append(" copy");
            // Failed copies are left out, so places in the result need not match places in the
            // argument.
            if (const UIDRef copy = Copy(swatches.GetRef(i), list, asUnnamed ? kNullString : newName);
                copy.IsValid())
                copies.push_back(copy.uid);
        }
        return copies;
    }

    // The tests run from name to class to colour, and the first that decides ends the search. With
    // a blue "Sky" here and a cyan "Sky" in the list, both colour swatches, the answer depends on
    // whether the listed one can be edited.
    Match FindEquivalent(const UIDRef& swatch, const ISwatchList* list) const override
    {
        if (!IsNamedSwatch(swatch))
            return {kNoMatchForUnnamed};

        const UIDRef namesake = As<SwatchList>(list)->Find(NameOf(swatch));
        if (!namesake.IsValid())
            return {kNoMatch};
        if (ClassOfSwatch(namesake) != ClassOfSwatch(swatch))
            return {kIncompatible, namesake};
        if (RGBOf(namesake) == RGBOf(swatch))
            return {kSameSwatch, namesake};
        // The pointer needs no check: the namesake has a name that is not empty, and NameOf could
        // only have read that from this same interface.
        return {Instantiate<IRenderingObjectData>(namesake)->CanEdit() ? kNameIsTaken : kNeedsResolving,
                namesake};
    }

    /// A swatch that cannot be edited wins over its namesake.
    UID ResolveMatch(const UIDRef&, ISwatchList*, const Match& match) override { return match.swatch.uid; }
};

} // namespace

// There are two fallbacks: a swatch without colour data, such as "[None]", paints white, but
// colour data with too few components paints black.
void Swatch::SetPaint(IGraphicsPort* port, const LXRect&) const
{
    const InterfacePtr<IColorData> color{this};
    port->SetRGBColor(color ? ShownColorOf(color) : kWhiteColor);
}

SwatchList::SwatchList(ILXUnknown* boss) : CLXUnknown(boss), fSwatches(HomeOf(boss)), fGroups(HomeOf(boss))
{
    // Add puts swatches without a group into group 0, so that group has to exist before the first
    // Add.
    AddGroup("[Ungrouped]");
}

UIDRef SwatchList::Add(const LXString& name, const RealRVXColor& color, const UIDRef& group,
                       ClassID swatchClass)
{
    const auto swatch = CreateObject<IRenderingObjectData>(fSwatches.GetDataBase(), swatchClass);
    As<Swatch>(swatch)->name = name;
    // kNoneRenderClass has no colour data, so for it the colour passed in is dropped.
    if (InterfacePtr<IColorData> data{swatch})
        data->Set(ValueOf(color));

    const UIDRef added = GetUIDRef(swatch);
    const auto home = Hold(As<Group>(Instantiate<ILXUnknown>(group.IsValid() ? group : fGroups.GetRef(0))));
    home->members.push_back(added.uid);
    fSwatches.push_back(added.uid);
    // The lambda holds the list and the group, so both outlive the wait for an undo. It finds the
    // swatch by UID instead of a remembered index, and deletes the object last, when neither list
    // refers to it.
    RecordUndo([self = Hold(this), home, added] {
        for (UIDList* list : {&home->members, &self->fSwatches})
            list->erase(list->begin() + list->Location(added.uid));
        added.dataBase->DeleteUID(added.uid);
    });
    return added;
}

UIDRef SwatchList::AddGroup(const LXString& name)
{
    const auto group = CreateObject<ISwatchGroupName>(fGroups.GetDataBase(), kSwatchGroupBoss);
    group->Set(name);
    fGroups.push_back(GetUID(group));
    return GetUIDRef(group);
}

void SwatchList::AddSpecialSwatches()
{
    // A braced list is evaluated from left to right, so the three always enter the list in this
    // order. Add has no parameter for canEdit, so it is cleared afterwards.
    for (const UIDRef& swatch : {Add(kNoneSwatchName, kWhiteColor, {}, kNoneRenderClass),
                                 Add(kPaperSwatchName, kWhiteColor), Add(kBlackSwatchName)})
        As<Swatch>(Instantiate<ILXUnknown>(swatch))->canEdit = false;
}

// Answers the first match in list order. An empty name matches the first unnamed swatch.
UIDRef SwatchList::Find(const LXString& name) const
{
    for (int32 i = 0; i < Length(); ++i) {
        if (NameOf(GetNthSwatch(i)) == name)
            return GetNthSwatch(i);
    }
    return UIDRef::gNull;
}

SwatchList& SwatchesOf(IDataBase* dataBase)
{
    // The graphic state and the SwatchList share a boss. The dereference relies on InstallSwatches
    // having put a list on both workspace classes.
    return *As<SwatchList>(Peek<IGraphicStateUtils>(Utilities())->QueryGraphicState(dataBase));
}

UIDRef NewPlainColor(IDataBase* dataBase, const RealRVXColor& color)
{
    const auto data = CreateObject<IColorData>(dataBase, kPlainColorBoss);
    data->Set(ValueOf(color));
    return GetUIDRef(data);
}

// The colour space is not looked at. Components {0.2} give black, and {1, 0.5, 0, 0.3} give {1,
// 0.5, 0}.
RealRVXColor ShownColorOf(const IColorData* color)
{
    if (!color || color->Get().components.size() < kRGBComponentCount)
        return kBlackColor;

    const R8Vector<LXReal>& components = color->Get().components;
    return {components[0], components[1], components[2]};
}

void InstallSwatches()
{
    DefineBoss(kPlainColorBoss).With<Holder<IColorData>>();
    // The three swatch classes build on each other: the none class has a name and an applier, the
    // gradient class adds colour data, and the colour class adds a kind.
    DefineBoss(kNoneRenderClass).With<Swatch>().With<SwatchApplier>();
    DefineBoss(kGradientSwatchBoss).Like(kNoneRenderClass).With<Holder<IColorData>>();
    DefineBoss(kColorSwatchBoss).Like(kGradientSwatchBoss).With<SwatchKind>();
    DefineBoss(kSwatchGroupBoss).With<Holder<ISwatchGroupName>>().With<Group>();

    DefineBoss(kNewColorCommand).With<NewColorCommand>().With<Holder<IUIDData>>().With<Holder<IColorData>>();
    DefineBoss(kCopySwatchCommand).With<CopySwatchCommand>();
    DefineBoss(kBeginWidgetChangesCommand).With<EmptyCommand>();
    DefineBoss(kEndWidgetChangesCommand).With<EmptyCommand>();

    for (const ClassID workspace : {kDocumentWorkspaceBoss, kSessionWorkspaceBoss})
        DefineBoss(workspace).With<SwatchList>().With<GroupManager>().With<IndexedColors>();
    DefineBoss(kUtilsBoss).With<ColorUtils>().With<KindUtils>().With<GroupUtils>().With<SwatchUtils>();
}

} // namespace standin
