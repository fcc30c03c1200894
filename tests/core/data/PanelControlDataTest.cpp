/*
 * Checks a panel's list of children through adding, moving, removing, deleting, storing and
 * reading back. StoredPanel builds panel and children in a database, which gives them UIDs; the
 * stream holds a count followed by the children's UIDs, and reading turns these back into
 * children. IDsIn is the common check of the order.
 */
#include "core/data/CPanelControlData.h"
#include "standin/host/DataBase.h"
#include "tests/support/HostTest.h"

namespace {

class PanelData : public HostTest {
protected:
    InterfacePtr<IPanelControlData> StoredPanel(std::vector<Widget> children = {})
    {
        return InterfacePtr<IPanelControlData>{Build({.boss = kPanelBoss, .children = children}, &dataBase)};
    }

    static std::vector<uint32> IDsIn(const ILXUnknown* parent)
    {
        std::vector<uint32> ids;
        for (const auto& child : ChildrenOf(parent)) {
            // Each child must also find this panel as its enclosing one, so a stale parent link
            // shows up here too.
            EXPECT_EQ(QueryEnclosing<IPanelControlData>(child).Get(), Peek<IPanelControlData>(parent));
            ids.push_back(child->GetWidgetID().Get());
        }
        return ids;
    }

    // Declared before panel, so that it exists when the panel is built in it and is destroyed
    // later.
    DataBase dataBase;
    InterfacePtr<IPanelControlData> panel = StoredPanel({
        {kStaticTextBoss, WidgetID{1}},
        {.boss = kPanelBoss, .id = WidgetID{2}, .children = {{kStaticTextBoss, WidgetID{21}}}},
        {kStaticTextBoss, WidgetID{3}},
    });
};

TEST_F(PanelData, AddsMovesAndRemovesChildren)
{
    // The target index counts after the widget is taken out: 1, 2, 3 becomes 2, 3, 1.
    panel->MoveWidget(panel->GetWidget(0), 2);
    EXPECT_THAT(IDsIn(panel), ElementsAre(2, 3, 1));
    panel->MoveWidget(panel->GetWidget(0), 1);
    panel->AddWidget(Build({kStaticTextBoss, WidgetID{4}}), 0);
    panel->AddWidget(Build({kStaticTextBoss, WidgetID{5}}), 99);
    EXPECT_THAT(IDsIn(panel), ElementsAre(4, 3, 2, 1, 5));

    // Held, because it is used below as a widget that is no longer a child.
    const auto removed = Hold(panel->GetWidget(1));
    panel->RemoveWidget(removed);
    EXPECT_EQ(Peek<IWidgetParent>(removed)->GetParent(), nullptr);

    const int32 dirtied = DirtyCount(panel);
    panel->RemoveWidget(removed);
    panel->MoveWidget(removed, 0);
    panel->RemoveWidget(-1);
    panel->RemoveWidget(panel->Length());
    EXPECT_THAT(IDsIn(panel), ElementsAre(4, 2, 1, 5));
    EXPECT_EQ(DirtyCount(panel), dirtied);
}

TEST_F(PanelData, DeletesStoredChildrenOnlyWhenAsked)
{
    // The UIDs are taken while the widgets are still there. The one removed first is no child any
    // more when ReleaseAll deletes, so its stored object stays, while a nested child goes with its
    // parent.
    const UID kept = GetUID(panel->GetWidget(0));
    const UID child = GetUID(panel->GetWidget(2));
    const UID grandchild = GetUID(panel->FindWidget(WidgetID{21}));

    panel->RemoveWidget(0);
    panel->ReleaseAll(/*deletePersistent=*/true);

    EXPECT_EQ(panel->Length(), 0);
    EXPECT_EQ(dataBase.GetClass(kept), kStaticTextBoss);
    EXPECT_EQ(dataBase.GetClass(child), kInvalidClass);
    EXPECT_EQ(dataBase.GetClass(grandchild), kInvalidClass);
}

TEST_F(PanelData, StoresItsPersistentChildrenInOrder)
{
    const auto uid = [&](int32 index) { return GetUID(panel->GetWidget(index)); };
    // Built outside the database, so it is neither counted nor written; hence the indexes 0, 2 and
    // 3 below.
    panel->AddWidget(Build({kStaticTextBoss, WidgetID{9}}), 1);

    MemoryStream stream;
    ReadWriteImplementation(panel, IPanelControlData::kIID, &stream);
    EXPECT_EQ(stream.GetBytes(), BytesOf(3, uid(0), uid(2), uid(3)));
    EXPECT_THAT(stream.GetAnnotations(), ElementsAre(MemoryStream::Annotation{4, "\t // Widget Count+\n"},
                                                     MemoryStream::Annotation{16, "-\n"}));

    const UIDRef stored = GetUIDRef(panel);
    for (UID each : {stored.uid, uid(0), uid(2), uid(3)})
        dataBase.Purge(each);
    panel = nullptr;
    panel = Instantiate<IPanelControlData>(stored);
    EXPECT_THAT(IDsIn(panel), ElementsAre(1, 2, 3));
    EXPECT_THAT(IDsIn(panel->GetWidget(1)), ElementsAre(21));
}

TEST_F(PanelData, ReadsWhatItCanOfADamagedStream)
{
    const Bytes whole = Write(panel, IPanelControlData::kIID);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const auto copy = StoredPanel();
        EXPECT_FALSE(Read(copy, IPanelControlData::kIID, {whole.begin(), whole.begin() + length}));
        // Four bytes hold the count and four each child, so a cut at 11 bytes gives 11 / 4 - 1 = 1
        // child.
        EXPECT_EQ(copy->Length(), std::max<int32>(length / 4 - 1, 0));
    }

    const auto inner = StoredPanel();
    const UID sibling = GetUID(panel->GetWidget(0));
    panel->AddWidget(Peek<IControlView>(inner));
    Read(inner, IPanelControlData::kIID, BytesOf(-1, sibling));
    // The count is far beyond the data. The panel itself and the one around it are passed over, as
    // either would close a cycle, and so is UID 999; the sibling is still taken.
    Read(inner, IPanelControlData::kIID, BytesOf(0x7FFFFFFF, GetUID(inner), GetUID(panel), UID{999}, sibling));
    EXPECT_THAT(IDsIn(inner), ElementsAre(1));
}

TEST_F(PanelData, ACopyComesAndGoesWithoutHarmToTheChildren)
{
    {
        const CPanelControlData copy = *As<CPanelControlData>(panel);
        EXPECT_EQ(copy.GetWidget(2), panel->GetWidget(2));
    }
    // The copy is gone by now, and the children must still have panel as their parent.
    EXPECT_THAT(IDsIn(panel), ElementsAre(1, 2, 3));
}

} // namespace
