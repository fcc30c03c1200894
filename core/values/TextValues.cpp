#include "core/values/TextValues.h"

#include "platform/host/ControlData.h"
#include "platform/host/ObjectModel.h"
#include "platform/host/values/Measurement.h"

namespace {

constexpr int32 kRealDecimals = 3;
constexpr int32 kPercentDecimals = 2;
constexpr const char* kAutoKey = "Auto";

LXString TranslatedAuto()
{
    return {kAutoKey, LXString::kTranslateNow};
}

LXString PercentPattern()
{
    return {"^1%", LXString::kTranslateNow};
}

void SetIfAsked(bool16* flag, bool16 value)
{
    if (flag)
        *flag = value;
}

LXReal ReadNumber(const LXString& text, bool16* error)
{
    bool16 isNumber = false;
    const LXReal number = text.GetAsDouble(&isNumber);
    if (!isNumber)
        SetIfAsked(error, true);
    return number;
}

LXString WriteNumber(LXReal number, int32 decimals)
{
    LXString text;
    text.AsNumber(number, decimals);
    return text;
}

LXReal AnswerAuto(bool16* invalid, bool16* blank)
{
    SetIfAsked(blank, false);
    SetIfAsked(invalid, false);
    return kAutoTextValue;
}

/// Reads the text in the first unit that takes it, which becomes the widget's own.
std::optional<LXReal> ReadInAnyUnit(const ILXUnknown* widget, const LXString& text)
{
    const auto units = QuerySessionService<IMeasureUnitTable>();
    for (int16 i = 0; i < units->CountUnits(); ++i) {
        const auto unit = units->QueryUnitAt(i);
        const std::optional<LXReal> length = unit->ParseText(text);
        if (!length)
            continue;

        if (InterfacePtr<IIntegerControlData> unitClass{widget, kMeasurementClassIID})
            unitClass->SetValue(static_cast<int32>(GetClass(unit).Get()), /*invalidate=*/false,
                                /*notify=*/false);
        return length;
    }
    return std::nullopt;
}

} // namespace

LXReal RealTextValue::ParseString(const LXString& text, bool16* error)
{
    return ReadNumber(text, error);
}

LXString RealTextValue::GetFormattedString(const LXReal& value)
{
    return WriteNumber(value, kRealDecimals);
}

LXReal PercentTextValue::ParseString(const LXString& text, bool16* error)
{
    const int32 signLength = GetPercentSign().CharCount();
    const int32 index = text.IndexOfString(GetPercentSign());
    const bool endsTheText = index >= 0 && index == text.CharCount() - signLength;
    const bool leadsAsInThisLocale = index == 0 && !PercentPattern().Units().starts_with(u'^');

    LXString number = text;
    if (endsTheText || leadsAsInThisLocale)
        number.Remove(index, signLength);
    return ReadNumber(number, error);
}

LXString PercentTextValue::GetFormattedString(const LXReal& value)
{
    LXString text = PercentPattern();
    ReplaceStringParameters(&text, WriteNumber(value, kPercentDecimals));
    return text;
}

LXReal CMeasurementTextValue::ParseString(const LXString& text, bool16* error)
{
    const auto shownUnit = QueryUnitOf(this);
    std::optional<LXReal> length = shownUnit ? shownUnit->ParseText(text) : std::nullopt;
    if (!length)
        length = ReadInAnyUnit(this, text);

    SetIfAsked(error, !length);
    return length.value_or(0);
}

LXString CMeasurementTextValue::GetFormattedString(const LXReal& value)
{
    const auto unit = QueryUnitOf(this);
    return unit ? unit->FormatValue(unit->FromInternal(value)) : kNullString;
}

LXReal AutoPercentTextValue::GetTextAsValue(bool16* invalid, bool16* blank)
{
    return GetEntry() == TranslatedAuto() ? AnswerAuto(invalid, blank)
                                          : CTextValue::GetTextAsValue(invalid, blank);
}

void AutoPercentTextValue::SetTextFromValue(const LXReal& value, bool16 invalidate, bool16 notify)
{
    CTextValue::SetTextFromValue(value, invalidate, notify);
}

LXReal AutoPercentTextValue::ParseString(const LXString& text, bool16* error)
{
    return text == kAutoKey ? kAutoTextValue : PercentTextValue::ParseString(text, error);
}

LXString AutoPercentTextValue::GetFormattedString(const LXReal& value)
{
    return RealsEqual(value, kAutoTextValue) ? kAutoKey : PercentTextValue::GetFormattedString(value);
}

LXReal AutoMeasurementTextValue::GetTextAsValue(bool16* invalid, bool16* blank)
{
    return GetEntry() == TranslatedAuto() ? AnswerAuto(invalid, blank)
                                          : CTextValue::GetTextAsValue(invalid, blank);
}

LXReal AutoMeasurementTextValue::ParseString(const LXString& text, bool16* error)
{
    return text == kAutoKey ? kAutoTextValue : CMeasurementTextValue::ParseString(text, error);
}

LXString AutoMeasurementTextValue::GetFormattedString(const LXReal& value)
{
    return RealsEqual(value, kAutoTextValue) ? TranslatedAuto()
                                             : CMeasurementTextValue::GetFormattedString(value);
}

LXString CComboBoxCalcValue::GetCalculatedString()
{
    return kAutoKey;
}

bool16 CComboBoxCalcValue::IsLegalCalculatedString(const LXString& text)
{
    return text.IsEqual(TranslatedAuto(), /*caseSensitive=*/false);
}
