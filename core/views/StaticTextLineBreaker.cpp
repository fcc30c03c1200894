#include "core/views/StaticTextLineBreaker.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/Session.h"
#include "platform/toolkit/IControlView.h"

namespace {

/// The next line feed and carriage return of a text. Neither is sought again before it has been passed.
class HardBreaks {
public:
    explicit HardBreaks(const WideString& text) : fText(text) {}

    /// The position of the first of them at or after this one; without any, the end of the text.
    int32 NextFrom(int32 position)
    {
        Seek(U'\n', position, fLineFeed);
        Seek(U'\r', position, fReturn);
        return std::min({fLineFeed, fReturn, fText.CharCount()});
    }

    /// Passes over the break, of one character or two, if one stands at the position.
    int32 StepOver(int32 position) const
    {
        if (position == fLineFeed)
            ++position;
        if (position == fReturn)
            position += fLineFeed == fReturn + 1 ? 2 : 1;
        return position;
    }

private:
    static constexpr int32 kNever = WideString::kToEnd;

    void Seek(char32_t character, int32 from, int32& next) const
    {
        if (next >= from)
            return;
        const int32 found = fText.IndexOfWChar(character, from);
        next = found == kNotFound ? kNever : found;
    }

    const WideString& fText;
    int32 fLineFeed = -1;
    int32 fReturn = -1;
};

/// Far from the width, nearly all of the excess goes at once; near it, one character at a time.
int32 CharactersToCut(int32 length, LXReal measured, LXReal width)
{
    constexpr LXReal kMargin = 0.1;
    if (!RealLess(width * (1 + kMargin), measured))
        return 1;
    return std::clamp(Saturate(((measured - width) / measured - kMargin) * length), 1, length);
}

} // namespace

/// Measures in one font, without drawing.
class StaticTextLineBreaker::Ruler {
public:
    Ruler(IControlView* view, const InterfaceFontInfo& font) : fContext(view), fFont(font) {}

    Line Measure(LXString text)
    {
        text.SetTranslatable(false);
        const LXPoint size = StringUtils::LXMeasureString(&fContext, text, fFont, /*hasMnemonics=*/false);
        return {std::move(text), size};
    }

    /// The start of the text that fits the width, which may be none of it.
    Line Fit(LXString text, LXReal width)
    {
        Line line = Measure(std::move(text));
        while (!line.text.IsEmpty() && RealLess(width, line.size.x)) {
            line.text.Truncate(CharactersToCut(line.text.CharCount(), line.size.x, width));
            line = Measure(std::move(line.text));
        }
        return line;
    }

private:
    NonMarkingRVXGraphicsContext fContext;
    const InterfaceFontInfo& fFont;
};

StaticTextLineBreaker::~StaticTextLineBreaker() = default;

void StaticTextLineBreaker::CreateLineBreaks(const LXString& key, LXReal width, const InterfaceFontInfo& font)
{
    LXString text = key;
    text.Translate();
    if (text.IsEmpty())
        return;

    fLines.clear();
    Ruler ruler{Peek<IControlView>(this), font};
    HardBreaks hardBreaks{text};
    for (int32 start = 0; start < text.CharCount();) {
        const int32 restOfParagraph = hardBreaks.NextFrom(start) - start;
        Line line = ruler.Fit(text.Substring(start, restOfParagraph), width);

        if (const int32 fitting = line.text.CharCount(); fitting < restOfParagraph) {
            if (fitting == 0)
                return;
            if (const int32 length = LengthUpToBreak(text, start, line.text); length < fitting)
                line = ruler.Measure(line.text.Substring(0, length));
        }

        start = hardBreaks.StepOver(start + line.text.CharCount());
        fLines.push_back(std::move(line));
    }
}

LXString StaticTextLineBreaker::GetNthLine(int32 n) const
{
    return IsIndexIn(fLines, n) ? fLines[n].text : LXString{};
}

LXPoint StaticTextLineBreaker::GetNthLineSize(int32 n) const
{
    return IsIndexIn(fLines, n) ? fLines[n].size : kZeroPoint;
}

int32 StaticTextLineBreaker::LengthUpToBreak(const LXString& text, int32 start, const LXString& fitting) const
{
    if (const InterfacePtr<IBreakStringData> data{this}) {
        const std::u16string_view breakString = data->Get().Units();
        if (const auto found = fitting.Units().rfind(breakString); found != breakString.npos)
            return fitting.UTF16IndexToCodePointIndex(static_cast<int32>(found + breakString.size()));
    } else if (const auto utils = UtilsBoss::QueryUtils<ITextUtils>()) {
        for (int32 length = fitting.CharCount(); length > 0; --length) {
            if (utils->MayEndLineAfter(text, start + length - 1))
                return length;
        }
    }
    return fitting.CharCount();
}
