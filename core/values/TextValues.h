#pragma once

#include "core/values/CTextValue.h"

/// A plain number, shown with up to three decimals.
class GIZMOTRAY_EXPORT RealTextValue : public CTextValue {
public:
    using CTextValue::CTextValue;

protected:
    LXReal ParseString(const LXString& text, bool16* error) override;
    LXString GetFormattedString(const LXReal& value) override;
};

/// A percentage, shown with up to two decimals. "25%" and "25" are both 25.
class GIZMOTRAY_EXPORT PercentTextValue : public CTextValue {
public:
    using CTextValue::CTextValue;

protected:
    LXReal ParseString(const LXString& text, bool16* error) override;
    LXString GetFormattedString(const LXReal& value) override;
};

/// A length in internal units, shown in the unit that the boss's IMeasurementType names. It reads any unit,
/// and keeps the class of one that is not the shown one in the boss's data under kMeasurementClassIID.
class GIZMOTRAY_EXPORT CMeasurementTextValue : public CTextValue {
public:
    using CTextValue::CTextValue;

protected:
    LXReal ParseString(const LXString& text, bool16* error) override;
    LXString GetFormattedString(const LXReal& value) override;
};

/// The value for which the two classes below read and show "Auto".
inline constexpr LXReal kAutoTextValue = -1;

class GIZMOTRAY_EXPORT AutoPercentTextValue : public PercentTextValue {
public:
    using PercentTextValue::PercentTextValue;

    LXReal GetTextAsValue(bool16* invalid = nullptr, bool16* blank = nullptr) override;
    void SetTextFromValue(const LXReal& value, bool16 invalidate = true, bool16 notify = true) override;

protected:
    LXReal ParseString(const LXString& text, bool16* error) override;
    /// "Auto" is left untranslated.
    LXString GetFormattedString(const LXReal& value) override;
};

class GIZMOTRAY_EXPORT AutoMeasurementTextValue : public CMeasurementTextValue {
public:
    using CMeasurementTextValue::CMeasurementTextValue;

    LXReal GetTextAsValue(bool16* invalid = nullptr, bool16* blank = nullptr) override;

protected:
    LXReal ParseString(const LXString& text, bool16* error) override;
    LXString GetFormattedString(const LXReal& value) override;
};

/// Gives a combo box the item "Auto". Derive from it to say which value that comes to.
class GIZMOTRAY_EXPORT CComboBoxCalcValue : public CLXUnknown<IComboBoxCalculatedValue> {
public:
    using CLXUnknown::CLXUnknown;

    /// Called with an entry that IsLegalCalculatedString has accepted, before the value is asked for.
    void UserChoseItem(const LXString& /*item*/) override {}
    bool16 IsMixedState() override { return false; }
    LXReal GetCalculatedValue() override { return 0; }
    /// A key, which the text value translates.
    LXString GetCalculatedString() override;
    /// Accepts the translated "Auto" in any case of letters.
    bool16 IsLegalCalculatedString(const LXString& text) override;
};
