#pragma once

#include "core/plugin/Export.h"
#include "platform/host/LineBreaking.h"

#include <vector>

/// Splits the text of its boss's static text into lines that fit a width.
///
/// A line ends at a line feed, a carriage return or a pair of the two. One that is too wide ends after the last
/// IBreakStringData of the boss that fits or, when the boss has none, where the host's text utilities allow it;
/// failing that, inside a word.
class GIZMOTRAY_EXPORT StaticTextLineBreaker : public CLXUnknown<IStaticTextLineBreaker> {
public:
    using CLXUnknown::CLXUnknown;

    /// The text is translated; if it is then empty, the lines stay as they were. A character that is wider than
    /// a whole line ends the text.
    void CreateLineBreaks(const LXString& text, LXReal width, const InterfaceFontInfo& font) override;
    /// These two answer an empty line for a number that names none.
    LXString GetNthLine(int32 n) const override;
    LXPoint GetNthLineSize(int32 n) const override;
    int32 GetNumLines() const override { return LengthOf(fLines); }
    virtual ~StaticTextLineBreaker();

private:
    struct Line {
        LXString text;
        LXPoint size;
    };
    class Ruler;

    /// How many characters of what fits, from that position of the text on, make up the line.
    int32 LengthUpToBreak(const LXString& text, int32 start, const LXString& fitting) const;

    std::vector<Line> fLines;
};
