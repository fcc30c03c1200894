/*
 * Keeps the caret, the highlight, the side area and the input method in step with a text
 * selection. HighlightSelection shows the present selection from the boss's data, while
 * ChangeHighlighting works from the old and new ranges of a message. The latter first hides the
 * caret and updates the highlight, then chooses what to draw again through RedrawChange and
 * InvalidateChange, and lastly brings back the caret and updates the side area.
 */
#include "writing/selection/BaseTextSelectionHiliter.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/Events.h"
#include "platform/host/KeyFocus.h"
#include "platform/host/Session.h"
#include "platform/host/Window.h"
#include "platform/host/text/TextEditing.h"
#include "platform/host/text/TextTargetUtils.h"
#include "platform/toolkit/IControlView.h"

namespace {

constexpr int32 kNoStory = -1;
// Shares its value with kNoStory but answers another question: this one is compared with the
// results of ChangeAt, the other with story indexes.
constexpr int32 kNoChange = -1;
// A change of fewer characters than this, on fewer lines, draws only its lines again.
constexpr int32 kMostCharactersByLine = 200;
constexpr int32 kMostLinesByLine = 10;

/// Positions below 0 are taken as 0.
RangeData WellFormed(const RangeData& range)
{
    // A range from -1 to 5 becomes 0 to 5, and one from -1 to -1 becomes an empty range at 0,
    // which HighlightSelection then treats as a caret.
    return {std::max(range.start, 0), std::max(range.end, 0), range.lean};
}

int32 StoryIndexOf(const ITextLines* lines, const ITextModel* model)
{
    // Without the utilities a story counts as not shown, so callers leave its caret alone or draw
    // the whole view.
    const auto utils = UtilsBoss::QueryUtils<ITextTargetUtils>();
    return utils ? utils->GetStoryIndex(lines, model) : kNoStory;
}

bool HasKeyFocus(IControlView* view)
{
    const InterfacePtr<IEventHandler> handler{view};
    const auto focus = QueryApplicationService<IKeyFocusManager>();
    // The view has focus when the focused handler is the very one on its own boss.
    return handler && focus && focus->GetKeyFocusHandler() == handler.Get();
}

/// Whether the change is one whose lines alone may be drawn again.
bool AllowsLineInvalidation(IControlView* view, const ITextHighlightMessage* change)
{
    const RangeData changed{0, 1};
    if (change->GetChangeKind(&changed) != ITextHighlightMessage::kRangeChange)
        return false;
    const InterfacePtr<IHighlightChangeTarget> target{change->QueryChangeTarget()};
    return target && target->AllowsLineInvalidation(view, changed);
}

/// A caret blinks in a story that the view shows, unless the story is blocked or folded.
void BlinkCaret(ITextLines* lines, ICaretState* caret, int32 story)
{
    // kNoStory is ruled out first, as the two questions after it need a real index.
    if (caret && story != kNoStory && !lines->IsStoryBlocked(story) && !lines->IsStoryFolded(story))
        caret->SetCaretState(ICaretState::kBlinking, /*flags=*/0);
}

int32 ChangeAt(const IDeletedTextUtils* utils, const ITextModel* model, const Verdanta::TextRange& range)
{
    UID change;
    int32 start = 0;
    // An invalid range is asked about at position -1. The change's UID and start are filled in but
    // not used; only the returned index counts.
    return utils->GetChangeAt(model, range.IsValid() ? range.GetRange().start : -1, &change, &start);
}

} // namespace

RangeData CollapseRangeToStart(RangeData range)
{
    if (range.IsEmpty())
        return range;
    return {range.start, range.start, range.lean};
}

BaseTextSelectionHiliter::~BaseTextSelectionHiliter() = default;

void BaseTextSelectionHiliter::HighlightSelection(IGraphicsContext* context, const LXRect*)
{
    const InterfacePtr<ITextSelectionData> data{this};
    if (!data)
        return;
    const RangeData range = WellFormed(data->GetRange());
    const auto model = data->QueryTextModel();

    IControlView* view = context ? context->GetView() : nullptr;
    const InterfacePtr<ITextLines> lines{view};
    if (!lines)
        return;
    const InterfacePtr<ICaretState> caret{view};

    if (range.IsEmpty()) {
        // A caret in a story that the view does not show stays hidden.
        const bool shown = !model || StoryIndexOf(lines, model) != kNoStory;
        // The order matters: a story that is not shown hides the caret even if the view has focus.
        // A selection without a model counts as shown.
        const auto state = !shown              ? ICaretState::kHidden
                           : HasKeyFocus(view) ? ICaretState::kBlinking
                                               : ICaretState::kShown;
        if (caret)
            caret->SetCaretState(state, /*flags=*/0);
        return;
    }

    if (caret)
        caret->SetCaretState(ICaretState::kHidden, /*flags=*/0);
    // The old range is given as the empty one at the start, so the whole selection counts as new:
    // for 5 to 9, the change runs from 5 to 5 up to 5 to 9.
    lines->UpdateHighlight(Verdanta::TextRange{model, range},
                           Verdanta::TextRange{model, CollapseRangeToStart(range)}, nullptr, nullptr);
}

