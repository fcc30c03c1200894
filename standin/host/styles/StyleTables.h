#pragma once

#include "platform/host/styles/StyleTables.h"

namespace standin {

// A model adds what it keeps on every style or group to these classes.
inline constexpr ClassID kStyleBoss = ClassID::Named("StyleBoss");
inline constexpr ClassID kStyleGroupBoss = ClassID::Named("StyleGroupBoss");

/// A style, a group or the root of a table. Its database holds it.
struct StyleNode : CLXUnknown<IStyleGroupHierarchy> {
    StyleNode(ILXUnknown* boss, NodeType type) : CLXUnknown(boss), type(type) {}

    NodeType GetNodeType() const override { return type; }
    LXString GetName(bool16 withGroups = false) const override;
    int32 GetChildCount() const override { return LengthOf(children); }
    UID GetChildUID(int32 index) const override;
    UIDList GetDescendants(LXIID kind) const override;
    UID FindStyle(const LXString& styleName) const override;

    NodeType type;
    LXString name;
    StyleNode* parent = nullptr;
    R8Vector<StyleNode*> children;
};

/// The styles of one kind in a document's workspace. A flat table is one without groups. It announces each
/// change on the workspace's subject.
class StyleTable : public CLXUnknown<IStyleGroupManager> {
public:
    enum Shape { kFlat, kGrouped };

    /// Each of its styles answers the kind's interface ID, with its StyleNode unless its boss has another.
    StyleTable(ILXUnknown* boss, LXIID protocol, LXIID kind);

    /// Each appends to the group; without one, to the root.
    UID AddStyle(const LXString& name, UID group = kInvalidUID);
    UID AddGroup(const LXString& name, UID group = kInvalidUID);
    void MoveToGroup(UID style, UID group);
    void Rename(UID style, const LXString& name);
    void Remove(UID style);
    void SetShortcut(UID style, VirtualKey key, Modifiers modifiers);

    /// In tree order.
    UIDList Styles() const { return fRoot->GetDescendants(fKind); }

    int32 GetNumStyles() const override { return Styles().Length(); }
    UID GetNthStyle(int32 index) const override { return Styles().GetRef(index).uid; }
    UID FindStyle(const LXString& name) const override;
    IStyleGroupHierarchy* GetRootHierarchy() const override { return fRoot; }
    UID GetRootStyleUID() const override { return GetNthStyle(0); }

private:
    enum Change { kAdded, kRemoved, kChanged };

    UID Add(ClassID bossClass, const LXString& name, UID group);
    StyleNode* NodeOf(UID uid) const;
    void Link(StyleNode* node, UID group);
    void Announce(Change change, const StyleNode* node);
    template <class Item>
    void Announce(Change change, LXIID protocol, const Item& item);

    LXIID fProtocol;
    LXIID fKind;
    ClassID fStyleClass;
    StyleNode* fRoot;
};

/// Gives a document's workspace an empty table. The shape holds for every table of the protocol.
StyleTable* AddStyleTable(const UIDRef& workspace, LXIID protocol, StyleTable::Shape shape,
                          LXIID kind = kOrdinaryStyleKindIID);

void InstallStyleTables();

} // namespace standin
