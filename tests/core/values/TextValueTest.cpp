/*
 * Checks how number fields turn typed text into values and values back into text, for plain,
 * percent and measure fields. Most tests show a field, evaluate entries and compare the result,
 * where nothing stands for an invalid entry. Some put another text value on the field with Put,
 * which has to follow ShowField because that creates the field. The value shown before an entry
 * matters, since a lone percentage or a calculation that starts from it is understood relative to
 * it.
 */
#include "core/values/TextValues.h"
#include "platform/host/Scrap.h"
#include "standin/host/Scrap.h"
#include "tests/core/values/FieldTest.h"

#include <random>

namespace {

using TextValue = FieldTest;

TEST_F(TextValue, EvaluatesArithmeticAndTellsHowItRelatesToTheShownValue)
{
    constexpr auto absolute = ITextValue::kAbsoluteChange;
    constexpr auto delta = ITextValue::kDeltaChange;
    constexpr auto factor = ITextValue::kFactorChange;
    // Every entry is typed over a shown 12. "12+3*2" starts from that value and counts as a change
    // by 6, while "20-12" only ends with it and is absolute. Where no amount is given it equals
    // the value. A lone "50%" records 50 as its factor, but "12/4" records 0.25.
    const struct {
        const char* typed;
        LXReal value;
        ITextValue::TextControlChange change = absolute;
        LXReal amount = value;
    } cases[] = {
        {"12+3*2", 18, delta, 6},
        {"2*3+4*5", 26},
        {"10-4-3", 3},
        {"8/4/2", 1},
        {"2+6/3", 4},
        {"2*3/4", 1.5},
        {"-8/2+1", -3},
        {"-2*3*4", -24},
        {"+2*3*4", 24},
        {"12*2", 24, factor, 2},
        {"2*12", 24, factor, 2},
        {"12/4", 3, factor, 0.25},
        {"12-2", 10, delta, -2},
        {"3+12", 15, delta, 3},
        {"20-12", 8},
        {"100+10%", 110},
        {"200*50%", 100},
        {"10%+200", 220},
        {"50%", 6, factor, 50},
        {"10%+5%", 15},
        {"1-9+2+1+1", -4},
        {"-1-2-3-4-5", -15},
        {"200/50%", 400},
        {" 1 + 2 * 3 ", 7},
        {"1/100000*2+1", 1.00002},
        {"٣+４", 7},
        {"7", 7},
    };
    // The field's limits of 1 to 20 do not restrict evaluation: "-2*3*4" still yields -24.
    ShowField(kRealFieldBoss, 12);
    for (const auto& [typed, value, change, amount] : cases) {
        SCOPED_TRACE(typed);
        // Restores the 12 before each case, since the expected kind of change depends on it.
        Value()->SetTextFromValue(12);
        user.ReplaceText(field, typed);
        EXPECT_DOUBLE_EQ(Value()->GetTextAsValue(), value);

        LXReal recorded = 0;
        EXPECT_EQ(Value()->GetLastControlChange(&recorded), change);
        EXPECT_DOUBLE_EQ(recorded, amount);
    }
}

TEST_F(TextValue, KeepsItsValueThroughAnInvalidEntry)
{
    ShowField(kRealFieldBoss, 12);
    // Errors may sit at the start, in the middle or at the end, and a result too large for a
    // finite number is an error as well.
    for (const char* typed : {"10/0", "5*-3", "6/-3", "1+2+", "5+", "*5", "%5", "5%0", "abc", "", "nan", "0x10",
                              "1e999", "1e300*1e300", "1+1/0+1"})
        EXPECT_EQ(Evaluate(typed), std::nullopt) << typed;
    // Half of 12: none of the invalid entries has replaced the value.
    EXPECT_THAT(Evaluate("50%"), Is(6));

    SetEntry("abc");
    // Reformatting text that cannot be read shows zero.
    Value()->ReformatText();
    EXPECT_EQ(TextOf(field), "0");
}

TEST_F(TextValue, SurvivesRandomAndVeryLongEntries)
{
    const char* pieces[] = {"+", "-", "*", "/", "%", "0", "1", "99", ".", " ", "e", "in", "Auto", "😀"};
    // The fixed seed gives the same entries in every run, so a failure can be repeated.
    std::mt19937 random{7};
    ShowField(kMeasureFieldBoss, 12);
    Put<AutoMeasurementTextValue>(field);
    for (int32 round = 0; round < 3000; ++round) {
        LXString entry;
        // Takes 0 to 11 pieces, so empty entries occur too.
        for (auto length = random() % 12; length > 0; --length)
            entry.Append(pieces[random() % std::size(pieces)]);
        // An invalid entry counts as 0 here, so the check fails only for an infinite result or one
        // that is not a number.
        EXPECT_TRUE(std::isfinite(Evaluate(entry).value_or(0))) << entry.ToUTF8();
    }

    std::string sum = "10";
    // Starts with 2 characters and adds 2 at a time up to 16000, which makes 7999 additions: 10 +
    // 7999 = 8009.
    while (sum.size() < 16000)
        sum += "+1";
    ShowField(kRealFieldBoss, 12);
    TheClipboard()->SetText(WideString{sum});
    // Selects the whole text, so that pasting replaces the 12 instead of adding to it.
    Attributes()->SelectRange(0, IEditBoxAttributes::kEndOfText);
    Peek<IScrapSuite>(field)->Paste(TheClipboard());
    EXPECT_EQ(Value()->GetTextAsValue(), 8009);
}

TEST_F(TextValue, RoundsOnlyTheFinalResultForASubclassThatRounds)
{
    struct WholeTextValue : RealTextValue {
        using RealTextValue::RealTextValue;

        LXReal ParseString(const LXString& text, bool16* error) override
        {
            // Lets an operand fail by exception. Evaluate catches nothing, so GetTextAsValue
            // itself has to turn this into an invalid entry.
            if (text == "throw")
                throw std::runtime_error{"out of memory"};
            const LXReal value = RealTextValue::ParseString(text, error);
            return rounds ? std::round(value) : value;
        }
        void SetRoundingFlag(const bool16& round) override { rounds = round; }
        bool16 GetRoundingFlag() override { return rounds; }

        bool16 rounds = true;
    };
    ShowField(kRealFieldBoss, 12);
    Put<WholeTextValue>(field);
    // The sum is 0.7 and rounds to 1. Rounding each operand first would give 0.
    EXPECT_THAT(Evaluate("1/4+1/4+0.2"), Is(1));
    EXPECT_EQ(Evaluate("1+throw*2"), std::nullopt);
    // 2.5 rounds away from zero to 3; without rounding the result would stay 2.5.
    EXPECT_THAT(Evaluate("5/2"), Is(3)) << "the abandoned reduction left rounding switched off";
}

TEST_F(TextValue, ShowsTheLocalesSeparatorAndNoMoreThanFits)
{
    ShowField(kRealFieldBoss, 12);
    As<SessionLocale>(Session())->decimalSeparator = ",";
    Enter("1,5*3");
    EXPECT_EQ(TextOf(field), "4,5");

    Attributes()->SetMaxNumChars(4);
    // The first four characters would be "123,", but the text must not end in a separator, so only
    // three remain.
    Value()->SetTextFromValue(123.456);
    EXPECT_EQ(TextOf(field), "123");
    EXPECT_EQ(Value()->GetTextAsValue(), 123.456) << "an unchanged text is not read again";
}

TEST_F(TextValue, PercentSignLeadsOnlyWhereTheLocaleWritesItSo)
{
    ShowField(kPercentFieldBoss, 12.345678);
    EXPECT_EQ(TextOf(field), "12.35%");
    EXPECT_THAT(Evaluate("25%"), Is(25));
    EXPECT_THAT(Evaluate("26"), Is(26));
    EXPECT_EQ(Evaluate("%27"), std::nullopt);
    EXPECT_EQ(Evaluate(""), std::nullopt);

    // Puts the sign in front of the number, which makes the "%27" that was rejected above a valid
    // entry.
    The<Resources>().AddTranslation("^1%", "%^1");
    EXPECT_THAT(Evaluate("%27"), Is(27));
}

TEST_F(TextValue, DividingByHalfDoublesInEveryKindOfField)
{
    for (const ClassID boss : {kRealFieldBoss, kPercentFieldBoss, kMeasureFieldBoss}) {
        ShowField(boss, 100);
        // Starts from the text as the field itself writes it, including any percent sign or unit,
        // so the division has to cope with "100%/50%" too.
        LXString appended = TextOf(field);
        appended.Append("/50%");
        EXPECT_THAT(Evaluate(appended), Is(200)) << appended.ToUTF8();
        EXPECT_THAT(Evaluate("200 / 50 %"), Is(400)) << appended.ToUTF8();
    }
}

TEST_F(TextValue, MeasureTakesTheUnitOfItsEntry)
{
    // Has to precede ShowField so that the field opens in millimetres: 72 points are one inch, or
    // 25.4 mm. The wide limits leave room for the 144 points of "2in".
    CurrentIncrementPrefs().horizontalUnit = kMillimeters;
    ShowField(kMeasureFieldBoss, 72, 0, 1000);
    EXPECT_EQ(TextOf(field), "25.4 mm");
    EXPECT_EQ(PresetsOf(field).size(), 20u);
    // Numbers without a unit are taken in the unit of the field, so this is 26 mm and not 26
    // points.
    EXPECT_THAT(Evaluate("2*3+4*5"), Is(26 * kMillimeter));
    EXPECT_THAT(Evaluate("2*3mm"), Is(6 * kMillimeter));
    EXPECT_EQ(Evaluate("10%+5x%"), std::nullopt);

    Enter("2in");
    EXPECT_NEAR(Value()->GetTextAsValue(), 50.8 * kMillimeter, 1e-9);
    EXPECT_EQ(TextOf(field), "2 in");
    // The entry changed the unit of the field to inches, and the list of presets changed with it.
    EXPECT_EQ(PresetsOf(field).size(), 13u);

    Enter("10/2 cm");
    EXPECT_EQ(TextOf(field), "5 cm");
}

TEST_F(TextValue, AutoIsMinusOne)
{
    The<Resources>().AddTranslation("Auto", "Selbst");
    ShowField(kMeasureFieldBoss, 12);
    // Both the translated and the untranslated word must be read as -1. Only the word written for
    // -1 differs between the two kinds of value.
    const auto expectAutoShownAs = [&](const LXString& shown) {
        EXPECT_THAT(Evaluate("Selbst"), Is(-1));
        EXPECT_THAT(Evaluate("Auto"), Is(-1));
        EXPECT_THAT(Evaluate("3"), Is(3));
        Value()->SetTextFromValue(-1);
        EXPECT_EQ(TextOf(field), shown);
    };
    Put<AutoMeasurementTextValue>(field);
    expectAutoShownAs("Selbst");
    // Takes the place of the measurement value on the same field.
    Put<AutoPercentTextValue>(field);
    expectAutoShownAs("Auto");
}

struct Leading : CComboBoxCalcValue {
    using CComboBoxCalcValue::CComboBoxCalcValue;