void BaseTextSelectionHiliter::ChangeHighlighting(IControlView* view, ISelectionHighlightMessage* message)
{
    const InterfacePtr<ITextLines> lines{view};
    if (!lines)
        return;
    const InterfacePtr<ISideAreaBounds> side{view};
    // An empty rectangle stands for a missing side area and keeps UpdateSideArea, which uses the
    // side pointer untested, from being called at the end.
    const LXRect sideArea = side ? side->GetBounds() : LXRect{0, 0, 0, 0};

    const InterfacePtr<ICaretState> caret{view};
    // Hidden before anything is drawn. It comes back only if the new range is empty and its story
    // is shown, so a message without a text change leaves it hidden.
    if (caret && caret->GetCaretState() != ICaretState::kHidden)
        caret->SetCaretState(ICaretState::kHidden, /*flags=*/0);

    ITextHighlightMessage* change = message ? message->GetTextMessage() : nullptr;
    if (!change)
        return;
    const Verdanta::TextRange newRange = change->GetNewRange();
    const LineAnchor* newAnchor = change->GetNewLineAnchor();
    const Verdanta::TextRange oldRange = change->GetOldRange();
    const LineAnchor* oldAnchor = change->GetOldLineAnchor();
    lines->UpdateHighlight(newRange, oldRange, newAnchor, oldAnchor);

    const auto newModel = newRange.QueryModel();
    const auto oldModel = oldRange.QueryModel();
    // Holds a story index only if RedrawChange looked one up. An index of kNoStory is still an
    // answer and is not looked up again below; an empty optional is.
    const std::optional<int32> story = newModel && AllowsLineInvalidation(view, change)
                                           ? RedrawChange(view, lines, change, oldModel, newModel)
                                           : std::nullopt;
    if (newModel) {
        if (newRange.GetRange().IsEmpty())
            BlinkCaret(lines, caret, story ? *story : StoryIndexOf(lines, newModel));
        // The input method is switched only when a selection appears or goes away. Moving from one
        // story to another has both models and leaves it as it is.
        if (!oldModel)
            ActivateDeactivateIMEContext(view, /*activate=*/1);
    } else if (oldModel) {
        ActivateDeactivateIMEContext(view, /*activate=*/0);
    }

    if (!sideArea.IsEmpty())
        UpdateSideArea(view, side, sideArea, oldRange, newRange);
}

std::optional<int32> BaseTextSelectionHiliter::RedrawChange(IControlView* view, ITextLines* lines,
                                                            ITextHighlightMessage* change,
                                                            const ITextModel* oldModel,
                                                            const ITextModel* newModel)
{
    // Lines are counted within one story, so a change across two stories, or from no story at all,
    // draws the whole view.
    if (oldModel != newModel) {
        view->Invalidate(nullptr);
        return std::nullopt;
    }
    const int32 story = StoryIndexOf(lines, newModel);
    InvalidateChange(view, lines, change, story);
    return story;
}

void BaseTextSelectionHiliter::InvalidateChange(IControlView* view, ITextLines* lines,
                                                ITextHighlightMessage* change, int32 story)
{
    // The model is not one that the view shows.
    if (story == kNoStory) {
        view->Invalidate(nullptr);
        return;
    }

    const RangeData oldRange =
        lines->MapRange(story, change->GetOldRange(), change->GetOldLineAnchor(), /*flags=*/0);
    const RangeData newRange =
        lines->MapRange(story, change->GetNewRange(), change->GetNewLineAnchor(), /*flags=*/0);
    // The line path needs a single part that is not empty. The swap moves it into first, whichever
    // side it came from; if both parts hold text, the whole view is drawn.
    auto [first, second] = Disjoin(oldRange, newRange);
    if (first.IsEmpty())
        std::swap(first, second);

    // Accepts 1 to 199 characters. If both parts are empty the length is 0, and the whole view is
    // drawn.
    if (first.Length() >= 1 && first.Length() < kMostCharactersByLine && second.IsEmpty()) {
        int32 firstLine = 0;
        int32 lastLine = 0;
        lines->GetLinesOfRange(story, first, firstLine, lastLine);
        if (lastLine - firstLine < kMostLinesByLine) {
            // The view takes the lines' bounds in its content, and finds their pixels in the window itself.
            for (int32 line = firstLine; line < lastLine; ++line) {
                const LXRect bounds = lines->GetLineBounds(story, line);
                view->Invalidate(&bounds);
            }
            return;
        }
    }
    view->Invalidate(nullptr);
}

void BaseTextSelectionHiliter::UpdateSideArea(IControlView* view, ISideAreaBounds* side, const LXRect& sideArea,
                                              const Verdanta::TextRange& oldRange,
                                              const Verdanta::TextRange& newRange)
{
    const auto utils = UtilsBoss::QueryUtils<IDeletedTextUtils>();
    if (!utils)
        return;
    const InterfacePtr<ITextSelectionData> data{this};
    // Both positions are looked up in the model that the boss's data holds now, not in the models
    // of the two ranges.
    const auto model = data ? data->QueryTextModel() : nullptr;

    const int32 oldChange = ChangeAt(utils, model, oldRange);
    const int32 newChange = ChangeAt(utils, model, newRange);
    // Runs even if the old position had no change either, so no mark stays behind once the
    // selection is outside deleted text.
    if (newChange == kNoChange) {
        view->Invalidate(&sideArea);
        side->SetHighlightedChange(/*flags=*/0, kNoChange);
    }
    // Going from change 2 to change 4 draws the area again; staying within change 2 does not.
    if (oldChange != newChange)
        view->Invalidate(&sideArea);
}

void BaseTextSelectionHiliter::ActivateDeactivateIMEContext(IControlView* view, int16 activate)
{
    // The input context belongs to the window around the view, not to the view itself.
    const InterfacePtr<IIMEContext> context{QueryEnclosing<IWindow>(view)};
    if (!context)
        return;
    if (activate == 1)
        context->Activate();
    else
        context->Deactivate();
}
