/*
 * Checks the concrete text selection behind a view: its start and shutdown, how it announces
 * changes, and how it deselects. The tests select through the suite of the selection manager and
 * look at the effects on the concrete selection's own boss.
 */
#include "platform/host/text/TextSelection.h"
#include "platform/host/selection/ConcreteSelection.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sample/writing/Stories.h"
#include "tests/support/HostTest.h"
#include "writing/selection/BaseConcreteTextSelection.h"
#include "writing/selection/BaseTextSelectionHiliter.h"

namespace {

/// Notes what it is asked to do.
struct NotingSuite : CLXUnknown<ITextSelectionSuite> {
    using CLXUnknown::CLXUnknown;

    void SetTargetEventHandler(IEventHandler*) override {}
    void SetTextSelection(const RangeData&, const UIDRef&, int32) override {}
    void Deselect() override { ++deselected; }

    // Deselect merely counts and clears nothing, so a selection outlives it.
    int32 deselected = 0;
};

class TextSelection : public HostTest {
protected:
    StoryWindow window{{"hello world"}};
    InterfacePtr<ISelectionManager> selection = QueryViewSelection(window.view);
    IConcreteSelection* text = Peek<IConcreteSelection>(window.Selection());
};

TEST_F(TextSelection, StartsWithItsDataBaseAndStopsShutDown)
{
    EXPECT_EQ(Peek<ISelectionDataBase>(text)->GetDataBase(), GetDataBase(window.document));
    EXPECT_TRUE(Peek<ISelectionBossControl>(text)->IsSelectionStarted());
    EXPECT_EQ(Peek<ISelectionBossControl>(text)->GetTextSelectionBossClass(), kInvalidClass);
    EXPECT_EQ(text->GetDataBase(), GetDataBase(window.document));

    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({1, 3}, window.stories[0], 0);
    EXPECT_TRUE(text->SelectionExists());
    // Shutting down ends the selection as well, without a call to deselect it first.
    text->Shutdown();
    EXPECT_FALSE(Peek<ISelectionBossControl>(text)->IsSelectionStarted());
    EXPECT_FALSE(text->SelectionExists());
}

TEST_F(TextSelection, EachChangeIsBroadcastToItsSuitesAndQueuedForObservers)
{
    Listener suites{selection, kTextSelectionChangeIID};
    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({1, 3}, window.stories[0], 0);
    // The suites hear of the change at once, within the call, with the class of the concrete
    // selection. Observers have to wait for idle time.
    EXPECT_THAT(suites.Take(), ElementsAre(GetClass(text)));
    EXPECT_TRUE(Peek<ISelectionMessageQueue>(text)->IsChangePending());

    // Attached after the change but before the queue is emptied, so it still hears of it.
    Listener observers{selection, kSelectionMessageProtocol};
    user.Idle();
    EXPECT_THAT(observers.Take(), ElementsAre(GetClass(text))) << "the change, once";
}

TEST_F(TextSelection, DeselectsThroughItsOwnSuiteOnlyWhatIsSelected)
{
    // Put on the concrete selection, not on the manager. The selection below is made through the
    // manager's suite, because this one ignores SetTextSelection.
    auto* suite = Put<NotingSuite>(text);
    text->DeselectAll();
    // With nothing selected the suite is not called at all.
    EXPECT_EQ(suite->deselected, 0);

    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({1, 3}, window.stories[0], 0);
    text->DeselectAll();
    EXPECT_EQ(suite->deselected, 1);
    EXPECT_EQ(text->QuerySelectionSuite(SVTextNavigationSuite::kIID).Get(),
              Peek<ILXUnknown>(selection, SVTextNavigationSuite::kIID));
}

TEST(CollapseRangeToStart, LeavesACaretAndEmptiesARange)
{
    EXPECT_EQ(CollapseRangeToStart({4, 4}), RangeData(4, 4));
    // The end drops from 9 to the start at 4, and the lean is kept.
    EXPECT_EQ(CollapseRangeToStart({4, 9, RangeData::kLeanBack}), RangeData(4, 4, RangeData::kLeanBack));
}

} // namespace
