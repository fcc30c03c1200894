/*
 * Keeps a number and the text of an edit box in step. On the way in, GetTextAsValue compares the
 * box with fText and, if they differ, has ReadEntry tidy the text, try it as a number and then as
 * arithmetic, and store the result. On the way out, SetTextFromValue formats a number and
 * SetTextData stores and shows it. SetControlState uses the same path for calculated, mixed and
 * blank displays, so fText is what the box shows for fValue.
 */
#include "core/values/CTextValue.h"

#include "platform/host/Stream.h"
#include "platform/host/StringUtils.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

LXString CalculatedPrefix()
{
    return {"beforeAuto", LXString::kTranslateNow};
}

LXString CalculatedSuffix()
{
    return {"afterAuto", LXString::kTranslateNow};
}

void CutToFit(LXString& text, int32 maxChars)
{
    if (maxChars <= 0 || text.CharCount() <= maxChars)
        return;

    // With room for 3, "12.345" becomes "12." and then "12". The test for the point works because
    // the text is cut before it is converted for display.
    text.Remove(maxChars);
    if (text.Units().ends_with(u'.'))
        text.Truncate(1);
}

} // namespace

LXReal CTextValue::GetTextAsValue(bool16* invalid, bool16* blank)
{
    LXString entry = GetEntry();
    // Unchanged text is not parsed again, which keeps the precision that the display lacks: a
    // third shown as "0.33" stays a third.
    const bool isValid = entry == fText || ReadEntry(entry);
    if (invalid)
        *invalid = !isValid;
    if (blank)
        *blank = entry.IsEmpty();
    return isValid ? fValue : 0;
}

void CTextValue::SetTextFromValue(const LXReal& value, bool16 invalidate, bool16 notify)
{
    // SetControlState itself calls this method with 0, but sets fState first, so the nested call
    // skips this step. The real value is written over that 0 below.
    if (GetControlState() != kShowsNumber)
        SetControlState(kShowsNumber, /*invalidate=*/false, /*notify=*/false);

    LXString text = GetFormattedString(value);
    text.SetTranslatable(false);
    SetTextData(text, value, invalidate, notify);
}

void CTextValue::ReformatText(bool16 invalidate, bool16 notify)
{
    LXString entry = GetEntry();
    entry.SetTranslatable(false);

    const InterfacePtr<IComboBoxCalculatedValue> calculated{this};
    if (calculated && calculated->IsLegalCalculatedString(entry)) {
        calculated->UserChoseItem(entry);
        SetControlState(kShowsCalculated, invalidate, notify);
        return;
    }

    // Has to be read before the state changes: leaving a calculated state writes 0 to the box, and
    // StripCalcChars works by the old state.
    const LXReal value = GetTextAsValue();
    SetControlState(kShowsNumber, /*invalidate=*/false, /*notify=*/false);
    SetTextFromValue(value, invalidate, notify);
}

void CTextValue::SetControlState(TextControlState state, bool16 invalidate, bool16 notify)
{
    if (fIsShowingCalculated)
        return;

    const InterfacePtr<IComboBoxCalculatedValue> calculated{this};
    if (state == kShowsCalculated && calculated && calculated->IsMixedState())
        state = kShowsCalculatedMixed;
    // The calculated states are let through even when unchanged, so that a new calculated value
    // gets shown.
    if (state == fState && (state == kShowsNumber || state == kShowsBlank))
        return;

    // An observer of the text may let go of the widget.
    const auto self = Hold(this);
    PreDirty();
    fState = state;
    // Enabled for whichever state comes; ShowNoNumber below disables it again.
    if (InterfacePtr<IControlView> view{this}; view && view->IsEnabled())
        EnableNudgeControl(/*enable=*/true);

    if (state == kShowsNumber) {
        SetTextFromValue(0, invalidate, notify);
    } else if (state == kShowsBlank) {
        ShowNoNumber(kNullString, invalidate, notify);
    } else if (state == kShowsCalculated && calculated) {
        ShowCalculatedValue(calculated, invalidate, notify);
    } else if (state == kShowsCalculatedMixed && calculated) {
        LXString text = calculated->GetCalculatedString();
        text.Translate();
        ShowNoNumber(text, invalidate, notify);
    }
}

ITextValue::TextControlChange CTextValue::GetLastControlChange(LXReal* amount)
{
    if (amount)
        *amount = fLastChangeAmount;
    return fLastChange;
}

void CTextValue::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferAsInt16(fState);
    stream->XferReal(fValue);
    fText.ReadWrite(stream);
}

