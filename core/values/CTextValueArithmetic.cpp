// An entry is evaluated on its own text: one operation at a time is replaced by its result until only one
// is left. So every operand, a result too, is read by the subclass's ParseString and may carry a unit.

#include "core/values/CTextValue.h"
#include "platform/host/values/Measurement.h"
#include "platform/toolkit/WidgetUtils.h"

#include <exception>

struct CTextValue::Operand {
    explicit Operand(std::u16string_view units) : text(units) { text.SetTranslatable(false); }

    /// Answers how many characters follow the number.
    int32 ReadAsPlainNumber()
    {
        bool16 isNumber = false;
        int32 unread = 0;
        value = text.GetAsDouble(&isNumber, &unread);
        error = !isNumber;
        return unread;
    }

    LXString text;
    LXReal value = 0;
    bool16 error = false;
    /// ParseString has accepted it, so it is in internal units.
    bool isParsed = false;
    bool isPercentage = false;
};

namespace {

constexpr char16_t kPlus = u'+';
constexpr char16_t kMinus = u'-';
constexpr char16_t kTimes = u'*';
constexpr char16_t kDivide = u'/';
constexpr std::u16string_view kOperators = u"+-*/";
constexpr std::u16string_view kAddOperators = u"+-";
constexpr std::size_t kNowhere = std::u16string_view::npos;

/// Off during a reduction, whose intermediate results must keep their fractions.
bool16 gRoundingAllowed = true;

class ScopedExactResults {
public:
    ScopedExactResults() = default;
    ScopedExactResults(const ScopedExactResults&) = delete;
    ScopedExactResults& operator=(const ScopedExactResults&) = delete;
    ~ScopedExactResults() { gRoundingAllowed = fWasAllowed; }

private:
    bool16 fWasAllowed = std::exchange(gRoundingAllowed, false);
};

bool IsAddType(char16_t sign)
{
    return sign == kPlus || sign == kMinus;
}

/// A minus that leads the text is a sign, and no operator.
std::size_t SignLength(std::u16string_view text)
{
    return text.starts_with(kMinus) ? 1 : 0;
}

/// Beside any other operator, a minus is taken for a sign.
std::size_t FindLastStepOperator(std::u16string_view text)
{
    for (const char16_t sign : {kPlus, kTimes, kDivide, kMinus}) {
        if (const std::size_t index = text.find(sign, SignLength(text)); index != kNowhere)
            return index;
    }
    return kNowhere;
}

/// A percentage is a share of the other operand in a sum, and so many hundredths otherwise.
LXReal ResolvePercentage(LXReal percentage, char16_t sign, LXReal other)
{
    return IsAddType(sign) ? other * (percentage / 100) : percentage / 100;
}

} // namespace

LXReal CTextValue::ParseMathString(const LXString& entry, bool16& error)
{
    error = true;
    LXString text = entry;
    text.StripWhiteSpace();

    try {
        if (CountAllOperators(text.Units()) > 1 && !ReduceToOneOperator(text))
            return 0;
    } catch (const std::exception&) {
        text = entry;
    }

    const std::optional<LXReal> result = EvaluateLastStep(text, error);
    if (!result)
        return 0;
    if (!std::isfinite(*result))
        error = true;
    return RoundIfDue(*result);
}

/// Divisions go first, then multiplications, then sums, each from left to right.
bool CTextValue::ReduceToOneOperator(LXString& text)
{
    const ScopedExactResults exact;
    std::u16string work{text.Units()};
    if (work.starts_with(kPlus))
        work.erase(0, 1);

    for (const char16_t sign : {kDivide, kTimes, kPlus}) {
        const int32 ofThisKind = CountOperator(work, sign) + (sign == kPlus ? CountOperator(work, kMinus) : 0);
        if (!HandleOperator(work, sign, std::min(ofThisKind, CountAllOperators(work) - 1)))
            return false;
    }

    text = LXString{work};
    text.SetTranslatable(false);
    return true;
}

/// Replaces the first so many operations of one kind by their results. kPlus stands for minus too.
bool CTextValue::HandleOperator(std::u16string& text, char16_t sign, int32 count)
{
    for (; count > 0; --count) {
        if (IsAddType(sign) && text.starts_with(kPlus)) {
            text.erase(0, 1);
            continue;
        }

        const std::u16string_view operation = FirstOperation(text, sign);
        bool16 error = false;
        LXReal value = ParseMathString(LXString{operation}, error);
        if (error)
            return false;

        // The result is written as a bare number, which will be read in the unit shown.
        if (const auto unit = QueryUnitOf(this))
            value = unit->FromInternal(value);

        LXString result;
        result.AppendNumber(value);
        text.replace(operation.data() - text.data(), operation.size(), result.Units());
    }
    return true;
}

int32 CTextValue::CountOperator(std::u16string_view text, char16_t sign)
{
    return static_cast<int32>(std::ranges::count(text.substr(SignLength(text)), sign));
}

int32 CTextValue::CountAllOperators(std::u16string_view text)
{
    int32 count = 0;
    for (const char16_t sign : kOperators)
        count += CountOperator(text, sign);
    return count;
}

/// The text through its last operator; empty when it has none.
std::u16string_view CTextValue::GetLeft(std::u16string_view text)
{
    const std::size_t last = text.find_last_of(kOperators);
    return text.substr(0, last == kNowhere ? 0 : last + 1);
}

