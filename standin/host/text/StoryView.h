#pragma once

#include "platform/host/text/StoryView.h"
#include "standin/host/Bosses.h"
#include "standin/host/text/Story.h"

#include <vector>

namespace standin {

/// A widget that shows stories as composed lines: one under the other, each with a heading line when it has a
/// name, which folds it. Its text is set in a font in which every character is equally wide. It has the view,
/// the lines with their runs and hit tests, the caret, and a selection of its own, which a plug-in completes
/// with its text selection.
inline constexpr ClassID kStoryViewBoss = ClassID::Named("StoryViewBoss");

/// The lines of a story view and their composition. A story is composed again whenever its text has changed.
class StoryLines : public CLXUnknown<ITextLines> {
public:
    static constexpr LXReal kAdvance = 8;
    static constexpr LXReal kLineHeight = 16;
    /// Of the characters themselves, without the leading.
    static constexpr LXReal kCharacterHeight = 12;
    /// However narrow the view, a line has room for so many characters.
    static constexpr int32 kFewestColumns = 8;
    /// Left of the text stand the collapse areas.
    static constexpr LXReal kTextLeft = 20;
    static constexpr LXReal kTextTop = 4;
    static constexpr LXReal kTextRight = 8;

    struct ComposedLine {
        LineDescription description;
        std::vector<RunDescription> runs;
    };

    using CLXUnknown::CLXUnknown;

    /// An empty heading leaves the story without one, and so it cannot be folded.
    void AddStory(const UIDRef& story, const WideString& heading = {});
    void SetStoryBlocked(int32 story, bool16 blocked);
    /// Composes each story afresh, whether or not its text has changed.
    void Recompose();
    /// How many times a story has been composed.
    int32 GetCompositionCount() const { return fCompositions; }

    const WideString& GetHeading(int32 story) const;
    /// What UpdateHighlight was last told to show: invalid when nothing is highlighted.
    const Verdanta::TextRange& GetHighlight() const { return fHighlight; }
    /// The runs of a story's line; empty outside its lines.
    const std::vector<RunDescription>& GetRuns(int32 story, int32 line) const;
    /// The caret's place for the text index in the current story.
    LXPoint CaretPlace(int32 index) const;

    int32 GetStoryCount() const override { return LengthOf(fStories); }
    UIDRef GetStoryRef(int32 story) const override;
    int32 GetCurrentStory() const override { return fCurrent; }
    void SetCurrentStory(int32 story) override;
    bool16 IsStoryFolded(int32 story) const override;
    void SetStoryFolded(int32 story, bool16 folded) override;
    bool16 IsStoryBlocked(int32 story) const override;
    int32 GetModeFlag() const override { return 0; }

    int32 GetStoryAtY(LXReal y, bool16 nearest) const override;
    int32 GetLineAtPoint(int32 story, const LXPoint& point) const override;
    int32 FindLineOfIndex(int32 index) const override;
    int32 GetLineOfIndex(int32 index, int32* position, bool16 leanBack, bool16 compose) override;
    int32 GetLastLine() const override;
    LineDescription GetLineDescription(int32 story, int32 line, bool16 compose) const override;
    int32 GetLineStart(int32 line) const override;
    int16 HitTestInLine(int32 line, LXReal& x, int32& position) const override;
    LXRect GetLineBounds(int32 story, int32 line) const override;
    LXRect GetCurrentLineBounds(int32 line) const override { return GetLineBounds(fCurrent, line); }
    LXReal GetLineHeight(bool16 withLeading) const override
    {
        return withLeading ? kLineHeight : kCharacterHeight;
    }
    LXRect GetTextAreaBounds() const override;

    void GetClickRange(int32* first, int32* second, std::pair<UID, UID>* changes) const override;

    RangeData MapRange(int32 story, const Verdanta::TextRange& range, const LineAnchor* anchor,
                       int32 flags) const override;
    void GetLinesOfRange(int32 story, const RangeData& range, int32& first, int32& last) const override;
    void UpdateHighlight(const Verdanta::TextRange& newRange, const Verdanta::TextRange& oldRange,
                         const LineAnchor* newAnchor, const LineAnchor* oldAnchor) override;

    WideString GetMarkText(int32) const override { return fMarkText; }
    void SetMarkText(const WideString& text, bool16 invalidate) override;
    void RefreshView(bool16 scroll) override;

private:
    struct ShownStory {
        UIDRef ref;
        WideString heading;
        bool folded = false;
        bool blocked = false;
        LXReal top = 0;
        /// Of the story when it was last composed; none before that.
        uint32 revision = 0;
        bool composed = false;
        std::vector<ComposedLine> lines;
    };

    const ShownStory* Find(int32 story) const;
    /// The story with its lines up to date, and the tops of all stories.
    const ShownStory* Composed(int32 story) const;
    void Compose(ShownStory& story) const;
    void PlaceStories() const;
    int32 Columns() const;
    int32 LineOfIndex(const ShownStory& story, int32 index) const;
    void Invalidate(const LXRect* area = nullptr) const;

    mutable std::vector<ShownStory> fStories;
    mutable int32 fCompositions = 0;
    int32 fCurrent = -1;
    Verdanta::TextRange fHighlight;
    WideString fMarkText;
};

/// Its runs, and the handler that tells how many positions a run takes.
class StoryLineRuns : public CLXUnknown<ILineRuns> {
public:
    using CLXUnknown::CLXUnknown;

    const RunDescription* GetRunDescription(int32 story, int32 line, int32 position) const override;
    InterfacePtr<IRunHandler> QueryRunHandler(const RunDescription& run) const override;
    int32 HitTestLine(int32 story, const LXPoint& point, int32& line) const override;
    int32 GetLineEndPosition(int32 story, int32 line) const override;
    int32 GetRunCount(int32 line) const override;
    const RunDescription* GetRun(int32 line, int32 run) const override;
    const RunDescription* HitTestRun(int32 line, LXReal x, int32* position) const override;
    const RunDescription* GetRunAtIndex(int32 line, int32 textIndex) const override;
    int32 GetRunStart(int32 line, int32 run, int32 unit) const override;

private:
    const StoryLines* Lines() const { return As<StoryLines>(this); }
};

/// Keeps the caret's state, and has the caret drawn again when it changes.
class StoryCaret : public CLXUnknown<ICaretState> {
public:
    using CLXUnknown::CLXUnknown;

    State GetCaretState() const override { return fState; }
    void SetCaretState(State state, int32 flags) override;

private:
    State fState = kHidden;
};

/// Counts how often the view was told to bring its other parts in step.
struct StoryViewSync : CLXUnknown<IStoryViewSync> {
    using CLXUnknown::CLXUnknown;

    void SyncSelection() override { ++syncs; }

    int32 syncs = 0;
};

/// The widget's document, and the story it was made for, which is its first.
struct StoryViewModel : CLXUnknown<IWidgetModelRef> {
    using CLXUnknown::CLXUnknown;

    UIDRef GetModelRef() const override { return model; }
    void SetModelRef(const UIDRef& to, bool16) override { model = to; }
    void ClearModelRef(bool16) override { model = {}; }

    UIDRef model;
};

/// Has a view of kStoryViewBoss show the stories, the first with a heading if it is given one, and gives it a
/// selection of its own. The view's model is the document of the stories' database.
void ShowStories(IControlView* view, const std::vector<UIDRef>& stories, const WideString& firstHeading = {});
/// A new story in the database, with that text.
UIDRef NewStory(IDataBase* dataBase, const WideString& text);

void InstallStoryViews();

} // namespace standin
