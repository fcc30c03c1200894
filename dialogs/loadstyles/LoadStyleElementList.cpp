/*
 * Fills the one static list behind the load styles dialog, either with the styles or with the text
 * variables of a source document. Both PopulateList methods compare the source with the current
 * workspace, empty the list and let Append add the items, each with a clash flag found by a lookup
 * in the destination. Since the list is shared, one filling replaces the other, and pointers to
 * earlier items are dead after ResetList.
 */
#include "dialogs/loadstyles/LoadStyleElementList.h"

#include "platform/host/Edition.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/Preferences.h"
#include "platform/host/styles/LoadStyles.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/host/text/TextVariables.h"

#include <new>

LoadStyleElementList::List LoadStyleElementList::fStylesList;

namespace {

/// Each filling starts from an empty list, so an item's place gives its key.
void Append(UID style, const LXString& name, LXIID protocol, bool isClashing)
{
    auto& list = LoadStyleElementList::fStylesList;
    // Taken before the item is added: with three entries in the list the next key is 4. An entry
    // that is null for want of memory still uses up its number.
    const uint32 key = LengthOf(list) + 1;
    list.emplace_back(new (std::nothrow) LoadStyleElement{key, style, name, protocol, /*importStatus=*/true,
                                                          isClashing, LoadStyleElement::kDefaultClashStrategy});
}

InterfacePtr<IWorkspaceObject> QueryDestination()
{
    return UtilsBoss::QueryUtils<ILayoutUtils>()->QueryCurrentWorkspace();
}

bool HasStyle(const IStyleNameTable* table, const LXString& name)
{
    // Without a table in the destination nothing clashes.
    return table && table->FindStyle(name).IsValid();
}

/// kInvalidUID when there is none.
UID FindUnusedNormalGrid(const IStyleNameTable* table, const UIDRef& workspace)
{
    LXString name{"[Normal Grid]"};
    name.SetTranslatable(false);
    const UID style = table->FindStyle(name);
    return style.IsValid() && !LoadStyleElementList::IsNormalFrameGridStyleUsed(workspace) ? style
                                                                                           : kInvalidUID;
}

void AppendGroupedStyles(const UIDRef& workspace, LXIID protocol, const IStyleNameTable* destination)
{
    const auto table = Instantiate<IStyleGroupManager>(workspace, protocol);
    if (!table)
        return;

    // Frame grid styles are of a kind of their own, so the descendants have to be asked for by the
    // kind that suits the table.
    const bool areGrids = protocol == kFrameGridStyleTableIID;
    const UIDList styles =
        table->GetRootHierarchy()->GetDescendants(areGrids ? kFrameGridStyleKindIID : kOrdinaryStyleKindIID);
    const auto root = Instantiate<IStyleGroupHierarchy>({GetDataBase(table), table->GetRootStyleUID()});
    const LXString rootName = root ? root->GetName() : kNullString;
    const UID unusedGrid = areGrids ? FindUnusedNormalGrid(table, workspace) : kInvalidUID;

    const auto utils = UtilsBoss::QueryUtils<IStyleUtils>();
    for (int32 i = 1; i < styles.Length(); ++i) {
        const auto style = Instantiate<IStyleGroupHierarchy>(styles.GetRef(i));
        if (!style || styles[i] == unusedGrid)
            continue;
        // The name with its groups is looked up in the destination, while the list shows the one
        // from GetListName.
        const LXString name = style->GetName(/*withGroups=*/true);
        if (name == rootName)
            continue;
        // A style whose list name is empty is passed over and takes no key.
        if (const LXString listName = utils->GetListName(style); !listName.IsEmpty())
            Append(styles[i], listName, protocol, HasStyle(destination, name));
    }
}

LXString NameOfFlatEntry(const UIDRef& entry)
{
    const auto style = Instantiate<IStyleGroupHierarchy>(entry);
    const bool isOfKnownKind =
        HasInterface(style, kOrdinaryStyleKindIID) || HasInterface(style, kFrameGridStyleKindIID);
    return isOfKnownKind ? style->GetName() : kNullString;
}

void AppendFlatStyles(const UIDRef& workspace, LXIID protocol, const IStyleNameTable* destination)
{
    const auto table = Instantiate<IStyleNameTable>(workspace, protocol);
    // The table is tested in the condition, so a missing one ends the loop before it is asked for
    // its count.
    for (int32 i = 1; table && i < table->GetNumStyles(); ++i) {
        const UID style = table->GetNthStyle(i);
        const LXString name = NameOfFlatEntry({workspace.dataBase, style});
        Append(style, name, protocol, HasStyle(destination, name));
    }
}

InterfacePtr<ITextVariableTable> QueryVariablesOf(const ILXUnknown* documentOrWorkspace)
{
    // A document keeps its variables on its workspace; any other object is asked for the table
    // itself.
    const InterfacePtr<IDocument> document{documentOrWorkspace};
    return document ? Instantiate<ITextVariableTable>(document->GetWorkspace())
                    : InterfacePtr<ITextVariableTable>{documentOrWorkspace};
}

void AppendVariable(const ITextVariable& variable, LXIID protocol, const ITextVariableTable* destination)
{
    // There are three outcomes: a name unknown to the destination is listed without a clash, a
    // known name with other content is listed as a clash, and an equal variable is not listed.
    const ITextVariable* existing = destination->FindVariable(variable.GetName());
    if (existing && existing->IsEqual(variable))
        return;

    LXString name{variable.GetName()};
    name.SetTranslatable(false);
    Append(kInvalidUID, name, protocol, /*isClashing=*/existing != nullptr);
}

} // namespace

