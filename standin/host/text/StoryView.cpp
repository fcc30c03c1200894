/*
 * Breaks stories into lines of equally wide characters, and draws, hit-tests and highlights them
 * in one view. StoryLines keeps the stories, and its answers about lines go through Composed,
 * which first composes again whatever is out of date and then places the stories one below the
 * other. The view, the run queries and the caret share its boss and ask it for lines, so drawing
 * and hit testing rest on the same layout. A place on a line is a count of characters, which
 * kAdvance turns into x, as kLineHeight turns a line number into y. Some methods take the index of
 * a story, while others mean the current one.
 */
#include "standin/host/text/StoryView.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextSelection.h"
#include "platform/toolkit/Views.h"
#include "standin/graphics/Text.h"
#include "standin/host/Bosses.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/text/TextSelection.h"
#include "standin/toolkit/Widgets.h"

#include <cmath>
#include <unicode/unistr.h>

namespace standin {

namespace {

constexpr RealRVXColor kPaperColor{1, 1, 1};
constexpr RealRVXColor kInkColor{0.1, 0.1, 0.1};
constexpr RealRVXColor kBlockedInkColor{0.55, 0.55, 0.55};
constexpr RealRVXColor kDeletedInkColor{0.8, 0.1, 0.1};
constexpr RealRVXColor kTableMarkColor{0.2, 0.4, 0.8};
constexpr RealRVXColor kHeadingColor{0.88, 0.9, 0.94};
constexpr RealRVXColor kHighlightColor{0.7, 0.82, 1};
constexpr RealRVXColor kMarkTextColor{0.3, 0.3, 0.9};
// Used both for drawing the triangle and for GetCollapseLineBounds, which keeps the two in the
// same place.
constexpr LXReal kCollapseWidth = 14;

const InterfaceFontInfo& TextFont()
{
    // Made once, with the advance that the layout counts in, so that drawn characters fall on the
    // columns that hit testing computes.
    static const InterfaceFontInfo font = FixedFont(StoryLines::kAdvance);
    return font;
}

/// The story's characters, one element each as the story counts them; a lone surrogate becomes U+FFFD.
std::u32string CharactersOf(const WideString& text)
{
    // This constructor refers to the text's units without copying them, and false says that no
    // terminator follows. It must not outlive the text.
    const icu::UnicodeString units{false, text.Units().data(), text.UTF16Length()};
    // Story positions count characters, while UTF-16 needs two units for those beyond U+FFFF. One
    // element for each character lets a story position serve as an index here.
    std::u32string characters(units.countChar32(), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    // The buffer has no room for a terminator. ICU reports that as a warning, not as an error, and
    // the characters are complete.
    units.toUTF32(reinterpret_cast<UChar32*>(characters.data()), LengthOf(characters), status);
    return characters;
}

bool IsTableMark(char32_t character)
{
    return character == kTableStartCharacter || character == kTableContinuedCharacter;
}

/// Splits a line into runs of plain text, deleted text and table marks.
std::vector<RunDescription> RunsOf(const LineDescription& line, const std::u32string& characters,
                                   const Story* story)
{
    std::vector<RunDescription> runs;
    for (int32 index = line.start; index < line.start + line.length; ++index) {
        const Story::Change* marked = story->ChangeAt(index);
        const UID change = marked ? marked->record : kInvalidUID;
        // Deletion comes first: a table mark inside deleted text is shown as deleted.
        const auto kind = change.IsValid()                 ? RunDescription::kDeletedTextRun
                          : IsTableMark(characters[index]) ? RunDescription::kTableRun
                                                           : RunDescription::kTextRun;
        // Comparing the change as well keeps two adjoining deletions apart. If "XY" is deleted in
        // "abXYc", the runs start at 0, 2 and 4 with lengths 2, 2 and 1.
        if (runs.empty() || runs.back().kind != kind || runs.back().change != change)
            runs.push_back({kind, LengthOf(runs), index, 0, change});
        ++runs.back().length;
    }
    // Even an empty line gets one run of length 0, so that a position on it still has a run to
    // answer with.
    if (runs.empty())
        runs.push_back({RunDescription::kTextRun, 0, line.start, 0, kInvalidUID});
    return runs;
}

/// The characters of a paragraph, which ends before its return.
struct Paragraph {
    // Refers to the string that Compose holds, so a Paragraph must not outlive that call.
    const std::u32string& characters;
    int32 start;
    int32 end;
};

/// How many of the paragraph's characters from the start go on a line of that many columns: those up to the
/// last space that fits, or if none does, as many as fit.
int32 LineLength(const Paragraph& paragraph, int32 lineStart, int32 columns)
{
    // For "one two three" and 8 columns, the last space that fits is at 7, so the line is "one two
    // " with 8 characters. With 6 columns it is the one at 3, and the line is "one ". The space
    // stays at the end of its line.
    const int32 rest = paragraph.end - lineStart;
    if (rest <= columns)
        return rest;
    const auto space = paragraph.characters.rfind(U' ', lineStart + columns - 1);
    // The search runs backwards past the start of the line, so it may find a space of an earlier
    // line. In "one abcdefgh" with 5 columns, the second line starts at 4 and finds the space at
    // 3; it is then filled with 5 characters instead.
    return space != std::u32string::npos && static_cast<int32>(space) >= lineStart
               ? static_cast<int32>(space) + 1 - lineStart
               : columns;
}

/// Breaks the paragraph into lines, each with its runs. Even an empty paragraph has a line.
void AppendParagraphLines(std::vector<StoryLines::ComposedLine>& lines, const Paragraph& paragraph,
                          const Story* story, int32 columns)
{
    auto kind = LineDescription::kParagraphLine;
    int32 lineStart = paragraph.start;
    // The test comes last so that an empty paragraph still gets its line. Each line starts where
    // the one before it ended, so no character of the paragraph is skipped, and the loop ends
    // because LineLength answers at least 1 for a positive number of columns.
    do {
        const LineDescription line{kind, lineStart, LineLength(paragraph, lineStart, columns)};
        lines.push_back({line, RunsOf(line, paragraph.characters, story)});
        lineStart += line.length;
        kind = LineDescription::kContinuedLine;
    } while (lineStart < paragraph.end);
}

/// The position nearest to x on a line of that many positions.
int32 PositionAt(LXReal x, int32 length)
{
    // Rounds to the nearest gap between characters: 2.6 advances right of kTextLeft gives position
    // 3, and a point left of the text gives 0.
    return std::clamp(static_cast<int32>(std::lround((x - StoryLines::kTextLeft) / StoryLines::kAdvance)), 0,
                      length);
}

/// The view: the lines of each story, its highlight, and the caret.
class StoryView : public AbstractControlView {
public:
    using AbstractControlView::AbstractControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override
    {
        ViewGraphicsContext context{viewPort, this, updateRegion};
        // Runs before the background is filled, so anything painted here would be covered. The
        // highlight that stays visible is the one DrawStory takes from the lines.
        if (const auto highlighter = QueryViewSelectionInterface<ISelectionHighlighter>(this))
            highlighter->HighlightSelection(&context, nullptr);

        IGraphicsPort* port = context.GetPort();
        port->SetRGBColor(kPaperColor);
        // The order from here is the stacking order: paper, then for each line its highlight and
        // its text, and the caret on top.
        port->FillRect(GetShownContent());
        const StoryLines* lines = As<StoryLines>(this);
        for (int32 story = 0; story < lines->GetStoryCount(); ++story)
            DrawStory(port, lines, story);
        DrawCaret(port, lines);
    }

private:
    void DrawStory(IGraphicsPort* port, const StoryLines* lines, int32 story) const
    {
        const auto model = Instantiate<ITextModel>(lines->GetStoryRef(story));
        const Verdanta::TextRange& highlight = lines->GetHighlight();
        // Positions mean something only within one story, so the models are compared; otherwise
        // the same range would light up in the other stories too.
        const bool isHighlighted = model && highlight.GetModel() == model && !highlight.GetRange().IsEmpty();
        const LXRect shown = GetShownContent();

        // Needs no line count: past the last line GetLineBounds is empty, which ends the loop.
        // Lines run downwards, so the first one below the shown part ends it as well.
        for (int32 line = 0;; ++line) {
            const LXRect bounds = lines->GetLineBounds(story, line);
            if (bounds.IsEmpty() || bounds.top > shown.bottom)
                return;
            if (bounds.bottom < shown.top)
                continue;

            const LineDescription description = lines->GetLineDescription(story, line, /*compose=*/false);
            if (description.kind == LineDescription::kStoryHeadingLine) {
                DrawHeading(port, lines, story, bounds);
                continue;
            }
            if (isHighlighted)
                DrawHighlight(port, description, highlight.GetRange(), bounds);
            for (const RunDescription& run : lines->GetRuns(story, line))
                DrawRun(port, model, run, bounds, description, lines->IsStoryBlocked(story));
        }
    }

    static void DrawHeading(IGraphicsPort* port, const StoryLines* lines, int32 story, const LXRect& bounds)
    {
        port->SetRGBColor(kHeadingColor);
        // Starts at 0 instead of the text's left edge, so that the strip also lies behind the
        // triangle.
        port->FillRect({0, bounds.top, bounds.right, bounds.bottom});

        // A triangle that points right while the story is folded, and down while it is open.
        const LXReal left = StoryLines::kTextLeft - kCollapseWidth - 2, top = bounds.top + 3;
        const LXReal size = bounds.Height() - 6;
        port->SetRGBColor(kInkColor);
        port->NewPath();
        if (lines->IsStoryFolded(story)) {
            port->MoveTo({left + 3, top});
            port->LineTo({left + 3 + size * 0.8, top + size / 2});
            port->LineTo({left + 3, top + size});
        } else {
            port->MoveTo({left + 1, top + 2});
            port->LineTo({left + 1 + size, top + 2});
            port->LineTo({left + 1 + size / 2, top + size});
        }
        port->ClosePath();
        port->Fill();
        DrawText(port, {bounds.left, CenteredBaseLine(bounds, TextFont())}, lines->GetHeading(story),
                 TextFont());
    }

    static void DrawHighlight(IGraphicsPort* port, const LineDescription& line, const RangeData& range,
                              const LXRect& bounds)
    {
        // Cuts the range to this line and counts from its start. For a line at 10 with 5
        // characters, a range from 12 to 20 gives 2 to 5. The return is not part of a line's
        // length, so a selected return shows nothing.
        const int32 from = std::max(range.start, line.start) - line.start;
        const int32 to = std::min(range.end, line.start + line.length) - line.start;
        if (to <= from)
            return;
        port->SetRGBColor(kHighlightColor);
        port->FillRect({bounds.left + from * StoryLines::kAdvance, bounds.top,
                        bounds.left + to * StoryLines::kAdvance, bounds.bottom});
    }

    // The model is not null here: Compose gives lines of text, and with them runs, only to a story
    // whose model it found.
    static void DrawRun(IGraphicsPort* port, ITextModel* model, const RunDescription& run, const LXRect& bounds,
                        const LineDescription& line, bool blocked)
    {
        const LXReal left = bounds.left + (run.textIndex - line.start) * StoryLines::kAdvance;
        const LXReal baseLine = CenteredBaseLine(bounds, TextFont());
        const LXReal right = left + run.length * StoryLines::kAdvance;
        switch (run.kind) {
        case RunDescription::kTableRun:
            port->SetRGBColor(kTableMarkColor);
            // Draws one box for each character, since a table run can hold several marks.
            for (LXReal x = left; x < right; x += StoryLines::kAdvance)
                port->StrokeRect(
                    {x + 1.5, bounds.top + 3.5, x + StoryLines::kAdvance - 1.5, bounds.bottom - 3.5});
            return;
        case RunDescription::kDeletedTextRun:
            port->SetRGBColor(kDeletedInkColor);
            DrawText(port, {left, baseLine}, model->GetText({run.textIndex, run.length}), TextFont());
            // The line through deleted text, drawn after the text so that it lies on top.
            port->FillRect(
                {left, bounds.top + bounds.Height() / 2, right, bounds.top + bounds.Height() / 2 + 1});
            return;
        case RunDescription::kTextRun:
            port->SetRGBColor(blocked ? kBlockedInkColor : kInkColor);
            DrawText(port, {left, baseLine}, model->GetText({run.textIndex, run.length}), TextFont());
            return;
        }
    }

    void DrawCaret(IGraphicsPort* port, const StoryLines* lines) const
    {
        const Verdanta::TextRange& highlight = lines->GetHighlight();
        const ICaretState* caret = Peek<ICaretState>(this);
        // The caret belongs to an empty range; a range with characters in it shows as a highlight
        // instead.
        if (!highlight.IsValid() || !highlight.GetRange().IsEmpty() ||
            caret->GetCaretState() == ICaretState::kHidden)
            return;

        const LXPoint place = lines->CaretPlace(highlight.GetRange().start);
        // CaretPlace answers -1 when the index is on no line, for instance because the story is
        // folded.
        if (place.x < 0)
            return;
        // Text that an input method is still composing is not in the story. It is drawn from the
        // caret onwards over what is there, without breaking the lines anew.
        if (const WideString marked = lines->GetMarkText(0); !marked.IsEmpty()) {
            const LXRect line{place.x, place.y, place.x + marked.CharCount() * StoryLines::kAdvance,
                              place.y + StoryLines::kLineHeight};
            port->SetRGBColor(kMarkTextColor);
            DrawText(port, {line.left, CenteredBaseLine(line, TextFont())}, marked, TextFont());
            port->FillRect({line.left, line.bottom - 2, line.right, line.bottom - 1});
        }
        port->SetRGBColor(kInkColor);
        // Reaches half a unit to each side of the position, within the area that SetCaretState
        // invalidates.
        port->FillRect({place.x - 0.5, place.y + 1, place.x + 0.5, place.y + StoryLines::kLineHeight - 1});
    }
};

// One handler serves all runs, since a run already carries its place and length. Either pointer
// may be null.
struct StoryRunHandler : CLXUnknown<IRunHandler> {
    using CLXUnknown::CLXUnknown;

    bool16 GetTextIndex(const RunDescription& run, int32* textIndex, int32* positions) const override
    {
        if (textIndex)
            *textIndex = run.textIndex;
        if (positions)
            *positions = run.length;
        return true;
    }
};

struct StoryRunMode : CLXUnknown<ITextLinesRunMode> {
    using CLXUnknown::CLXUnknown;

    bool16 UsesRunHandlers() const override { return usesRunHandlers; }

    bool16 usesRunHandlers = false;
};

struct StoryCollapseAreas : CLXUnknown<ICollapseAreas> {
    using CLXUnknown::CLXUnknown;

    /// Each heading line is its story's area.
    int32 HitTest(const LXPoint& point) const override
    {
        const StoryLines* lines = As<StoryLines>(this);
        const int32 story = lines->GetStoryAtY(point.y, /*nearest=*/false);
        if (story < 0 || lines->GetLineAtPoint(story, point) != 0 ||
            lines->GetLineDescription(story, 0, true).kind != LineDescription::kStoryHeadingLine)
            return -1;
        // The whole heading line counts, not just the triangle.
        return point.x >= 0 ? story : -1;
    }

    /// The triangle left of the heading.
    LXRect GetCollapseLineBounds(const LineDescription& line, const LXRect& lineBounds) const override
    {
        if (line.kind != LineDescription::kStoryHeadingLine)
            return {};
        return {lineBounds.left - kCollapseWidth - 2, lineBounds.top, lineBounds.left - 2, lineBounds.bottom};
    }
};

struct StoryAnchor : CLXUnknown<IGalleySelectionAnchor> {
    using CLXUnknown::CLXUnknown;

    UID GetAnchorUID() const override { return anchor; }
    int32 GetAnchorOffset() const override { return offset; }

    UID anchor;
    int32 offset = 0;
};

struct StoryRef : CLXUnknown<IWidgetStoryRef> {
    using CLXUnknown::CLXUnknown;

    // The first story, whichever one is current.
    UIDRef GetStoryRef() const override { return As<StoryLines>(this)->GetStoryRef(0); }
};

struct StoryComposer : CLXUnknown<ILineComposer> {
    using CLXUnknown::CLXUnknown;

    void Recompose(const UIDRef&, int32, int32, int32, int32, int32, int32, void*) override
    {
        // Takes no notice of the range given: the stories are only marked here, and are composed
        // when a line is next asked for.
        As<StoryLines>(this)->Recompose();
    }
};

/// Only the view itself may have just the lines of a change redrawn.
struct StoryHighlightTarget : CLXUnknown<IHighlightChangeTarget> {
    using CLXUnknown::CLXUnknown;

    bool16 AllowsLineInvalidation(const IControlView* view, const RangeData&) const override
    {
        return view == Peek<IControlView>(this);
    }
};

} // namespace

void StoryLines::AddStory(const UIDRef& story, const WideString& heading)
{
    ShownStory shown;
    shown.ref = story;
    shown.heading = heading;
    fStories.push_back(std::move(shown));
    // The first story added becomes the current one. Until then, methods that use the current
    // story find none.
    if (fCurrent < 0)
        fCurrent = 0;
    Invalidate();
}

void StoryLines::SetStoryBlocked(int32 story, bool16 blocked)
{
    if (story >= 0 && story < GetStoryCount())
        fStories[story].blocked = blocked;
    // Blocking changes only the ink and not the line breaks, so a redraw is enough.
    Invalidate();
}

// Composed notices changed text by its revision, but not a changed width. After the view is
// resized, this has to be called for the lines to be broken at the new number of columns.
void StoryLines::Recompose()
{
    for (ShownStory& story : fStories)
        story.composed = false;
    Invalidate();
}

const WideString& StoryLines::GetHeading(int32 story) const
{
    static const WideString none;
    const ShownStory* shown = Find(story);
    return shown ? shown->heading : none;
}

// The reference leads into the composed lines, so it holds only until the story is composed again.
// The static vector gives a missing line something to refer to.
const std::vector<RunDescription>& StoryLines::GetRuns(int32 story, int32 line) const
{
    static const std::vector<RunDescription> none;
    const ShownStory* shown = Composed(story);
    return shown && line >= 0 && line < LengthOf(shown->lines) ? shown->lines[line].runs : none;
}

// Answers the upper left corner of the caret's place in the current story. For a line that starts
// at 10, index 13 lies 3 advances right of kTextLeft.
LXPoint StoryLines::CaretPlace(int32 index) const
{
    const ShownStory* story = Composed(fCurrent);
    const int32 line = story ? LineOfIndex(*story, index) : -1;
    if (line < 0)
        return {-1, -1};
    return {kTextLeft + (index - story->lines[line].description.start) * kAdvance,
            story->top + line * kLineHeight};
}

UIDRef StoryLines::GetStoryRef(int32 story) const
{
    const ShownStory* shown = Find(story);
    return shown ? shown->ref : UIDRef{};
}

void StoryLines::SetCurrentStory(int32 story)
{
    // An index out of range leaves the current story as it was, so fCurrent keeps naming an
    // existing story.
    if (story >= 0 && story < GetStoryCount())
        fCurrent = story;
}

bool16 StoryLines::IsStoryFolded(int32 story) const
{
    const ShownStory* shown = Find(story);
    return shown && shown->folded;
}

void StoryLines::SetStoryFolded(int32 story, bool16 folded)
{
    // A folded story keeps only its heading line. Without a heading it would have no line left to
    // unfold it by.
    if (story < 0 || story >= GetStoryCount() || fStories[story].heading.IsEmpty())
        return;
    fStories[story].folded = folded;
    // Folding does not touch the text's revision, so the story has to be marked by hand.
    fStories[story].composed = false;
    Invalidate();
}

bool16 StoryLines::IsStoryBlocked(int32 story) const
{
    const ShownStory* shown = Find(story);
    return shown && shown->blocked;
}

int32 StoryLines::GetStoryAtY(LXReal y, bool16 nearest) const
{
    // Asking for story 0 brings the tops and lines of all stories up to date, and fails when there
    // are none.
    if (!Composed(0))
        return -1;
    // Finds the first story that starts below y; the one before it is the candidate. The search
    // needs ascending tops, which PlaceStories provides. With stories of 3 and 2 lines, a y of 3.5
    // line heights below the first top lies in story 1.
    const auto below = std::ranges::upper_bound(fStories, y, {}, &ShownStory::top);
    if (below == fStories.begin())
        return nearest ? 0 : -1;

    const int32 story = static_cast<int32>(below - fStories.begin()) - 1;
    const LXReal bottom = fStories[story].top + LengthOf(fStories[story].lines) * kLineHeight;
    if (y < bottom)
        return story;
    if (!nearest)
        return -1;
    const bool isNearerBelow = below != fStories.end() && below->top - y < y - bottom;
    return isNearerBelow ? story + 1 : story;
}

int32 StoryLines::GetLineAtPoint(int32 story, const LXPoint& point) const
{
    const ShownStory* shown = Composed(story);
    if (!shown || point.y < shown->top)
        return -1;
    const auto line = static_cast<int32>((point.y - shown->top) / kLineHeight);
    return line < LengthOf(shown->lines) ? line : -1;
}

int32 StoryLines::FindLineOfIndex(int32 index) const
{
    const ShownStory* story = Composed(fCurrent);
    return story ? LineOfIndex(*story, index) : -1;
}

int32 StoryLines::GetLineOfIndex(int32 index, int32* position, bool16, bool16)
{
    const int32 line = FindLineOfIndex(index);
    // FindLineOfIndex has just composed the stories, so the lines can be read directly here.
    if (position)
        *position = line < 0 ? -1 : index - fStories[fCurrent].lines[line].description.start;
    return line;
}

int32 StoryLines::GetLastLine() const
{
    const ShownStory* story = Composed(fCurrent);
    return story ? LengthOf(story->lines) - 1 : -1;
}

// The last argument has no effect: the lines are brought up to date in either case. A missing line
// gives a default description.
LineDescription StoryLines::GetLineDescription(int32 story, int32 line, bool16) const
{
    const ShownStory* shown = Composed(story);
    if (!shown || line < 0 || line >= LengthOf(shown->lines))
        return {};
    return shown->lines[line].description;
}

int32 StoryLines::GetLineStart(int32 line) const
{
    const ShownStory* story = Composed(fCurrent);
    if (!story || line < 0 || line >= LengthOf(story->lines))
        return -1;
    return story->lines[line].description.start;
}

// On return, x has moved to the exact place of the position found, ready for a caret. If there is
// no such line, x stays as it was and position is -1.
int16 StoryLines::HitTestInLine(int32 line, LXReal& x, int32& position) const
{
    const ShownStory* story = Composed(fCurrent);
    if (!story || line < 0 || line >= LengthOf(story->lines)) {
        position = -1;
        return RangeData::kLeanForward;
    }
    const int32 length = story->lines[line].description.length;
    position = PositionAt(x, length);
    x = kTextLeft + position * kAdvance;
    // A caret after a line's last character belongs to that character.
    return position == length && position > 0 ? RangeData::kLeanBack : RangeData::kLeanForward;
}

LXRect StoryLines::GetLineBounds(int32 story, int32 line) const
{
    const ShownStory* shown = Composed(story);
    if (!shown || line < 0 || line >= LengthOf(shown->lines))
        return {};
    const LXReal top = shown->top + line * kLineHeight;
    // Spans the full width of the text area, however short the line's text is.
    return {kTextLeft, top, GetTextAreaBounds().right, top + kLineHeight};
}

LXRect StoryLines::GetTextAreaBounds() const
{
    const LXRect frame = Peek<IControlView>(this)->GetLocalFrame();
    // A frame with no room between the margins gives an empty rectangle; Columns then falls back
    // to its minimum.
    if (frame.Width() <= kTextLeft + kTextRight)
        return {};
    return {kTextLeft, kTextTop, frame.right - kTextRight, frame.bottom};
}

void StoryLines::GetClickRange(int32* first, int32* second, std::pair<UID, UID>* changes) const
{
    const RangeData range = fHighlight.GetRange();
    if (first)
        *first = range.start;
    if (second)
        *second = range.end;
    if (changes)
        *changes = {kInvalidUID, kInvalidUID};
}

RangeData StoryLines::MapRange(int32 story, const Verdanta::TextRange& range, const LineAnchor*, int32) const
{
    const ShownStory* shown = Find(story);
    // A story is composed from its whole text, so a range maps to itself, provided that it belongs
    // to this story's model.
    if (!shown || !range.GetModel() || Instantiate<ITextModel>(shown->ref) != range.GetModel())
        return {};
    return range.GetRange();
}

// The last line is exclusive, and 0 to 0 means that no line is touched.
void StoryLines::GetLinesOfRange(int32 story, const RangeData& range, int32& first, int32& last) const
{
    first = last = 0;
    const ShownStory* shown = Composed(story);
    if (!shown || !range.IsValid())
        return;
    const int32 firstLine = LineOfIndex(*shown, range.start);
    // Looks at the last character instead of the end, so that a range that stops where a line
    // begins leaves that line out. With lines at 0 and 8, the range 2 to 8 gives 0 to 1. For an
    // empty range, max keeps the index at its start.
    const int32 finalLine = LineOfIndex(*shown, std::max(range.start, range.end - 1));
    if (firstLine < 0 || finalLine < 0)
        return;
    first = firstLine;
    last = finalLine + 1;
}

void StoryLines::UpdateHighlight(const Verdanta::TextRange& newRange, const Verdanta::TextRange&,
                                 const LineAnchor*, const LineAnchor*)
{
    // Only stores the range and asks for no redraw.
    fHighlight = newRange;
}

void StoryLines::SetMarkText(const WideString& text, bool16 invalidate)
{
    fMarkText = text;
    if (invalidate)
        Invalidate();
}

void StoryLines::RefreshView(bool16)
{
    Invalidate();
}

// Does not compose, so it suits what does not depend on lines. The pointer leads into fStories,
// and adding a story can make it stale.
const StoryLines::ShownStory* StoryLines::Find(int32 story) const
{
    return story >= 0 && story < GetStoryCount() ? &fStories[story] : nullptr;
}

// The gate to the lines: const queries come through here, and the layout is refreshed on demand
// instead of at each edit.
const StoryLines::ShownStory* StoryLines::Composed(int32 story) const
{
    if (!Find(story))
        return nullptr;

    bool moved = false;
    // Goes through all stories and not only the one asked for, because the top of a story depends
    // on the number of lines above it.
    for (ShownStory& shown : fStories) {
        const Story* text = As<Story>(Instantiate<ITextModel>(shown.ref));
        // A story whose model cannot be found counts as revision 0, so it is composed once and not
        // at each query.
        const uint32 revision = text ? text->GetRevision() : 0;
        if (shown.composed && shown.revision == revision)
            continue;
        shown.revision = revision;
        Compose(shown);
        moved = true;
    }
    if (moved)
        PlaceStories();
    return &fStories[story];
}

void StoryLines::Compose(ShownStory& story) const
{
    story.lines.clear();
    // Set before the early return below, so that a folded or missing story also counts as
    // composed.
    story.composed = true;
    ++fCompositions;
    if (!story.heading.IsEmpty())
        story.lines.push_back({{LineDescription::kStoryHeadingLine, 0, 0}, {}});
    const auto model = Instantiate<ITextModel>(story.ref);
    if (story.folded || !model)
        return;

    const std::u32string characters = CharactersOf(model->GetText({0, model->GetLength()}));
    const Story* text = As<Story>(model);
    const int32 columns = Columns();
    const auto length = static_cast<int32>(characters.size());
    // A return ends its paragraph and is on no line. "ab\r\r" gives the lines {0, 2} and {3, 0},
    // and a story with nothing but its closing return gives the single line {0, 0}.
    for (int32 start = 0; start < length;) {
        const auto paragraphEnd = static_cast<int32>(characters.find(U'\r', start));
        // When no return is found, the cast gives -1, and the paragraph runs to the end of the
        // text.
        const int32 end = paragraphEnd < 0 ? length : paragraphEnd;
        AppendParagraphLines(story.lines, {characters, start, end}, text, columns);
        start = end + 1;
    }
}

void StoryLines::PlaceStories() const
{
    LXReal top = kTextTop;
    for (ShownStory& story : fStories) {
        // A story begins right where the lines of the one before it end, so the tops ascend.
        story.top = top;
        top += LengthOf(story.lines) * kLineHeight;
    }
}

int32 StoryLines::Columns() const
{
    const LXRect area = GetTextAreaBounds();
    // The minimum also protects the line breaking: with 0 columns, a line would take no characters
    // and AppendParagraphLines would not get on.
    return std::max(kFewestColumns, static_cast<int32>(area.Width() / kAdvance));
}

int32 StoryLines::LineOfIndex(const ShownStory& story, int32 index) const
{
    const auto& lines = story.lines;
    // The candidate is the last line that starts at or before the index, so at a wrap the index
    // belongs to the later line, and at 0 the first line of text wins over the heading.
    const auto after = std::ranges::upper_bound(
        lines, index, {}, [](const ComposedLine& line) { return line.description.start; });
    if (index < 0 || after == lines.begin())
        return -1;
    const ComposedLine& line = *(after - 1);
    if (line.description.kind == LineDescription::kStoryHeadingLine ||
        index > line.description.start + line.description.length)
        return -1;
    return static_cast<int32>(after - lines.begin()) - 1;
}

void StoryLines::Invalidate(const LXRect* area) const
{
    if (auto* view = Peek<IControlView>(this))
        view->Invalidate(area);
}

const RunDescription* StoryLineRuns::GetRunDescription(int32 story, int32 line, int32 position) const
{
    const auto& runs = Lines()->GetRuns(story, line);
    // The runs stay valid across this second call, since the text does not change between the two.
    const LineDescription description = Lines()->GetLineDescription(story, line, true);
    if (runs.empty() || position < 0 || position > description.length)
        return nullptr;
    const int32 index = description.start + position;
    // On the border of two runs this picks the later one. With runs of 2 and 3 characters,
    // position 2 gives the second, and position 5, the end of the line, falls through to the last
    // run.
    const auto run =
        std::ranges::find_if(runs, [&](const RunDescription& each) { return index < each.TextEnd(); });
    return run == runs.end() ? &runs.back() : &*run;
}

InterfacePtr<IRunHandler> StoryLineRuns::QueryRunHandler(const RunDescription&) const
{
    return InterfacePtr<IRunHandler>{this};
}

int32 StoryLineRuns::HitTestLine(int32 story, const LXPoint& point, int32& line) const
{
    line = Lines()->GetLineAtPoint(story, point);
    const LineDescription description = Lines()->GetLineDescription(story, line, true);
    // A point to the right of the text misses, yet the line is still reported. A point to its left
    // counts as position 0.
    if (line < 0 || point.x > StoryLines::kTextLeft + description.length * StoryLines::kAdvance)
        return -1;
    return PositionAt(point.x, description.length);
}

int32 StoryLineRuns::GetLineEndPosition(int32 story, int32 line) const
{
    return Lines()->GetLineDescription(story, line, true).length;
}

int32 StoryLineRuns::GetRunCount(int32 line) const
{
    return LengthOf(Lines()->GetRuns(Lines()->GetCurrentStory(), line));
}

const RunDescription* StoryLineRuns::GetRun(int32 line, int32 run) const
{
    const auto& runs = Lines()->GetRuns(Lines()->GetCurrentStory(), line);
    return run >= 0 && run < LengthOf(runs) ? &runs[run] : nullptr;
}

const RunDescription* StoryLineRuns::HitTestRun(int32 line, LXReal x, int32* position) const
{
    const int32 story = Lines()->GetCurrentStory();
    const LineDescription description = Lines()->GetLineDescription(story, line, true);
    const auto& runs = Lines()->GetRuns(story, line);
    // Tested before the division, whose cast would otherwise move a point just left of the text
    // into the first character.
    if (runs.empty() || x < StoryLines::kTextLeft)
        return nullptr;
    // Takes the character under x, where PositionAt takes the nearest gap: at 2.6 advances this
    // gives 2, not 3.
    const auto at = static_cast<int32>((x - StoryLines::kTextLeft) / StoryLines::kAdvance);
    const int32 index = description.start + at;
    const auto run = std::ranges::find_if(
        runs, [&](const RunDescription& each) { return index >= each.textIndex && index < each.TextEnd(); });
    if (run == runs.end())
        return nullptr;
    if (position)
        *position = index - run->textIndex;
    return &*run;
}

const RunDescription* StoryLineRuns::GetRunAtIndex(int32 line, int32 textIndex) const
{
    const auto& runs = Lines()->GetRuns(Lines()->GetCurrentStory(), line);
    const auto run = std::ranges::find_if(runs, [&](const RunDescription& each) {
        // The end is included, so on a border the earlier run wins, unlike in GetRunDescription.
        // With runs 0 to 2 and 2 to 5, index 2 gives the first.
        return textIndex >= each.textIndex && textIndex <= each.TextEnd();
    });
    return run == runs.end() ? nullptr : &*run;
}

int32 StoryLineRuns::GetRunStart(int32 line, int32 run, int32 unit) const
{
    const RunDescription* found = GetRun(line, run);
    if (!found)
        return -1;
    // A run at 12 on a line that starts at 10 gives 12 as a text index, and 2 in another unit.
    return unit == kRunStartTextIndex ? found->textIndex : found->textIndex - Lines()->GetLineStart(line);
}

void StoryCaret::SetCaretState(State state, int32)
{
    // Stores the new state and compares the old one in a single step; if nothing changed, nothing
    // is redrawn.
    if (std::exchange(fState, state) == state)
        return;

    // Only the caret, and any text that an input method is composing at it, is drawn again.
    const auto* lines = As<StoryLines>(this);
    const Verdanta::TextRange& highlight = lines->GetHighlight();
    const LXPoint place = highlight.IsValid() ? lines->CaretPlace(highlight.GetRange().start) : LXPoint{-1, -1};
    if (place.x < 0)
        return;
    const LXReal marked = lines->GetMarkText(0).CharCount() * StoryLines::kAdvance;
    // One unit to each side covers the caret's width, and the right side also takes in the marked
    // text.
    const LXRect caret{place.x - 1, place.y, place.x + 1 + marked, place.y + StoryLines::kLineHeight};
    Peek<IControlView>(this)->Invalidate(&caret);
}

void ShowStories(IControlView* view, const std::vector<UIDRef>& stories, const WideString& firstHeading)
{
    auto* lines = As<StoryLines>(view);
    for (const UIDRef& story : stories)
        lines->AddStory(story, lines->GetStoryCount() == 0 ? firstHeading : WideString{});
    // The first story's database stands for all in the view's model and selection, so the stories
    // should share it.
    IDataBase* dataBase = stories.empty() ? nullptr : stories.front().dataBase;
    As<StoryViewModel>(Peek<IWidgetModelRef>(view))->model = {dataBase, dataBase ? dataBase->GetAnchorUID()
                                                                                 : kInvalidUID};
    As<ViewSelectionOwner>(Peek<IViewSelectionOwner>(view))->SetSelection(NewStorySelection(view, dataBase));
}

UIDRef NewStory(IDataBase* dataBase, const WideString& text)
{
    auto story = CreateObject<ITextModel>(dataBase, kStoryBoss);
    // Goes in front of the closing return, so "abc" becomes "abc\r".
    As<Story>(story)->Insert(0, text);
    // The list sits on the database's anchor object. Where that object has none, the story is made
    // but not listed.
    if (auto* list = As<StoryList>(Instantiate<IStoryListOwner>({dataBase, dataBase->GetAnchorUID()})))
        list->stories.push_back(GetUID(story));
    return GetUIDRef(story);
}

void InstallStoryViews()
{
    // The implementations must share this boss, because they look each other up on it, as the run
    // handler, the caret and the composer do with StoryLines.
    DefineBoss(kStoryViewBoss)
        .Like(kWidgetBoss)
        .With<StoryView>()
        .With<StoryLines>()
        .With<StoryLineRuns>()
        .With<StoryRunHandler>()
        .With<StoryRunMode>()
        .With<StoryCollapseAreas>()
        .With<StoryAnchor>()
        .With<StoryRef>()
        .With<StoryViewModel>()
        .With<StoryComposer>()
        .With<StoryCaret>()
        .With<StoryViewSync>()
        .With<StoryHighlightTarget>()
        .With<ViewSelectionOwner>();
}

} // namespace standin
