/*
 * Shows the styles and groups of a workspace's first style table as a tree. A node holds the UID
 * of its style or group, and the database comes from the workspace that StyleTree stores in the
 * tree's IUIDData. The adapter walks the hierarchy on that basis, and the widget manager copies a
 * node's UID and name to its row. The icon in the row then reads the UID from there.
 * DefineStyleTree has to run before a tree is made.
 */
#include "sample/styles/StyleTree.h"

#include "lists/nodes/NodeIDs.h"
#include "lists/styles/StyleTree.h"
#include "lists/styles/StyleViews.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/views/Views.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/styles/StyleTables.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kStyleTreeBoss = ClassID::Named("StyleTreeBoss");
constexpr ClassID kStyleIconBoss = ClassID::Named("StyleIconBoss");
constexpr ClassID kStyleNameBoss = ClassID::Named("StyleNameBoss");
constexpr ClassID kStyleShortcutBoss = ClassID::Named("StyleShortcutBoss");
// Ties the row that DefineStyleTree adds to the one that StyleWidgetMgr registers.
constexpr RsrcID kStyleRowRsrcID = 5041;
constexpr LXReal kRowHeight = 22;

/// Null when the style or group is gone. The tree's IUIDData holds its workspace.
const StyleNode* StyleOf(const ILXUnknown* tree, const NodeID& node)
{
    // Reverses NodeOfStyle: the integer in the node becomes a UID again, and the tree adds the
    // database.
    return Instantiate<StyleNode>({Peek<IUIDData>(tree)->Get().dataBase, UID(node.As<IntNodeID>()->Get())});
}

// Keeps no copy of the hierarchy: each answer about it is looked up in the style table, so changes
// to styles need no bookkeeping here.
class StyleAdapter : public CLXUnknown<ITreeViewHierarchyAdapter> {
public:
    using CLXUnknown::CLXUnknown;

    NodeID_rv GetRootNode() const override
    {
        // Relies on the workspace being set already, which is why StyleTree stores it before the
        // rest of the set-up.
        const auto table = Instantiate<IStyleGroupManager>(Peek<IUIDData>(this)->Get(), kFirstStyleTableIID);
        return NodeOfStyle(GetUID(table->GetRootHierarchy()));
    }

    NodeID_rv GetParentNode(const NodeID& node) const override
    {
        const StyleNode* style = StyleOf(this, node);
        // The root has no parent, and a style that is gone has none to offer, so both give
        // kInvalidNodeID.
        return style && style->parent ? NodeOfStyle(GetUID(style->parent)) : kInvalidNodeID;
    }

    int32 GetNumChildren(const NodeID& node) const override
    {
        const StyleNode* style = StyleOf(this, node);
        return style ? style->GetChildCount() : 0;
    }

    NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const override
    {
        // The parent must still exist and n must be below GetNumChildren, which is 0 for a node
        // that is gone.
        return NodeOfStyle(StyleOf(this, parent)->GetChildUID(n));
    }

    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        // Both nodes are resolved to their StyleNode first, and the child is then searched for
        // among the parent's children.
        return IndexIn(StyleOf(this, parent)->children, StyleOf(this, child));
    }

    bool16 ShouldAddNthChild(const NodeID&, const int32&) const override { return true; }
    // Shows the type of node that this tree uses. Its UID belongs to no style.
    NodeID_rv GetGenericNodeID() const override { return NodeOfStyle(kInvalidUID); }
};

class StyleWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit StyleWidgetMgr(ILXUnknown* boss) : CTreeViewWidgetMgr(boss, kIndentByDepth) {}

protected:
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override
    {
        const StyleNode* style = StyleOf(this, node);
        // The row's UID is what IconView reads through GetStyleUIDRef, so it has to be renewed
        // whenever the row is filled for a node.
        Peek<IUIDData>(row)->Set(GetUIDRef(style));
        // The empty string clears the name that the row may still hold from before, when the style
        // is gone.
        Peek<ITextControlData>(row)->SetString(style ? style->GetName() : kNullString);
        return true;
    }

    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kStyleRowRsrcID, kSamplePlugIn); }
};

struct TypeAhead : CStylePanelTreeViewTypeAhead {
    using CStylePanelTreeViewTypeAhead::CStylePanelTreeViewTypeAhead;

    LXIID GetTableIID() const override { return kFirstStyleTableIID; }
};

