#pragma once

#include "core/plugin/Export.h"
#include "platform/host/values/TextValue.h"

#include <optional>

class ILXStream;

/// The number that an edit box shows. Derive from it and fill ParseString and GetFormattedString.
///
/// An entry that ParseString refuses is tried as arithmetic, whose operands go through ParseString in turn:
/// "12+3*2", "100+10%", or "50%" for half of the present value. There are no parentheses, and only the first
/// operand may have a sign. The boss needs an ITextControlData.
class GIZMOTRAY_EXPORT CTextValue : public CLXUnknown<ITextValue> {
public:
    using CLXUnknown::CLXUnknown;

    /// Reads only a text that has changed. One that cannot be read leaves the stored value alone.
    LXReal GetTextAsValue(bool16* invalid = nullptr, bool16* blank = nullptr) override;
    void SetTextFromValue(const LXReal& value, bool16 invalidate = true, bool16 notify = true) override;
    /// An entry that cannot be read is shown as 0.
    void ReformatText(bool16 invalidate = true, bool16 notify = true) override;
    /// The box's nudge button is disabled in the states that show no number.
    void SetControlState(TextControlState state, bool16 invalidate = true, bool16 notify = true) override;
    TextControlState GetControlState() override { return fState; }
    /// Means something only after an entry that could be read. The factor of "50%" is 50.
    TextControlChange GetLastControlChange(LXReal* amount) override;

    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// Reads one number, written with a decimal point. Sets error, which may be null, when the text is none.
    virtual LXReal ParseString(const LXString& text, bool16* error);
    virtual LXString GetFormattedString(const LXReal& value);

    /// A subclass whose ParseString rounds to whole numbers keeps this flag. It is switched off while operands
    /// are read, and only the result of the whole entry is rounded.
    virtual void SetRoundingFlag(const bool16& /*round*/) {}
    virtual bool16 GetRoundingFlag() { return true; }

    /// Stores the value and shows the text, cut to the most that the box holds.
    void SetTextData(const LXString& text, const LXReal& value, bool16 invalidate, bool16 notify);
    /// Evaluates an entry as arithmetic, and records how it relates to the value shown.
    LXReal ParseMathString(const LXString& entry, bool16& error);

    /// The text in the box just now.
    const LXString& GetEntry() const;
    const LXString& GetPercentSign() const { return fPercentSign; }

private:
    struct Operand;

    bool ReadEntry(LXString& entry);
    void ShowCalculatedValue(IComboBoxCalculatedValue* calculated, bool16 invalidate, bool16 notify);
    void ShowNoNumber(const LXString& text, bool16 invalidate, bool16 notify);
    void FormatCalcString(const LXReal& value, bool16 invalidate, bool16 notify);
    void StripCalcChars(LXString& text) const;
    void EnableNudgeControl(bool16 enable, bool16 invalidate = true);
    void SetLastChange(TextControlChange kind, LXReal amount);

    bool ReduceToOneOperator(LXString& text);
    bool HandleOperator(std::u16string& text, char16_t sign, int32 count);
    static int32 CountOperator(std::u16string_view text, char16_t sign);
    static int32 CountAllOperators(std::u16string_view text);
    static std::u16string_view GetLeft(std::u16string_view text);
    static std::u16string_view FirstOperation(std::u16string_view text, char16_t sign);

    std::optional<LXReal> EvaluateLastStep(const LXString& text, bool16& error);
    LXReal EvaluatePercentage(const LXString& text, bool16& error);
    bool ReadOperands(Operand& left, char16_t sign, Operand& right);
    void ReadFactor(Operand& factor);
    void ReadDivisor(Operand& dividend, Operand& divisor);
    void ParseOperand(Operand& operand);
    void ReadAsPercentage(Operand& operand) const;
    void ParseBothPercentages(Operand& left, Operand& right);
    LXReal Calculate(const Operand& left, char16_t sign, const Operand& right, bool16& error);
    LXReal RoundIfDue(LXReal result);

    TextControlState fState = kShowsNumber;
    bool16 fIsShowingCalculated = false;
    LXReal fValue = 0;
    /// The text that stands for fValue: as last shown, or as last read.
    LXString fText;
    LXReal fLastChangeAmount = 0;
    TextControlChange fLastChange = kAbsoluteChange;
    LXString fPercentSign{"%", LXString::kTranslateNow};
};
