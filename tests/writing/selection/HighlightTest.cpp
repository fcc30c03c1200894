/*
 * Checks how much of a story view is drawn again when the text selection changes, and how the
 * selection drives the input method and the caret. The tests select through the view's selection
 * manager and then read the window's invalid region, which they empty by idling.
 */
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextSelection.h"
#include "sample/writing/Stories.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"
#include "windows/panorama/PanoramaUtils.h"

namespace {

/// Two stories, the first of 600 characters in lines of 97, in a view that does not stand at its window's
/// origin.
class Highlight : public HostTest {
protected:
    void Select(const RangeData& range, int32 story = 0)
    {
        Peek<ITextSelectionSuite>(selection)->SetTextSelection(range, window.stories[story], 0);
    }

    /// What is to be drawn again since the last call, in the view's content.
    LXRect Invalidated()
    {
        // The region has to be read before the idle time, which draws the view and so empties it
        // for the next call.
        const LXRect area{GetRegionBounds(SurfaceOf(window.view).GetInvalidRegion())};
        user.Idle();
        return window.view->WindowToContentTransform(area);
    }

    LXRect LinesBounds(int32 first, int32 last) const
    {
        // The lines lie one below another, so the union of the first and the last covers those
        // between them.
        return Union(lines->GetLineBounds(0, first), lines->GetLineBounds(0, last));
    }

    StoryWindow window{{WideString{std::string(600, 'x')}, "another"}, {800, 200}, {}, {100, 100}, {30, 20}};
    StoryLines* lines = window.lines;
    InterfacePtr<ISelectionManager> selection = QueryViewSelection(window.view);
    const LXRect wholeView = window.view->GetLocalFrame();
};

TEST_F(Highlight, ASmallChangeRedrawsOnlyItsLines)
{
    user.Idle();
    Select({10, 10});
    Invalidated();

    const struct {
        RangeData from;
        RangeData to;
        LXRect redrawn;
    } cases[] = {
        {{10, 10}, {10, 209}, LinesBounds(0, 2)},
        {{10, 209}, {10, 10}, LinesBounds(0, 2)},
        {{10, 10}, {10, 210}, wholeView},
        {{10, 20}, {5, 25}, wholeView},
        {{100, 100}, {100, 101}, lines->GetLineBounds(0, 1)},
    };
    for (const auto& [from, to, redrawn] : cases) {
        Select(from);
        // Drops what the starting selection has redrawn, so that just the step to the new one is
        // measured.
        Invalidated();
        Select(to);
        EXPECT_EQ(Invalidated(), redrawn) << to.start << ".." << to.end;
    }
}

TEST_F(Highlight, TheFirstSelectionActivatesTheInputMethodAndTheLastDeactivatesIt)
{
    const IIMEContext* ime = Peek<IIMEContext>(QueryEnclosing<IWindow>(window.view));
    EXPECT_FALSE(ime->IsActive());
    Select({3, 3});
    EXPECT_TRUE(ime->IsActive());
    EXPECT_EQ(Peek<ICaretState>(window.view)->GetCaretState(), ICaretState::kBlinking);

    Select({2, 5}, /*story=*/1);
    EXPECT_EQ(Invalidated(), wholeView) << "another story";
    EXPECT_EQ(Peek<ICaretState>(window.view)->GetCaretState(), ICaretState::kHidden);
    EXPECT_EQ(lines->GetHighlight().GetRange(), RangeData(2, 5));

    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> Deselect();
    EXPECT_FALSE(ime->IsActive());
}

TEST_F(Highlight, AStoryThatTheViewDoesNotShowRedrawsAllOfItAndHidesTheCaret)
{
    // A story of the same document that the window was not given. Even the empty range {2, 2},
    // which would show a blinking caret in a shown story, leaves the caret hidden.
    const UIDRef unshown = NewStory(GetDataBase(window.document), "elsewhere");
    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({1, 4}, unshown, 0);
    Invalidated();
    InterfacePtr<ITextSelectionSuite>
    {
        selection
        } -> SetTextSelection({2, 2}, unshown, 0);
    EXPECT_EQ(Invalidated(), wholeView);
    EXPECT_EQ(Peek<ICaretState>(window.view)->GetCaretState(), ICaretState::kHidden);
}

} // namespace