void LoadStyleElementList::PopulateList(IDocument* source, const R8Vector<LXIID>& protocols)
{
    const UIDRef workspace = source ? source->GetWorkspace() : kInvalidUIDRef;
    const auto destination = QueryDestination();
    // Must precede the first Append, which takes the keys from the length of the list.
    ResetList();

    const auto utils = UtilsBoss::QueryUtils<IStyleUtils>();
    for (LXIID protocol : protocols) {
        // Fetched for each protocol, so a style is compared only with names in the destination's
        // table of the same protocol.
        const InterfacePtr<IStyleNameTable> destinationTable{destination, protocol};
        if (utils->IsGrouped(protocol))
            AppendGroupedStyles(workspace, protocol, destinationTable);
        else
            AppendFlatStyles(workspace, protocol, destinationTable);
    }
}

void LoadStyleElementList::ResetList()
{
    fStylesList.clear();
}

bool16 LoadStyleElementList::IsNormalFrameGridStyleUsed(const UIDRef& workspace)
{
    if (InterfacePtr<IFrameGridStyleUse> use{QueryDocumentOf(workspace.dataBase)})
        return use->IsNormalStyleUsed();
    // When the document cannot tell, the edition decides: in a frame grid edition the style counts
    // as used and is therefore listed.
    return IsFrameGridEdition();
}

void LoadVariableElementList::PopulateList(IDocument* source, const R8Vector<LXIID>& protocols)
{
    const auto workspace = QueryDestination();
    const auto variables = QueryVariablesOf(source);
    if (!variables)
        return;
    // Comes before the check of the destination, so a destination without variables leaves an
    // empty list and not the former one.
    LoadStyleElementList::ResetList();

    const auto document = QueryDocumentOf(GetDataBase(workspace));
    const auto destination = document ? QueryVariablesOf(document) : QueryVariablesOf(workspace);
    if (!destination)
        return;

    for (LXIID protocol : protocols) {
        for (int32 i = 0; i < variables->GetNumVariables(); ++i) {
            if (const ITextVariable* variable = variables->GetNthVariable(i);
                variable && !variable->IsInternal())
                AppendVariable(*variable, protocol, destination);
        }
    }
}
