#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

/// Turns the text of an edit box into a number, and a number into its text.
class ITextValue : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x639};

    enum TextControlState : int32 {
        kShowsNumber = 0,
        kShowsBlank = 1,
        /// The value of the boss's IComboBoxCalculatedValue.
        kShowsCalculated = 2,
        /// Its string, since there is no one value.
        kShowsCalculatedMixed = 3,
    };

    /// How an entry relates to the value that was shown before it.
    enum TextControlChange : int32 { kAbsoluteChange = 0, kDeltaChange = 1, kFactorChange = 2 };

    /// The entry in internal units; 0 when it cannot be read.
    virtual LXReal GetTextAsValue(bool16* invalid = nullptr, bool16* blank = nullptr) = 0;
    virtual void SetTextFromValue(const LXReal& value, bool16 invalidate = true, bool16 notify = true) = 0;
    /// Reads the entry and shows it again in the box's own format.
    virtual void ReformatText(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void SetControlState(TextControlState state, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual TextControlState GetControlState() = 0;
    /// The kind of the entry last read, and its value, delta or factor.
    virtual TextControlChange GetLastControlChange(LXReal* amount) = 0;
};

/// The value that a combo box shows when the user leaves the choice to the application.
class IComboBoxCalculatedValue : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x650};

    virtual void UserChoseItem(const LXString& item) = 0;
    /// Whether the selection has several calculated values.
    virtual bool16 IsMixedState() = 0;
    virtual LXReal GetCalculatedValue() = 0;
    virtual LXString GetCalculatedString() = 0;
    /// Whether this entry asks for the calculated value.
    virtual bool16 IsLegalCalculatedString(const LXString& text) = 0;
};

/// Decides whether the entry of an edit box is legal. Limits are in internal units.
class ITextDataValidation : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITextDataValidation");

    virtual void EnableRangeChecking(const bool16& enable = true) = 0;
    virtual bool16 RangeCheckingEnabled() const = 0;
    virtual bool16 IsBlankEntryAllowed() const = 0;
    virtual void AllowBlankEntry(const bool16& allow = true) = 0;
    virtual bool16 IsEntryLegal() = 0;
    /// What the last check found wrong; empty when it found nothing.
    virtual LXString GetErrorString() = 0;
    virtual LXReal GetUpperLimit() const = 0;
    virtual void SetUpperLimit(const LXReal& limit) = 0;
    virtual LXReal GetLowerLimit() const = 0;
    virtual void SetLowerLimit(const LXReal& limit) = 0;
    /// Whether an illegal entry should give way to the last legal one.
    virtual bool16 GetRestoreLastValueOnError() const = 0;
    virtual void SetRestoreLastValueOnError(const bool16& restore) = 0;
};

/// The ITextControlData of an edit box that holds its last legal entry.
inline constexpr LXIID kLastLegalTextIID{0x642};