/// The first operation of that kind, with both its operands. Only a sum takes a leading sign along.
std::u16string_view CTextValue::FirstOperation(std::u16string_view text, char16_t sign)
{
    const std::size_t index =
        IsAddType(sign) ? text.find_first_of(kAddOperators, SignLength(text)) : text.find(sign);
    const std::size_t start = IsAddType(sign) ? 0 : GetLeft(text.substr(0, index)).size();
    return text.substr(0, text.find_first_of(kOperators, index + 1)).substr(start);
}

/// Nothing when the text has not even the shape of an operation or a percentage.
std::optional<LXReal> CTextValue::EvaluateLastStep(const LXString& text, bool16& error)
{
    const std::u16string_view units = text.Units();
    const std::size_t index = FindLastStepOperator(units);
    if (index == kNowhere && text.IndexOfString(fPercentSign) >= 0)
        return EvaluatePercentage(text, error);
    if (index == kNowhere || index == 0 || index + 1 == units.size())
        return std::nullopt;

    Operand left{units.substr(0, index)};
    Operand right{units.substr(index + 1)};
    error = !ReadOperands(left, units[index], right);
    return Calculate(left, units[index], right, error);
}

LXReal CTextValue::EvaluatePercentage(const LXString& text, bool16& error)
{
    Operand percentage{text.Units()};
    ReadAsPercentage(percentage);
    error = percentage.error;
    if (error)
        return 0;

    SetLastChange(kFactorChange, percentage.value);
    return fValue * (percentage.value / 100);
}

/// Both operands of a sum are measures. Of a product or quotient only one is, and the other a plain number.
bool CTextValue::ReadOperands(Operand& left, char16_t sign, Operand& right)
{
    const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>();
    utils->ConvertNumberTextForReading(right.text);
    utils->ConvertNumberTextForReading(left.text);

    if (IsAddType(sign))
        ParseOperand(right);
    else if (sign == kTimes)
        ReadFactor(right);
    else
        ReadDivisor(left, right);
    if (right.error)
        ReadAsPercentage(right);

    if (right.isParsed && !IsAddType(sign))
        left.ReadAsPlainNumber();
    else
        ParseOperand(left);
    if (left.error)
        ReadAsPercentage(left);

    if (left.isPercentage && right.isPercentage)
        ParseBothPercentages(left, right);
    else if (right.isPercentage)
        right.value = ResolvePercentage(right.value, sign, left.value);
    else if (left.isPercentage)
        left.value = ResolvePercentage(left.value, sign, right.value);
    return !left.error && !right.error;
}

void CTextValue::ReadFactor(Operand& factor)
{
    factor.ReadAsPlainNumber();
    if (factor.error)
        ParseOperand(factor);
}

/// A unit goes to the dividend: "1/2 in" is half an inch. A percentage stays, and is kept from ParseString,
/// which may take "50%" for 50.
void CTextValue::ReadDivisor(Operand& dividend, Operand& divisor)
{
    const int32 unitLength = divisor.ReadAsPlainNumber();
    if (unitLength > 0 && unitLength < divisor.text.CharCount()) {
        const LXString unit = divisor.text.Substring(divisor.text.CharCount() - unitLength);
        if (unit == fPercentSign)
            return;

        dividend.text.Append(unit);
        divisor.text.Truncate(unitLength);
    }
    ReadFactor(divisor);
}

void CTextValue::ParseOperand(Operand& operand)
{
    SetRoundingFlag(false);
    operand.error = false;
    operand.value = ParseString(operand.text, &operand.error);
    operand.isParsed = !operand.error;
}

/// Takes the percent sign, if there is one, out of the operand. It must have stood right after the number.
void CTextValue::ReadAsPercentage(Operand& operand) const
{
    const int32 index = operand.text.IndexOfString(fPercentSign);
    if (index < 0)
        return;

    const LXReal beforeSign = operand.text.GetAsDouble();
    operand.text.Remove(index, fPercentSign.CharCount());
    operand.ReadAsPlainNumber();
    operand.error = operand.error || !RealsEqual(operand.value, beforeSign);
    operand.value = beforeSign;
    operand.isPercentage = true;
}

/// With nothing to be percentages of, both count as ordinary operands.
void CTextValue::ParseBothPercentages(Operand& left, Operand& right)
{
    SetRoundingFlag(false);
    right.value = ParseString(right.text, &right.error);
    left.value = ParseString(left.text, &left.error);
}

/// An operand that repeats the text shown makes the other one a delta or a factor.
LXReal CTextValue::Calculate(const Operand& left, char16_t sign, const Operand& right, bool16& error)
{
    LXString shown = fText;
    shown.StripWhiteSpace();

    const auto record = [&](LXReal result, TextControlChange kind, LXReal appliedToLeft) {
        if (shown == left.text)
            SetLastChange(kind, appliedToLeft);
        else if (shown == right.text && (sign == kPlus || sign == kTimes))
            SetLastChange(kind, left.value);
        else
            SetLastChange(kAbsoluteChange, result);
        return result;
    };

    switch (sign) {
    case kPlus: return record(left.value + right.value, kDeltaChange, right.value);
    case kMinus: return record(left.value - right.value, kDeltaChange, -right.value);
    case kTimes: return record(left.value * right.value, kFactorChange, right.value);
    }

    const bool dividesByZero = RealsEqual(right.value, 0);
    const LXReal divisor = dividesByZero ? 1 : right.value;
    error = error || dividesByZero;
    return record(left.value / divisor, kFactorChange, 1 / divisor);
}

LXReal CTextValue::RoundIfDue(LXReal result)
{
    if (GetRoundingFlag())
        return result;

    SetRoundingFlag(true);
    return gRoundingAllowed ? std::floor(result + 0.5) : result;
}
