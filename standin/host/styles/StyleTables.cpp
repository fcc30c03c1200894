#include "standin/host/styles/StyleTables.h"

#include "standin/host/Bosses.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"

#include <map>

namespace standin {
namespace {

struct StyleUtils : CLXUnknown<IStyleUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 IsGrouped(LXIID protocol) const override
    {
        return shapes.contains(protocol) && shapes.at(protocol) == StyleTable::kGrouped;
    }
    LXString GetListName(const IStyleGroupHierarchy* style) const override
    {
        return style->GetName(/*withGroups=*/true);
    }
    LXString GetFullName(const UIDRef& style, LXIID) const override
    {
        return GetListName(Instantiate<IStyleGroupHierarchy>(style));
    }

    std::map<LXIID, StyleTable::Shape> shapes;
};

StyleNode* NewNode(IDataBase* dataBase, ClassID bossClass)
{
    return As<StyleNode>(CreateObject<IStyleGroupHierarchy>(dataBase, bossClass));
}

ClassID DefineStyleOfKind(LXIID kind)
{
    const ClassID styleClass = ClassID::Named("StyleBoss" + std::to_string(kind.Get()));
    DefineBoss(styleClass).WithAlias(kind, StyleNode::kIID).Like(kStyleBoss);
    return styleClass;
}

} // namespace

LXString StyleNode::GetName(bool16 withGroups) const
{
    if (!withGroups || !parent || parent->type == kRootNode)
        return name;

    LXString path = parent->GetName(withGroups);
    path.Append(U':');
    path.Append(name);
    return path;
}

UID StyleNode::GetChildUID(int32 index) const
{
    return IsIndexIn(children, index) ? GetUID(children[index]) : kInvalidUID;
}

UIDList StyleNode::GetDescendants(LXIID kind) const
{
    UIDList found{GetDataBase(this)};
    for (const StyleNode* child : children) {
        if (HasInterface(child, kind))
            found.push_back(GetUID(child));
        std::ranges::copy(child->GetDescendants(kind), std::back_inserter(found));
    }
    return found;
}

UID StyleNode::FindStyle(const LXString& styleName) const
{
    for (const StyleNode* child : children) {
        if (child->type == kStyleNode && child->name == styleName)
            return GetUID(child);
    }
    return kInvalidUID;
}

StyleTable::StyleTable(ILXUnknown* boss, LXIID kind)
    : CLXUnknown(boss),
      fKind(kind),
      fStyleClass(DefineStyleOfKind(kind)),
      fRoot(NewNode(GetDataBase(boss), kStyleGroupBoss))
{
    fRoot->type = StyleNode::kRootNode;
}

UID StyleTable::AddStyle(const LXString& name, UID group)
{
    return Add(fStyleClass, name, group);
}

UID StyleTable::AddGroup(const LXString& name, UID group)
{
    return Add(kStyleGroupBoss, name, group);
}

UID StyleTable::FindStyle(const LXString& name) const
{
    for (UID style : Styles()) {
        if (Instantiate<StyleNode>({GetDataBase(this), style})->GetName(/*withGroups=*/true) == name)
            return style;
    }
    return kInvalidUID;
}

UID StyleTable::Add(ClassID bossClass, const LXString& name, UID group)
{
    IDataBase* dataBase = GetDataBase(this);
    StyleNode* node = NewNode(dataBase, bossClass);
    node->name = name;
    node->parent = group.IsValid() ? Instantiate<StyleNode>({dataBase, group}).Get() : fRoot;
    node->parent->children.push_back(node);
    return GetUID(node);
}

StyleTable* AddStyleTable(const UIDRef& workspace, LXIID protocol, StyleTable::Shape shape, LXIID kind)
{
    As<StyleUtils>(Utilities())->shapes[protocol] = shape;
    return Put<StyleTable>(Instantiate<ILXUnknown>(workspace), protocol, kind);
}

void InstallStyleTables()
{
    DefineBoss(kStyleBoss).With<StyleNode>(StyleNode::kIID, StyleNode::kStyleNode).With<Subject>();
    DefineBoss(kStyleGroupBoss).With<StyleNode>(StyleNode::kIID, StyleNode::kGroupNode).With<Subject>();
    DefineBoss(kUtilsBoss).With<StyleUtils>();
}

} // namespace standin