LXReal CTextValue::ParseString(const LXString&, bool16* error)
{
    if (error)
        *error = true;
    return 0;
}

LXString CTextValue::GetFormattedString(const LXReal&)
{
    return kNullString;
}

void CTextValue::SetTextData(const LXString& text, const LXReal& value, bool16 invalidate, bool16 notify)
{
    PreDirty();
    fValue = value;

    LXString shown = text;
    if (InterfacePtr<IEditBoxAttributes> attributes{this})
        CutToFit(shown, attributes->GetMaxNumChars());
    UtilsBoss::QueryUtils<IWidgetUtils>()->ConvertNumberTextForDisplay(shown);
    // Taken after the cut and the conversion, so that it equals the box's text. Otherwise
    // GetTextAsValue would see a new entry and replace the exact value with the rounded one. It is
    // also set before SetString, whose observers may ask for the value.
    fText = shown;

    if (InterfacePtr<ITextControlData> data{this})
        data->SetString(shown, invalidate, notify, /*asApplied=*/true);
}

const LXString& CTextValue::GetEntry() const
{
    const InterfacePtr<ITextControlData> data{this};
    return data ? data->GetString() : kNullString;
}

/// Brings the entry into the form that ParseString takes, and stores its value if it has one.
bool CTextValue::ReadEntry(LXString& entry)
{
    entry.StripWhiteSpace();
    // Needs the outer white space gone, since the prefix must stand at index 0.
    StripCalcChars(entry);
    UtilsBoss::QueryUtils<IWidgetUtils>()->ConvertNumberTextForReading(entry);
    entry.SetTranslatable(false);
    StringUtils::NormalizeDigits(entry);

    bool16 error = false;
    LXReal value = ParseString(entry, &error);
    if (error)
        value = ParseMathString(entry, error);
    else
        SetLastChange(kAbsoluteChange, value);
    if (error)
        return false;

    PreDirty();
    // The raw text of the box, not the tidied entry, because GetTextAsValue compares it with the
    // raw text. After a failure nothing is stored, so the same text is tried again at the next
    // call.
    fText = GetEntry();
    fValue = value;
    return true;
}

void CTextValue::ShowCalculatedValue(IComboBoxCalculatedValue* calculated, bool16 invalidate, bool16 notify)
{
    const LXReal value = calculated->GetCalculatedValue();

    // Otherwise SetTextFromValue would go back to the state of a plain number.
    fIsShowingCalculated = true;
    // Puts the plain number in the box without a notification. FormatCalcString reads it back from
    // there, wraps it and sends the one that the caller asked for.
    SetTextFromValue(value, /*invalidate=*/false, /*notify=*/false);
    FormatCalcString(value, invalidate, notify);
    fIsShowingCalculated = false;
}

void CTextValue::ShowNoNumber(const LXString& text, bool16 invalidate, bool16 notify)
{
    // The text is stored as standing for 0, so GetTextAsValue answers a valid 0 while it is shown.
    SetTextData(text, 0, invalidate, notify);
    EnableNudgeControl(/*enable=*/false);
}

void CTextValue::FormatCalcString(const LXReal& value, bool16 invalidate, bool16 notify)
{
    LXString text = GetEntry();
    text.Insert(CalculatedPrefix(), 0);
    text.Append(CalculatedSuffix());
    text.SetTranslatable(false);
    SetTextData(text, value, invalidate, notify);
}

void CTextValue::StripCalcChars(LXString& text) const
{
    if (fState != kShowsCalculated)
        return;

    const LXString prefix = CalculatedPrefix();
    const LXString suffix = CalculatedSuffix();
    const int32 suffixIndex = text.IndexOfString(suffix);
    if (text.IndexOfString(prefix) != 0 || suffixIndex <= 0)
        return;

    // The suffix goes first, as removing the prefix would shift its index. If the two were "(" and
    // ")", "(14)" would lose index 3, then index 0, leaving "14".
    text.Remove(suffixIndex, suffix.CharCount());
    text.Remove(0, prefix.CharCount());
}

void CTextValue::EnableNudgeControl(bool16 enable, bool16 invalidate)
{
    const InterfacePtr<IEditBoxAttributes> attributes{this};
    if (!attributes)
        return;

    if (const auto button = QueryRelatedWidget<IControlView>(this, attributes->GetNudgeButtonWidgetID()))
        button->Enable(enable, invalidate);
}

void CTextValue::SetLastChange(TextControlChange kind, LXReal amount)
{
    fLastChange = kind;
    fLastChangeAmount = amount;
}
