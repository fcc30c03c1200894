#pragma once

#include "core/plugin/Export.h"
#include "platform/host/values/TextValue.h"

class ILXStream;

/// Checks that the entry of an edit box is a number, and within limits once range checking is switched on.
/// Derive from it to word the message for a value out of range. The boss needs its text and an ITextValue.
class GIZMOTRAY_EXPORT CTextDataValidation : public CLXUnknown<ITextDataValidation> {
public:
    using CLXUnknown::CLXUnknown;

    void EnableRangeChecking(const bool16& enable = true) override { SetPersistent(fChecksRange, enable); }
    bool16 RangeCheckingEnabled() const override { return fChecksRange; }
    bool16 IsBlankEntryAllowed() const override { return fAllowsBlank; }
    void AllowBlankEntry(const bool16& allow = true) override { SetPersistent(fAllowsBlank, allow); }

    /// An entry that can be read is stored in the text value, even when it is out of range.
    /// Where blank entries are not allowed, one counts as 0.
    bool16 IsEntryLegal() override;
    LXString GetErrorString() override;

    LXReal GetUpperLimit() const override { return fUpperLimit; }
    void SetUpperLimit(const LXReal& limit) override { SetLimit(fUpperLimit, limit); }
    LXReal GetLowerLimit() const override { return fLowerLimit; }
    void SetLowerLimit(const LXReal& limit) override { SetLimit(fLowerLimit, limit); }

    bool16 GetRestoreLastValueOnError() const override { return fRestoresOnError; }
    void SetRestoreLastValueOnError(const bool16& restore) override
    {
        SetPersistent(fRestoresOnError, restore);
    }

    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    enum EntryError : int32 {
        kNoError = 0,
        kNoEntryError = 1,
        kInvalidNumberError = 2,
        kOutOfRangeError = 3,
        // For subclasses that check page ranges.
        kUnknownPagesError = 6,
        kAmbiguousPageError = 7,
    };

    virtual LXString GetOutOfRangeString();
    /// The limits themselves are within. Asked only while range checking is on.
    virtual bool16 ValueWithinLimits(const LXReal& value) const;

    /// For an IsEntryLegal of your own: what GetErrorString is to describe.
    void SetError(EntryError error) { fError = error; }
    /// The text in the box just now, without that white space.
    LXString GetEntry(LXString::WhiteSpace stripped) const;

private:
    EntryError CheckEntry();
    bool IsInRange(LXReal value) const { return !RangeCheckingEnabled() || ValueWithinLimits(value); }
    void SetLimit(LXReal& field, LXReal limit);

    bool16 fChecksRange = false;
    bool16 fAllowsBlank = false;
    EntryError fError = kNoError;
    LXReal fUpperLimit = 0;
    LXReal fLowerLimit = 0;
    bool16 fRestoresOnError = true;
};

/// Names its limits as whole numbers. The entry itself need not be one.
class GIZMOTRAY_EXPORT IntTextValidation : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

protected:
    LXString GetOutOfRangeString() override;
};

/// Names its limits in the unit of the boss's IMeasurementType. A limit is rounded there, so an entry that
/// goes beyond it by no more than that rounding is accepted, and replaced by the exact limit.
class GIZMOTRAY_EXPORT CMeasurementTextValidation : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

protected:
    LXString GetOutOfRangeString() override;
    bool16 ValueWithinLimits(const LXReal& value) const override;
};
