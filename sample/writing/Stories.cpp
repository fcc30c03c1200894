/*
 * Shows a new document's stories in a window with a view of its own, and gives the story view, its
 * selection and its tracker the parts with which text is selected and typed into. The constructor
 * goes from the stories to the view, then to the window, and last to the active selection. The
 * accessors rely on the view, lines and story references that it stored, and hold no state
 * besides.
 */
#include "sample/writing/Stories.h"

#include "platform/host/ControlData.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextSelection.h"
#include "sample/Widgets.h"
#include "sample/layout/Layout.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/text/TextUtils.h"
#include "standin/host/tracking/Tracking.h"
#include "tools/tracking/CTrackerEventHandler.h"
#include "writing/input/BaseWritingEventHandler.h"
#include "writing/input/CTextTracker.h"
#include "writing/selection/BaseConcreteTextSelection.h"
#include "writing/selection/BaseHiliteObserver.h"
#include "writing/selection/BaseTextSelectionHiliter.h"

using namespace standin;

namespace sample {

namespace {

/// Attaches and detaches the highlight observer with the view's others.
struct StoryViewObservers : CLXUnknown<IControlViewObservers> {
    using CLXUnknown::CLXUnknown;

    // The observer is used without a test for null, so a boss that has this class needs an
    // IObserver under kHiliteObserverIID as well; DefineStories adds the two together.
    void OnDoAutoAttach(IControlView*) override { Peek<IObserver>(this, kHiliteObserverIID)->AutoAttach(); }
    void OnDoAutoDetach(IControlView*) override { Peek<IObserver>(this, kHiliteObserverIID)->AutoDetach(); }
};

/// A caret at the end of a line that the next line goes on from stands before the space that ends it, and not
/// at the start of the next line.
class StoryTextTracker : public CTextTracker {
public:
    using CTextTracker::CTextTracker;

protected:
    bool16 IsLeanBackPosition(ITextLines* lines, int32 line, int32) override
    {
        return line < lines->GetLastLine() &&
               lines->GetLineDescription(lines->GetCurrentStory(), line + 1, /*compose=*/true).kind ==
                   LineDescription::kContinuedLine;
    }
};

} // namespace

StoryWindow::StoryWindow(const std::vector<WideString>& texts, const LXPoint& size,
                         const WideString& firstHeading, POINT position, const LXPoint& origin)
    : document(NewDocument("Stories"))
{
    // Stories are added in the order of the texts, so a text's index is also the index that TextOf
    // and StoryAt take.
    for (const WideString& text : texts)
        stories.push_back(NewStory(GetDataBase(document), text));
    // The frame runs from the origin by the size: origin (10, 20) and size (400, 200) give a far
    // corner of (410, 220).
    const auto built = Build({.boss = kStoryViewBoss, .frame = {origin, origin + size}});
    ShowStories(built, stories, firstHeading);
    view = ShowInWindow(built, "Stories", position);
    lines = As<StoryLines>(view);
    The<ToolBox>().Choose(CreateObject<ITool>(kPlainToolBoss));
    // The selection belongs to the view, so it can be made active only once the view has been
    // stored.
    SetActiveSelection(QueryViewSelection(view));
}

WideString StoryWindow::TextOf(int32 story) const
{
    const Story* text = StoryAt(story);
    // The range stops one short of the length, so the story's final character is left out: a
    // length of 6 gives the first five.
    return text->GetText({0, text->GetLength() - 1});
}

Story* StoryWindow::StoryAt(int32 story) const
{
    // An index without a story throws std::out_of_range here.
    return As<Story>(Instantiate<ITextModel>(stories.at(story)));
}

TextSelectionData* StoryWindow::Selection() const
{
    return TextSelectionDataOf(QueryViewSelection(view));
}

LXPoint StoryWindow::PointAt(int32 index) const
{
    // Half a line's height is added to get from the caret's place to the middle of the line, away
    // from the border with its neighbours.
    return lines->CaretPlace(index) + LXPoint{0, StoryLines::kLineHeight / 2};
}

void DefineStories()
{
    DefineBoss(kWindowBoss).With<IMEContext>();
    DefineBoss(kTextSelectionBoss).With<BaseConcreteTextSelection>();
    DefineBoss(kTextSelectionManagerBoss).With<BaseTextSelectionHiliter>();
    // The highlight observer needs an ID of its own, because DefineTextViews puts the observer of
    // the text on this same boss under IObserver::kIID.
    DefineBoss(kStoryViewBoss)
        .With<BaseWritingEventHandler>()
        .With<BaseHiliteObserver>(kHiliteObserverIID)
        .With<StoryViewObservers>();
    DefineBoss(kTextTrackerBoss)
        .With<StoryTextTracker>()
        .With<CTrackerEventHandler>()
        .With<TrackerTextFocus>()
        .With<DynamicTrackerData>();
}

} // namespace sample
