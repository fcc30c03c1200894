/*
 * Builds and edits trees of styles and groups, one tree for each table on a workspace. A
 * StyleTable creates its nodes in the database, links them under a parent and announces changes on
 * the workspace's subject; StyleNode answers queries by walking the tree. Styles are told from
 * groups by the kind's interface ID, which the class made for that kind answers.
 * InstallStyleTables has to run before AddStyleTable, which records the shape in the StyleUtils
 * installed there.
 */
#include "standin/host/styles/StyleTables.h"

#include "platform/host/ListLazyNotificationData.h"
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
        // A protocol without a recorded shape counts as not grouped; at() alone would throw for
        // it.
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

struct StyleShortcut : CLXUnknown<IStyleShortcut> {
    using CLXUnknown::CLXUnknown;

    VirtualKey GetShortcutKey(Modifiers* held) const override
    {
        *held = modifiers;
        return key;
    }

    VirtualKey key = kVirtualNullKey;
    Modifiers modifiers = kNoModifiers;
};

void Unlink(StyleNode* node)
{
    // The node must have a parent and be among its children, since erasing the end iterator is
    // undefined; the root therefore cannot be unlinked. The node's parent pointer is left as it
    // was.
    auto& siblings = node->parent->children;
    siblings.erase(std::ranges::find(siblings, node));
}

StyleNode* NewNode(IDataBase* dataBase, ClassID bossClass)
{
    return As<StyleNode>(CreateObject<IStyleGroupHierarchy>(dataBase, bossClass));
}

ClassID DefineStyleOfKind(LXIID kind)
{
    // The name comes from the kind's number, so a kind numbered 5 gives "StyleBoss5", and tables
    // of one kind share the class.
    const ClassID styleClass = ClassID::Named("StyleBoss" + std::to_string(kind.Get()));
    // Through the alias a style answers the kind's ID with its node, which is what GetDescendants
    // tests for.
    DefineBoss(styleClass).WithAlias(kind, StyleNode::kIID).Like(kStyleBoss);
    if (kind == IStyleShortcut::kIID)
        DefineBoss(styleClass).With<StyleShortcut>();
    return styleClass;
}

} // namespace

LXString StyleNode::GetName(bool16 withGroups) const
{
    // The recursion ends below the root, whose name is never part of a path. "Body" in the group
    // "Text" inside "Book" gives "Book:Text:Body"; directly under the root it is just "Body".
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
        // A node comes before its own descendants. A group that lacks the kind is left out, but
        // its children are still searched.
        if (HasInterface(child, kind))
            found.push_back(GetUID(child));
        std::ranges::copy(child->GetDescendants(kind), std::back_inserter(found));
    }
    return found;
}

UID StyleNode::FindStyle(const LXString& styleName) const
{
    // Looks only at direct children and compares bare names, whereas the table's FindStyle covers
    // the whole tree and compares full paths.
    for (const StyleNode* child : children) {
        if (child->type == kStyleNode && child->name == styleName)
            return GetUID(child);
    }
    return kInvalidUID;
}

StyleTable::StyleTable(ILXUnknown* boss, LXIID protocol, LXIID kind)
    : CLXUnknown(boss),
      fProtocol(protocol),
      fKind(kind),
      fStyleClass(DefineStyleOfKind(kind)),
      fRoot(NewNode(GetDataBase(boss), kStyleGroupBoss))
{
    // The root is created from the group class, so it starts as a group node. Without this,
    // GetName would put the root into each path.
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
        // A style inside a group is found by "Text:Body" and not by "Body". The first match in
        // tree order wins.
        if (NodeOf(style)->GetName(/*withGroups=*/true) == name)
            return style;
    }
    return kInvalidUID;
}

void StyleTable::MoveToGroup(UID style, UID group)
{
    // Unlinking comes first, while the parent still points to the old group; Link then overwrites
    // it and appends the style to the end of the new one.
    Unlink(NodeOf(style));
    Link(NodeOf(style), group);
    Peek<ISubject>(this)->ChangeInDataBase(GetDataBase(this), fStyleClass, kStyleRegroupingIID);
}

void StyleTable::Rename(UID style, const LXString& name)
{
    NodeOf(style)->name = name;
    Announce(kChanged, NodeOf(style));
}

void StyleTable::Remove(UID style)
{
    // Observers are told when the style has left the tree but before it is deleted, because the
    // announcement still reads the node's UID or name.
    Unlink(NodeOf(style));
    Announce(kRemoved, NodeOf(style));
    GetDataBase(this)->DeleteUID(style);
}

void StyleTable::SetShortcut(UID style, VirtualKey key, Modifiers modifiers)
{
    // Only styles of the IStyleShortcut kind have this object, so the call is meant for tables of
    // that kind.
    StyleShortcut* shortcut = As<StyleShortcut>(NodeOf(style));
    shortcut->key = key;
    shortcut->modifiers = modifiers;
    Announce(kChanged, NodeOf(style));
}

UID StyleTable::Add(ClassID bossClass, const LXString& name, UID group)
{
    StyleNode* node = NewNode(GetDataBase(this), bossClass);
    node->name = name;
    Link(node, group);
    // Announced last, so that observers find the node named and in its place.
    Announce(kAdded, node);
    return GetUID(node);
}

StyleNode* StyleTable::NodeOf(UID uid) const
{
    return Instantiate<StyleNode>({GetDataBase(this), uid});
}

void StyleTable::Link(StyleNode* node, UID group)
{
    node->parent = group.IsValid() ? NodeOf(group) : fRoot;
    node->parent->children.push_back(node);
}

void StyleTable::Announce(Change change, const StyleNode* node)
{
    // Frame grid tables send names under the table's protocol, the others UIDs under the kind's
    // ID. An observer must read the lazy data with the matching item type.
    if (fProtocol == kFrameGridStyleTableIID)
        Announce(change, fProtocol, node->name);
    else
        Announce(change, fKind, GetUID(node));
}

template <class Item>
void StyleTable::Announce(Change change, LXIID protocol, const Item& item)
{
    auto items = std::make_unique<ListLazyNotificationData<Item>>();
    switch (change) {
    case kAdded: items->ItemAdded(item); break;
    case kRemoved: items->ItemRemoved(item); break;
    case kChanged: items->ItemChanged(item); break;
    }
    Peek<ISubject>(this)->ChangeInDataBase(GetDataBase(this), fStyleClass, protocol, nullptr, std::move(items));
}

StyleTable* AddStyleTable(const UIDRef& workspace, LXIID protocol, StyleTable::Shape shape, LXIID kind)
{
    As<StyleUtils>(Utilities())->shapes[protocol] = shape;
    // The first protocol is the ID under which the table stands on the workspace; the second goes
    // to its constructor.
    return Put<StyleTable>(Instantiate<ILXUnknown>(workspace), protocol, protocol, kind);
}

void InstallStyleTables()
{
    // Styles and groups share StyleNode and differ in the type passed here. Each kind's class is
    // modelled on kStyleBoss.
    DefineBoss(kStyleBoss).With<StyleNode>(StyleNode::kIID, StyleNode::kStyleNode).With<Subject>();
    DefineBoss(kStyleGroupBoss).With<StyleNode>(StyleNode::kIID, StyleNode::kGroupNode).With<Subject>();
    DefineBoss(kUtilsBoss).With<StyleUtils>();
}

} // namespace standin
