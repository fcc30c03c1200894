/*
 * Judges the text in an edit box and words the reason when it is refused. IsEntryLegal runs
 * CheckEntry and keeps the outcome in fError, which GetErrorString then turns into a message, so
 * the check has to come first. Subclasses put the limits into words. The measurement subclass also
 * forgives what rounding adds to a limit, and in doing so writes to the box during the check.
 */
#include "core/values/CTextDataValidation.h"

#include "platform/host/Stream.h"
#include "platform/host/values/Measurement.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

LXString MustBeBetween(const LXString& lower, const LXString& upper)
{
    // The sentence is translated with its markers still in it, so a translation may place ^1 and
    // ^2 in another order.
    LXString message{"The value must be between ^1 and ^2.", LXString::kTranslateNow};
    ReplaceStringParameters(&message, lower, upper);
    return message;
}

LXString AsWholeNumber(LXReal limit)
{
    LXString text;
    text.AsNumber(Saturate(limit));
    return text;
}

LXString AsMeasure(const IMeasureUnit* unit, LXReal limit)
{
    LXString text = unit->FormatValue(unit->FromInternal(limit));
    UtilsBoss::QueryUtils<IWidgetUtils>()->ConvertNumberTextForDisplay(text);
    return text;
}

/// What the limit comes to when it is written in the widget's unit and read again.
std::optional<LXReal> AsReadBack(const ILXUnknown* widget, LXReal limit)
{
    const auto unit = QueryUnitOf(widget);
    // The text skips the conversion for display that AsMeasure applies, because it goes straight
    // back into ParseText.
    return unit ? unit->ParseText(unit->FormatValue(unit->FromInternal(limit))) : std::nullopt;
}

void SnapToLimit(const ILXUnknown* widget, LXReal limit)
{
    // The limit must still count as a new entry, or the box's observers would never hear of it.
    const InterfacePtr<ITextControlData> lastLegal{widget, kLastLegalTextIID};
    // Copied before SetTextFromValue and put back after it, so whatever that call does to the last
    // legal text is undone.
    const LXString lastLegalText = lastLegal ? lastLegal->GetString() : kNullString;

    if (InterfacePtr<ITextValue> value{widget})
        value->SetTextFromValue(limit, /*invalidate=*/true, /*notify=*/false);
    if (lastLegal)
        lastLegal->SetString(lastLegalText, /*invalidate=*/false, /*notify=*/false, /*asApplied=*/true);
}

} // namespace

bool16 CTextDataValidation::IsEntryLegal()
{
    fError = CheckEntry();
    return fError == kNoError;
}

LXString CTextDataValidation::GetErrorString()
{
    switch (fError) {
    case kNoEntryError: return {"NoEntryError", LXString::kTranslateNow};
    case kInvalidNumberError: return {"InvalidNumberError", LXString::kTranslateNow};
    case kOutOfRangeError: return GetOutOfRangeString();
    case kUnknownPagesError: return {"UnknownPagesInRange", LXString::kTranslateNow};
    case kAmbiguousPageError: return {"AmbiguousPage", LXString::kTranslateNow};
    default: return kNullString;
    }
}

void CTextDataValidation::ReadWrite(ILXStream* stream, ImplementationID)
{
    // The order of these calls is the layout of the stored data. Swapping the two limits, for
    // instance, would read a stored upper limit as the lower one.
    stream->XferBool(fChecksRange);
    stream->XferBool(fAllowsBlank);
    stream->XferReal(fUpperLimit);
    stream->XferReal(fLowerLimit);
    stream->XferBool(fRestoresOnError);
}

LXString CTextDataValidation::GetOutOfRangeString()
{
    return "Subclass must provide this string";
}

bool16 CTextDataValidation::ValueWithinLimits(const LXReal& value) const
{
    // Both limits start at 0, so once range checking is on, an entry of 5 fails until the upper
    // limit is raised.
    return !RealLess(value, GetLowerLimit()) && !RealLess(GetUpperLimit(), value);
}

LXString CTextDataValidation::GetEntry(LXString::WhiteSpace stripped) const
{
    const InterfacePtr<ITextControlData> data{this};
    LXString entry = data ? data->GetString() : kNullString;
    entry.StripWhiteSpace(stripped);
    return entry;
}

CTextDataValidation::EntryError CTextDataValidation::CheckEntry()
{
    const LXString entry = GetEntry(LXString::kAllSpace);
    const InterfacePtr<ITextValue> textValue{this};
    if (entry.IsEmpty()) {
        const bool isMeantToBeBlank = textValue && textValue->GetControlState() == ITextValue::kShowsBlank;
        // A blank is judged as 0 if nothing else permits it: limits of 0 to 10 let it pass, limits
        // of 1 to 10 give kNoEntryError. With range checking off it passes too.
        return isMeantToBeBlank || IsBlankEntryAllowed() || IsInRange(0) ? kNoError : kNoEntryError;
    }

    const InterfacePtr<IComboBoxCalculatedValue> calculated{this};
    // Tested before the text is read as a number, so the limits don't apply to a calculated entry.
    if (calculated && calculated->IsLegalCalculatedString(entry))
        return kNoError;

    bool16 invalid = !textValue;
    const LXReal value = textValue ? textValue->GetTextAsValue(&invalid) : 0;
    if (invalid)
        return kInvalidNumberError;
    return IsInRange(value) ? kNoError : kOutOfRangeError;
}

void CTextDataValidation::SetLimit(LXReal& field, LXReal limit)
{
    if (!RealsEqual(field, limit))
        SetPersistent(field, limit);
}

LXString IntTextValidation::GetOutOfRangeString()
{
    return MustBeBetween(AsWholeNumber(GetLowerLimit()), AsWholeNumber(GetUpperLimit()));
}

LXString CMeasurementTextValidation::GetOutOfRangeString()
{
    const auto unit = QueryUnitOf(this);
    return unit ? MustBeBetween(AsMeasure(unit, GetLowerLimit()), AsMeasure(unit, GetUpperLimit()))
                : kNullString;
}

bool16 CMeasurementTextValidation::ValueWithinLimits(const LXReal& value) const
{
    if (CTextDataValidation::ValueWithinLimits(value))
        return true;

    const bool isTooLow = RealLess(value, GetLowerLimit());
    const LXReal limit = isTooLow ? GetLowerLimit() : GetUpperLimit();
    const std::optional<LXReal> shown = AsReadBack(this, limit);
    // Say the upper limit is 10.004 and reads back as 10.01. An entry of 10.01 is then accepted
    // and 10.02 refused. If it reads back as 10 instead, 10.006 is refused, since the rounding
    // went inward.
    if (!shown || (isTooLow ? RealLess(value, *shown) : RealLess(*shown, value)))
        return false;

    // Despite being const, this check changes the box. A value that the caller read earlier is
    // still the typed one; the text value has to be asked again to get the limit.
    SnapToLimit(this, limit);
    return true;
}
