#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Geometry.h"
#include "platform/host/Strings.h"
#include "platform/host/text/TextRange.h"

/// One composed line of a story view.
struct LineDescription {
    enum Kind : int32 {
        /// The first line of a paragraph.
        kParagraphLine = 0,
        /// A line that goes on with the paragraph of the line before.
        kContinuedLine = 2,
        /// The heading line of a story that can be folded, with its collapse area.
        kStoryHeadingLine = 6,
    };

    Kind kind = kParagraphLine;
    /// The text index at which the line begins, and how many characters it shows.
    int32 start = 0;
    int32 length = 0;
};

/// Where a line of a view stands, for a range that is mapped into a story's lines.
struct LineAnchor {
    int32 line = -1;
    int32 position = 0;
};

/// The composed lines of a story text view. The view shows one story or several, one under the other; a story
/// may be folded to its heading line, or blocked from editing.
///
/// Lines are counted within their story. Operations without a story argument work on the current story. Points
/// are in the view's content coordinates, and a line's positions count its characters from its start.
class ITextLines : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21778};

    virtual int32 GetStoryCount() const = 0;
    /// Invalid outside the stories.
    virtual UIDRef GetStoryRef(int32 story) const = 0;
    virtual int32 GetCurrentStory() const = 0;
    virtual void SetCurrentStory(int32 story) = 0;
    virtual bool16 IsStoryFolded(int32 story) const = 0;
    virtual void SetStoryFolded(int32 story, bool16 folded) = 0;
    virtual bool16 IsStoryBlocked(int32 story) const = 0;
    /// 0 while each story is composed on its own; otherwise the lines follow one text position throughout.
    virtual int32 GetModeFlag() const = 0;

    /// The story at that height; with nearest, the closest story to a height between or beyond them. -1 for
    /// none.
    virtual int32 GetStoryAtY(LXReal y, bool16 nearest) const = 0;
    /// The line of the story at the point's height; -1 when there is none.
    virtual int32 GetLineAtPoint(int32 story, const LXPoint& point) const = 0;
    /// Which of the current story's lines holds the text index; -1 for none.
    virtual int32 FindLineOfIndex(int32 index) const = 0;
    /// As FindLineOfIndex, with the position in the line; -1 for none.
    virtual int32 GetLineOfIndex(int32 index, int32* position, bool16 leanBack, bool16 compose) = 0;
    /// The last line of the current story; -1 when it has none.
    virtual int32 GetLastLine() const = 0;
    /// A default description outside the story's lines.
    virtual LineDescription GetLineDescription(int32 story, int32 line, bool16 compose) const = 0;
    /// The current story's text index at which the line begins; -1 outside its lines.
    virtual int32 GetLineStart(int32 line) const = 0;
    /// The position nearest to x on a line of the current story, and x moved to it. Answers the caret's lean
    /// there. The position is -1 outside the lines.
    virtual int16 HitTestInLine(int32 line, LXReal& x, int32& position) const = 0;
    /// Empty outside the story's lines.
    virtual LXRect GetLineBounds(int32 story, int32 line) const = 0;
    virtual LXRect GetCurrentLineBounds(int32 line) const = 0;
    /// With leading, the distance from one line to the next.
    virtual LXReal GetLineHeight(bool16 withLeading) const = 0;
    /// Where the lines stand in the view.
    virtual LXRect GetTextAreaBounds() const = 0;

    /// The range that the last single click would select, and the changes at its two ends.
    virtual void GetClickRange(int32* first, int32* second, std::pair<UID, UID>* changes) const = 0;

    /// The range in the story's line coordinates, which the anchor, if any, places.
    virtual RangeData MapRange(int32 story, const Verdanta::TextRange& range, const LineAnchor* anchor,
                               int32 flags) const = 0;
    /// The lines that show the range: from first up to, and not including, last.
    virtual void GetLinesOfRange(int32 story, const RangeData& range, int32& first, int32& last) const = 0;
    /// Shows the new range highlighted in place of the old one. The anchors may be null.
    virtual void UpdateHighlight(const Verdanta::TextRange& newRange, const Verdanta::TextRange& oldRange,
                                 const LineAnchor* newAnchor, const LineAnchor* oldAnchor) = 0;

    /// The text that an input method is composing, not yet part of the story.
    virtual WideString GetMarkText(int32 story) const = 0;
    virtual void SetMarkText(const WideString& text, bool16 invalidate) = 0;
    /// Brings the view up to date with the composed lines; with scroll, it also shows the selection.
    virtual void RefreshView(bool16 scroll) = 0;
};

/// A run of a line: text of one kind.
struct RunDescription {
    enum Kind : int32 {
        kTextRun = 0,
        kDeletedTextRun = 6,
        kTableRun = 8,
    };

    Kind kind = kTextRun;
    /// Its place among the line's runs.
    int32 index = -1;
    /// Where its text begins in the story, and how many characters it has.
    int32 textIndex = 0;
    int32 length = 0;
    /// The change record of deleted text, or kInvalidUID.
    UID change;

    int32 TextEnd() const { return textIndex + length; }
};

/// Knows the text of one kind of run.
class IRunHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IRunHandler");

    /// The text index of a run, and how many positions it takes. False when the run is not its kind.
    virtual bool16 GetTextIndex(const RunDescription& run, int32* textIndex, int32* positions) const = 0;
};

/// The runs of the composed lines. Operations without a story work on the current story.
class ILineRuns : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21786};

    /// The run at the position of the line; null outside the line.
    virtual const RunDescription* GetRunDescription(int32 story, int32 line, int32 position) const = 0;
    virtual InterfacePtr<IRunHandler> QueryRunHandler(const RunDescription& run) const = 0;
    /// The position at the point, and its line. -1 when the point is on no line, or beyond its end.
    virtual int32 HitTestLine(int32 story, const LXPoint& point, int32& line) const = 0;
    /// The position after the line's last character.
    virtual int32 GetLineEndPosition(int32 story, int32 line) const = 0;

    virtual int32 GetRunCount(int32 line) const = 0;
    /// Null outside the line's runs.
    virtual const RunDescription* GetRun(int32 line, int32 run) const = 0;
    /// The run under x, and the position within it; null left of the first or right of the last.
    virtual const RunDescription* HitTestRun(int32 line, LXReal x, int32* position) const = 0;
    /// The run that holds the text index; null when none of the line's does.
    virtual const RunDescription* GetRunAtIndex(int32 line, int32 textIndex) const = 0;
    /// The run's first position in the line, counted in the kind of unit named.
    virtual int32 GetRunStart(int32 line, int32 run, int32 unit) const = 0;
};

/// The unit of GetRunStart in which a run's start is its text index; in others it is a position of its line.
inline constexpr int32 kRunStartTextIndex = 6;

/// Whether the runs' text indexes are converted by their run handlers.
class ITextLinesRunMode : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2170A};

    virtual bool16 UsesRunHandlers() const = 0;
};
