#include "platform/host/LineBreaking.h"
#include "sample/views/Views.h"
#include "standin/graphics/Text.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "tests/support/HostTest.h"

namespace {

using Lines = std::vector<std::string>;

struct LineBreaker : HostTest {
    /// At 10 units a character.
    Lines Break(const LXString& text, LXReal width = 100)
    {
        breaker->CreateLineBreaks(text, width, FixedFont(10));
        Lines lines;
        for (int32 i = 0; i < breaker->GetNumLines(); ++i) {
            const LXString line = breaker->GetNthLine(i);
            EXPECT_EQ(breaker->GetNthLineSize(i), LXPoint(10 * line.CharCount(), 15));
            EXPECT_FALSE(line.IsTranslatable());
            lines.push_back(line.ToUTF8());
        }
        return lines;
    }

    InterfacePtr<IStaticTextLineBreaker> breaker{Build({kMultiLineTextBoss})};
};

TEST_F(LineBreaker, BreaksAtHardBreaksAndBetweenWords)
{
    const std::pair<const char*, Lines> cases[] = {
        {"one two three four\r\nfive", {"one two ", "three four", "five"}},
        {"abc\n\rdef", {"abc", "def"}},
        {"abc\rdef\nghi", {"abc", "def", "ghi"}},
        {"abc\n\ndef", {"abc", "", "def"}},
        {"abc\r\n\r\ndef", {"abc", "", "def"}},
        {"abc\n", {"abc"}},
        {"incomprehensibilities", {"incomprehe", "nsibilitie", "s"}},
        {"\U0001D400\U0001D401 twelve-point", {"\U0001D400\U0001D401 twelve-", "point"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Break(text), lines) << text;
}

TEST_F(LineBreaker, ABreakStringReplacesTheRulesOfTheLanguage)
{
    IBreakStringData* breakString = Put<Holder<IBreakStringData>>(breaker);
    EXPECT_EQ(Break("a::b c::de f::g"), (Lines{"a::b c::de", " f::g"}));
    breakString->Set("::");
    EXPECT_EQ(Break("a::b c::de f::g"), (Lines{"a::b c::", "de f::g"}));
    EXPECT_EQ(Break("abc defgh::i"), (Lines{"abc defgh:", ":i"}));
}

TEST_F(LineBreaker, TranslatesAndKeepsItsLinesForAnEmptyText)
{
    The<Resources>().AddTranslation("kKey", "a\nb");
    EXPECT_EQ(Break("kKey"), (Lines{"a", "b"}));
    EXPECT_EQ(Break(""), (Lines{"a", "b"}));
    EXPECT_EQ(breaker->GetNthLine(2), "");
    EXPECT_EQ(breaker->GetNthLineSize(-1), kZeroPoint);
}

TEST_F(LineBreaker, EndsAtACharacterThatDoesNotFit)
{
    for (const LXReal width : {9, 0, -50})
        EXPECT_EQ(Break("\nabc\ndef", width), Lines{""}) << width;
}

TEST_F(LineBreaker, EllipsizingEndsForEveryWidth)
{
    const auto shortened = [](LXReal width, EllipsizeStyle style) {
        return StringUtils::LXEllipsizeString(nullptr, width, "abcdefgh", FixedFont(10), style);
    };
    EXPECT_EQ(shortened(80, kEllipsizeEnd), "abcdefgh");
    EXPECT_EQ(shortened(55, kEllipsizeEnd), "abcd…");
    EXPECT_EQ(shortened(55, kEllipsizeMiddle), "ab…gh");
    EXPECT_EQ(shortened(-5, kEllipsizeMiddle), "");
}

} // namespace
