/*
 * Checks the display settings of a galley view and the data that tells a view which story thread
 * it shows. The thread data works with a story view model on the same boss: a change of thread can
 * turn that model to its root, and reading a snapshot needs it for the database.
 */
#include "writing/view/StoryViewData.h"
#include "standin/host/Documents.h"
#include "standin/host/text/StoryView.h"
#include "tests/support/HostTest.h"
#include "writing/view/CGalleyDisplayData.h"

namespace {

struct StoryThreadView : HostTest {
    IDataBase* dataBase = GetDataBase(NewDocument());
    InterfacePtr<BaseStoryThreadData> thread = Make<BaseStoryThreadData>();
    StoryViewModel* model = Put<StoryViewModel>(thread);
};

TEST(GalleyDisplayData, ShowsTwelvePointTextWithRulersAndATenthForLeading)
{
    CGalleyDisplayData data{nullptr};
    EXPECT_EQ(data.GetFontDisplaySize(nullptr), 12);
    EXPECT_EQ(data.GetFirstOverflowLine(), -1);
    EXPECT_TRUE(data.GetLayoutRulersOn());
    EXPECT_EQ(data.GetViewWindowType(), 1);
    EXPECT_FALSE(data.ShowsStoryDividers() || data.IsPrintOrPDFExportView());

    data.SetFontDisplaySize(10, IGalleyDisplayData::kRegularUndo);
    // The leading is the size and a tenth of it, so 10 + 1 = 11. The comparison allows for
    // rounding, as a tenth has no exact binary form.
    EXPECT_DOUBLE_EQ(data.GetLeading(nullptr), 11);
}

TEST_F(StoryThreadView, AnotherThreadOfTheModelsDatabaseTurnsTheModelToItsRoot)
{
    model->model = {dataBase, UID{77}};
    thread->Set(UID{5}, 2, dataBase);
    EXPECT_EQ(model->model, (UIDRef{dataBase, dataBase->GetAnchorUID()}));
    EXPECT_EQ(DirtyCount(thread), 1);

    model->model = {dataBase, UID{77}};
    // The model is moved away from its root again first, so that a second reset by the same thread
    // would show.
    thread->Set(UID{5}, 2, dataBase);
    EXPECT_EQ(model->model, (UIDRef{dataBase, UID{77}})) << "the same thread";
    thread->Set(UID{5}, 3, nullptr);
    EXPECT_EQ(model->model, (UIDRef{dataBase, UID{77}})) << "another database";
    EXPECT_EQ(thread->GetStoryThreadKey(), 3);

    thread->ResetView(kInvalidImpl);
    EXPECT_EQ(thread->GetStoryThreadDictUID(), kInvalidUID);
    EXPECT_EQ(thread->GetStoryThreadKey(), -1);
    // Four calls have asked for a change and three have marked the data, which fits the repeated
    // Set leaving it alone.
    EXPECT_EQ(DirtyCount(thread), 3);
}

TEST_F(StoryThreadView, ASnapshotHoldsTheDictionaryAndTheKey)
{
    thread->Set(UID{5}, 2, dataBase);
    MemoryStream written;
    thread->SnapshotReadWrite(&written, kInvalidImpl);
    EXPECT_EQ(written.GetBytes(), BytesOf(UID{5}, int32{2}));

    const auto copy = Make<BaseStoryThreadData>();
    // The snapshot holds just the dictionary's UID and the key, so the copy needs a model of its
    // own, from which it can learn the database.
    Put<StoryViewModel>(copy)->model = {dataBase, UID{9}};
    MemoryStream stored{written.GetBytes()};
    copy->SnapshotReadWrite(&stored, kInvalidImpl);
    EXPECT_EQ(copy->GetStoryThreadDictUID(), UID{5});
    EXPECT_EQ(copy->GetStoryThreadKey(), 2);
    EXPECT_EQ(copy->GetStoryThreadDatabase(), dataBase);
}

} // namespace
