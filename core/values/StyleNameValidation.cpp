#include "core/values/StyleNameValidation.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/styles/StyleTables.h"

namespace {

InterfacePtr<IStyleGroupHierarchy> QueryGroup(const IStyleGroupManager* manager, UID group)
{
    const UID uid = group.IsValid() ? group : GetUID(manager->GetRootHierarchy());
    return Instantiate<IStyleGroupHierarchy>({GetDataBase(manager), uid});
}

} // namespace

bool16 StyleNameValidation::IsEntryLegal()
{
    fNameError = kNoNameError;
    LXString name = GetEntry(LXString::kTrailingSpace);
    if (name.IsEmpty())
        return Refuse(kNameEmpty);
    if (name.Units().starts_with(u'[') || name.Units().ends_with(u']'))
        return Refuse(kNameInBrackets);

    name.SetTranslatable(false);
    return IsNameFree(name);
}

LXString StyleNameValidation::GetErrorString()
{
    switch (fNameError) {
    case kNameInUse:
        return {"This style name is already in use. Please choose another.", LXString::kTranslateNow};
    case kNameEmpty: return {"Please supply a style name.", LXString::kTranslateNow};
    case kNameInBrackets: return {"Style names cannot contain brackets.", LXString::kTranslateNow};
    default: return kNullString;
    }
}

/// The styles are a table or a group, which may be missing.
bool StyleNameValidation::IsFreeIn(const auto& styles, LXString& name)
{
    if (!styles)
        return false;
    if (!IsOrigStyleName(name) && styles->FindStyle(name).IsValid())
        return Refuse(kNameInUse);
    return true;
}

bool StyleNameValidation::IsNameFree(LXString& name)
{
    const auto workspace = UtilsBoss::QueryUtils<ILayoutUtils>()->QueryCurrentWorkspace();
    const LXIID protocol = GetStyleNameTableProtocol();
    if (!UtilsBoss::QueryUtils<IStyleUtils>()->IsGrouped(protocol))
        return IsFreeIn(InterfacePtr<IStyleNameTable>{workspace, protocol}, name);

    const InterfacePtr<IStyleGroupManager> manager{workspace, protocol};
    return manager && IsFreeIn(QueryGroup(manager, GetParentUID()), name);
}

bool StyleNameValidation::Refuse(NameError error)
{
    fNameError = error;
    return false;
}