// Tells the base class which widget of the row holds the shortcut. StyleRow has to use the same
// ID.
struct NameView : StyleView {
    using StyleView::StyleView;

    WidgetID GetShortcutWidgetID() const override { return kStyleShortcutID; }
};

// Names the table in which the shortcut is looked up, the same one that the adapter lists.
struct ShortcutView : StyleShortCutView {
    using StyleShortCutView::StyleShortCutView;

    LXIID GetStyleNameTableIID() const override { return kFirstStyleTableIID; }
};

/// Marks a style. A group has its expander in that place.
struct IconView : StyleTypeIconView {
    using StyleTypeIconView::StyleTypeIconView;

    bool16 ShouldDrawStyleIcon() const override
    {
        const auto node = Instantiate<IStyleGroupHierarchy>(GetStyleUIDRef());
        // False for a group, and also when the UID yields no node.
        return node && node->GetNodeType() == IStyleGroupHierarchy::kStyleNode;
    }

    RsrcID GetStyleIconRsrcID() const override { return kDiamondIcon; }
    // The icon has no IUIDData of its own. It takes that of the row around it, which
    // ApplyDataToWidget has set.
    UIDRef GetStyleUIDRef() const override { return QueryEnclosing<IUIDData>(this)->Get(); }
};

// Describes a row with a design width of 100. The name is bound to all sides and grows with the
// row, while the shortcut keeps to the right edge. The shortcut starts with no width, from 96 to
// 96, directly behind the name.
Widget StyleRow()
{
    // The icon and the expander share this cell, since a style shows the one and a group the
    // other.
    constexpr LXRect kLeadingCell{2, 0, 20, kRowHeight};
    return {
        .boss = kStyleTreeRowBoss,
        .frame = {0, 0, 100, kRowHeight},
        .children =
            {{.boss = kStyleIconBoss, .id = kStyleIconID, .frame = kLeadingCell, .rsrcPlugIn = kSamplePlugIn},
             {.boss = kExpanderBoss, .frame = kLeadingCell},
             {.boss = kStyleNameBoss,
              .id = kStyleNameID,
              .frame = {22, 0, 96, kRowHeight},
              .binding = kBindAll},
             {.boss = kStyleShortcutBoss,
              .id = kStyleShortcutID,
              .frame = {96, 0, 96, kRowHeight},
              .binding = kBindRight}},
    };
}

} // namespace

void DefineStyleTree()
{
    // The IUIDData holds the workspace, without which the adapter has no table to read.
    DefineBoss(kStyleTreeBoss)
        .Like(kTreeViewBoss)
        .With<Holder<IUIDData>>()
        .With<StyleAdapter>()
        .With<StyleWidgetMgr>()
        .With<StyleTVController>()
        .With<TypeAhead>();
    // A row carries its style's UID and name itself, and ApplyDataToWidget fills in both.
    DefineBoss(kStyleTreeRowBoss).Like(kTreeRowBoss).With<Holder<IUIDData>>().With<KSTextControlData>();
    DefineBoss(kStyleIconBoss).Like(kWidgetBoss).With<IconView>();
    DefineBoss(kStyleNameBoss).Like(kStaticTextBoss).With<NameView>();
    DefineBoss(kStyleShortcutBoss).Like(kStaticTextBoss).With<ShortcutView>();
    The<Resources>().AddView(kSamplePlugIn, kStyleRowRsrcID, StyleRow());
}

Widget StyleTree(WidgetID id, const LXRect& frame, const UIDRef& workspace)
{
    Widget tree = Tree(kStyleTreeBoss, id, frame, {.multipleSelection = true});
    // The capture copies the tree's own set-up before the assignment replaces it, so the new one
    // can still call it. The workspace is captured by value as well, because the view is made
    // later.
    tree.setUp = [setUpTree = tree.setUp, workspace](IControlView* view) {
        // Comes before setUpTree, so that the adapter can find the root as soon as the tree asks
        // for it.
        Peek<IUIDData>(view)->Set(workspace);
        setUpTree(view);
    };
    return tree;
}

NodeID NodeOfStyle(UID styleOrGroup)
{
    // Style 200, for example, becomes the integer node 200, and StyleOf turns that into UID 200
    // again. Two calls for the same style thus give nodes with the same number.
    return IntNodeID::Create(static_cast<int32>(styleOrGroup.Get()));
}

} // namespace sample
