#include "sample/writing/Stories.h"

#include "core/selection/CConcreteSelection.h"
#include "platform/host/selection/SelectionUtils.h"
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

using namespace standin;

namespace sample {

namespace {

/// The concrete selection of a story view's text: what ITextSelectionData beside it selects.
class StoryTextSelection : public CConcreteSelection {
public:
    using CConcreteSelection::CConcreteSelection;

    void Startup(IDataBase* dataBase, const UIDRef& owner) override
    {
        fDataBase = dataBase;
        fOwner = owner;
    }

    void Shutdown() override { Peek<ITextSelectionData>(this)->SetShutDown(true); }

    void DeselectAll() override
    {
        if (const auto suite = Typed<ITextSelectionSuite>(QuerySelectionSuite(ITextSelectionSuite::kIID)))
            suite->Deselect();
    }

    void SelectAll(IActiveContext*) override
    {
        if (const auto suite = Typed<SVTextNavigationSuite>(QuerySelectionSuite(SVTextNavigationSuite::kIID)))
            suite->SelectAll();
    }

    bool16 SelectionExists() const override
    {
        return Peek<ITextSelectionData>(this)->QuerySelectedStory() != nullptr;
    }

    InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID& suite) const override
    {
        return InterfacePtr<ILXUnknown>{
            UtilsBoss::QueryUtils<ISelectionUtils>()->QueryOwnerSelectionBoss(fOwner), suite};
    }

    void UpdateSelectionChangedBroadcastData() override
    {
        if (const InterfacePtr<ISelectionMessageQueue> queue{this})
            queue->SetChangePending(true);
    }
};

/// A caret at the end of a line that the next line goes on from stands before the space that ends it, and not
/// at the start of the next line.
class StoryTextTracker : public CTextTracker {
public:
    using CTextTracker::CTextTracker;

protected:
    bool16 IsLeanBackPosition(ITextLines* lines, int32 line, int32) override
    {
        const LineDescription next = lines->GetLineDescription(lines->GetCurrentStory(), line + 1, true);
        return line < lines->GetLastLine() && next.kind == LineDescription::kContinuedLine;
    }
};

} // namespace

StoryWindow::StoryWindow(const std::vector<WideString>& texts, const LXPoint& size,
                         const WideString& firstHeading, POINT position)
    : document(NewDocument("Stories"))
{
    for (const WideString& text : texts)
        stories.push_back(NewStory(GetDataBase(document), text));
    view = ShowInWindow({.boss = kStoryViewBoss, .frame = {kZeroPoint, size}}, "Stories", position);
    lines = As<StoryLines>(view);
    The<ToolBox>().Choose(CreateObject<ITool>(kPlainToolBoss));
    ShowStories(view, stories, firstHeading);
    SetActiveSelection(QueryViewSelection(view));
}

WideString StoryWindow::TextOf(int32 story) const
{
    const Story* text = StoryAt(story);
    return text->GetText({0, text->GetLength() - 1});
}

Story* StoryWindow::StoryAt(int32 story) const
{
    return As<Story>(Instantiate<ITextModel>(stories.at(story)));
}

TextSelectionData* StoryWindow::Selection() const
{
    return TextSelectionDataOf(QueryViewSelection(view));
}

LXPoint StoryWindow::PointAt(int32 index) const
{
    return lines->CaretPlace(index) + LXPoint{0, StoryLines::kLineHeight / 2};
}

void DefineStories()
{
    DefineBoss(kWindowBoss).With<IMEContext>();
    DefineBoss(kTextSelectionBoss).With<StoryTextSelection>();
    DefineBoss(kStoryViewBoss).With<BaseWritingEventHandler>();
    DefineBoss(kTextTrackerBoss)
        .With<StoryTextTracker>()
        .With<CTrackerEventHandler>()
        .With<TrackerTextFocus>()
        .With<DynamicTrackerData>();
}

} // namespace sample
