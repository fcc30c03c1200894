/*
 * Checks the nodes that trees use as identities, in their order, equality and stream form, and
 * then an adapter that presents a plain range of indexes as a tree. Nodes compare by type first
 * and by content after that, so mixed nodes can be sorted together, and reading a node from a
 * stream must yield one equal to the node written.
 */
#include "lists/nodes/ListAdapters.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/tree/ListNodeIDs.h"
#include "tests/support/HostTest.h"

namespace {

using NodeIDs = HostTest;

constexpr auto kAll = IXPAttributeSuite::kTargetAll;
constexpr auto kObject = IXPAttributeSuite::kTargetObject;

TEST_F(NodeIDs, SortByTypeAndThenByTheirOwnOrder)
{
    // File names ignore case, so "a" comes before "B", while strings do not, so "B" comes before
    // "b". Effects nodes without a name precede the named ones; among those the target counts
    // before the name, which puts "Shadow" with kAll before "Bevel" with kObject.
    const NodeID ascending[] = {
        kInvalidNodeID,
        IntNodeID::Create(std::numeric_limits<int32>::min()),
        IntNodeID::Create(1),
        FileNodeID::Create("a"),
        FileNodeID::Create("B"),
        StringNodeID::Create("B"),
        StringNodeID::Create("b"),
        EffectsDlgNodeID::Create(kAll),
        EffectsDlgNodeID::Create(kObject),
        EffectsDlgNodeID::Create("Shadow", kAll),
        EffectsDlgNodeID::Create("Bevel", kObject),
        EffectsDlgNodeID::Create("Shadow", kObject),
    };
    // Going through the pairs in both directions also checks that a node equals itself and that
    // the order agrees from either side.
    for (int32 i = 0; i < std::ssize(ascending); ++i) {
        for (int32 j = 0; j < std::ssize(ascending); ++j)
            EXPECT_TRUE((NodeID{ascending[i]} <=> ascending[j]) == (i <=> j)) << i << " against " << j;
    }
    EXPECT_TRUE(FileNodeID::Create("Art\\Map") == FileNodeID::Create("art\\map"));
}

TEST_F(NodeIDs, ComeBackFromAStream)
{
    // The blanks hold other content of the same type, so Read must overwrite what is there; the
    // last one has a name that has to go.
    const std::pair<NodeID, NodeID> cases[] = {
        {IntNodeID::Create(-7), IntNodeID::Create(0)},
        {StringNodeID::Create("Body"), StringNodeID::Create()},
        {FileNodeID::Create("Art"), FileNodeID::Create()},
        {EffectsDlgNodeID::Create("Shadow", kObject), EffectsDlgNodeID::Create(kAll)},
        {EffectsDlgNodeID::Create(kObject), EffectsDlgNodeID::Create("Shadow", kAll)},
    };
    for (auto [original, blank] : cases) {
        MemoryStream stream{Written(original)};
        blank->Read(&stream);
        EXPECT_TRUE(blank == original) << original->GetNodeType();
    }

    // Pins the order of the fields: the int16, the name just as a string node writes it, then the
    // int32.
    Bytes layout = BytesOf(int16{0});
    for (const Bytes& field : {Written(StringNodeID::Create("Shadow")), BytesOf(int32{1})})
        std::ranges::copy(field, std::back_inserter(layout));
    EXPECT_EQ(Written(EffectsDlgNodeID::Create("Shadow", kObject)), layout);
}

TEST_F(NodeIDs, OnlyTheTargetNodeOfAllTargetsIsTheEffectsRoot)
{
    EXPECT_EQ(EffectsDlgNodeID::Create(kAll).As<EffectsDlgNodeID>()->IsRootNode(), 1);
    EXPECT_EQ(EffectsDlgNodeID::Create(kObject).As<EffectsDlgNodeID>()->IsRootNode(), 0);
    EXPECT_EQ(EffectsDlgNodeID::Create("Shadow", kAll).As<EffectsDlgNodeID>()->IsRootNode(), 0);
}

TEST_F(NodeIDs, AListOfIndexesIsATreeOfOneLevel)
{
    const auto adapter = Make<ListTreeViewAdapter>();
    const NodeID root = adapter->GetRootNode();
    const NodeID last = adapter->GetNthChild(root, 9);

    EXPECT_EQ(adapter->GetNumChildren(root), 10);
    EXPECT_EQ(adapter->GetNumChildren(last), 0);
    EXPECT_EQ(adapter->GetChildIndex(root, last), 9);
    // Ten children have the indexes 0 to 9, so 10 is one past the end.
    EXPECT_EQ(adapter->GetChildIndex(root, ListIndexNodeID::Create(10)), kNotFound);
    EXPECT_TRUE(adapter->GetParentNode(last) == root);
    EXPECT_FALSE(adapter->GetParentNode(root).IsValid());
}

TEST_F(NodeIDs, AListOfIndexesLeavesItsRangeToTheSubclass)
{
    const auto adapter = Make<ListTreeViewAdapter>();
    const NodeID root = adapter->GetRootNode();

    for (const int32 n : {-1, 10, 11, 500}) {
        // The index goes into the node unchecked, and even an invalid parent makes no difference,
        // so a caller has to keep to GetNumChildren itself.
        EXPECT_TRUE(adapter->GetNthChild(root, n) == ListIndexNodeID::Create(n)) << n;
        EXPECT_TRUE(adapter->GetNthChild(kInvalidNodeID, n) == ListIndexNodeID::Create(n)) << n;
    }
}

} // namespace