    void UserChoseItem(const LXString& item) override { chosen = item; }
    bool16 IsMixedState() override { return isMixed; }
    LXReal GetCalculatedValue() override { return 3.5; }

    LXString chosen;
    bool isMixed = false;
};

TEST_F(TextValue, StatesShowTheirTextAndSwitchTheNudgeButton)
{
    ShowField(kRealFieldBoss, 12);
    auto* leading = Put<Leading>(field);
    // Collects state, text, value and button at the moment of each call, so one comparison covers
    // all four.
    const auto seen = [&] {
        return std::tuple{Value()->GetControlState(), TextOf(field), Value()->GetTextAsValue(),
                          bool(nudge->IsEnabled())};
    };

    Value()->SetControlState(ITextValue::kShowsBlank);
    EXPECT_THAT(seen(), testing::FieldsAre(ITextValue::kShowsBlank, "", 0, false));

    // The word goes to UserChoseItem and the field switches to the calculated value, which it
    // shows in parentheses.
    Enter("auto");
    EXPECT_EQ(leading->chosen, "auto");
    EXPECT_THAT(seen(), testing::FieldsAre(ITextValue::kShowsCalculated, "(3.5)", 3.5, true));
    EXPECT_THAT(Evaluate("(3.5)*2"), Is(7));

    // Has to be set before the state is requested: asking for kShowsCalculated then ends in
    // kShowsCalculatedMixed, with no value and the button off.
    leading->isMixed = true;
    Value()->SetControlState(ITextValue::kShowsCalculated);
    EXPECT_THAT(seen(), testing::FieldsAre(ITextValue::kShowsCalculatedMixed, "Auto", 0, false));

    // Going back to a number starts from 0; the 12 from the beginning does not return.
    Value()->SetControlState(ITextValue::kShowsNumber);
    EXPECT_THAT(seen(), testing::FieldsAre(ITextValue::kShowsNumber, "0", 0, true));
}

TEST_F(TextValue, StoresStateValueAndText)
{
    // In stored order: the state, the value, a flag, the length of the text and its one character.
    // The state 2 is read back as kShowsCalculated.
    const Bytes stored = BytesOf(int16{2}, 7.5, bool16{false}, int32{1}, u'a');
    ShowField(kRealFieldBoss, 12);
    ASSERT_TRUE(Read(field, ITextValue::kIID, stored));
    EXPECT_EQ(Value()->GetControlState(), ITextValue::kShowsCalculated);
    // "a" is no number, but it equals the stored text, so the stored value is returned without
    // parsing.
    EXPECT_THAT(Evaluate("a"), Is(7.5));
    EXPECT_EQ(Write(field, ITextValue::kIID), stored);
}

} // namespace
