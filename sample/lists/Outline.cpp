/*
 * Shows a fixed table of names and parents as a tree with expanders. The adapter answers questions
 * about the hierarchy by searching the table each time, so it holds no state. A node is identified
 * by its name alone, which is also what its row displays. The widget manager fills rows made from
 * the resource that DefineOutline adds.
 */
#include "sample/lists/Outline.h"

#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeViewBases.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"

using namespace standin;

namespace sample {

namespace {

constexpr RsrcID kOutlineRowRsrcID = 5000;

// Names must be unique, since nodes are compared by name. The order of entries sets the order of
// siblings: Front matter, Chapters and Index appear under Book in that order. Book itself occurs
// just as a parent, which makes it the root.
constexpr struct {
    const char* name;
    const char* parent;
} kEntries[] = {
    {"Front matter", "Book"}, {"Title page", "Front matter"}, {"Contents", "Front matter"},
    {"Chapters", "Book"},     {"Harbour", "Chapters"},        {"Boats", "Harbour"},
    {"Nets", "Harbour"},      {"Market", "Chapters"},         {"Index", "Book"},
};

class OutlineAdapter : public CLXUnknown<ITreeViewHierarchyAdapter> {
public:
    using CLXUnknown::CLXUnknown;

    NodeID_rv GetRootNode() const override { return StringNodeID::Create("Book"); }
    NodeID_rv GetParentNode(const NodeID& node) const override
    {
        for (const auto& [name, parent] : kEntries) {
            if (node == StringNodeID::Create(name))
                return StringNodeID::Create(parent);
        }
        // Reached for the root, which has no entry of its own, and for a name that is not in the
        // table.
        return kInvalidNodeID;
    }
    // An entry that is no one's parent, such as Index, yields an empty list and so 0 children.
    int32 GetNumChildren(const NodeID& node) const override { return LengthOf(NodesUnder(node)); }
    bool16 ShouldAddNthChild(const NodeID&, const int32&) const override { return true; }
    NodeID_rv GetNthChild(const NodeID& parent, const int32& n) const override
    {
        // The index counts from 0 and must be below GetNumChildren: child 1 of Harbour is Nets.
        return NodesUnder(parent).at(n);
    }
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        return IndexIn(NodesUnder(parent), child);
    }
    NodeID_rv GetGenericNodeID() const override { return StringNodeID::Create(); }

private:
    // Collects the direct children in table order. GetNumChildren, GetNthChild and GetChildIndex
    // all rest on this list, so their counts and indexes agree.
    static NodeIDList NodesUnder(const NodeID& node)
    {
        NodeIDList children;
        for (const auto& [name, parent] : kEntries) {
            if (node == StringNodeID::Create(parent))
                children.push_back(StringNodeID::Create(name));
        }
        return children;
    }
};

class OutlineWidgetMgr : public CTreeViewWidgetMgr {
public:
    // Rows are indented by their depth, so the row resource needs no frames for the separate
    // levels.
    explicit OutlineWidgetMgr(ILXUnknown* boss) : CTreeViewWidgetMgr(boss, kIndentByDepth) {}

protected:
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override
    {
        SetNodeName(row, node->GetDescription());
        return true;
    }

    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kOutlineRowRsrcID, kSamplePlugIn); }
};

} // namespace

void DefineOutline()
{
    DefineBoss(kOutlineBoss).Like(kTreeViewBoss).With<OutlineAdapter>().With<OutlineWidgetMgr>();

    const Widget expander{.boss = kExpanderBoss, .frame = {2, 0, 18, kOutlineRowHeight}};
    // Starts at 20, just right of the expander that ends at 18, and stretches with the row.
    const Widget name{.boss = kStaticTextBoss,
                      .id = kRowTextWidgetID,
                      .frame = {20, 0, 100, kOutlineRowHeight},
                      .binding = kBindAll};
    The<Resources>().AddView(
        kSamplePlugIn, kOutlineRowRsrcID,
        {.boss = kTreeRowBoss, .frame = {0, 0, 100, kOutlineRowHeight}, .children = {expander, name}});
}

} // namespace sample
