#pragma once

#include "platform/graphics/Text.h"

// Announced on the protocol ITextControlData::kIID.
/// The text was set, or the user has finished an entry.
inline constexpr ClassID kTextChangedMsg{0x78B};
/// A key changed the text of an edit box that reports every stroke.
inline constexpr ClassID kTextStrokeMsg{0x7A3};

/// The text of a widget.
class ITextControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x603};

    /// With asApplied, the text doesn't count as an entry that the user has yet to finish.
    virtual void SetString(const LXString& text, bool16 invalidate = true, bool16 notify = true,
                           bool16 asApplied = true) = 0;
    virtual const LXString& GetString() const = 0;
};

class KSTextControlData : public CLXUnknown<ITextControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void SetString(const LXString& text, bool16 invalidate = true, bool16 notify = true,
                   bool16 asApplied = true) override;
    const LXString& GetString() const override { return fText; }

protected:
    virtual void DoSetString(const LXString& text);
    virtual void Changed(bool16 invalidate, bool16 notify);
    virtual void DoNotify();
    virtual void DoInvalidate();

public:
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    LXString fText;
};

/// The boss class of a plain static text.
inline constexpr ClassID kStaticTextBoss{0x620};

/// How a static text is set.
class IStaticTextAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x64F};

    enum Alignment : int32 { kAlignLeft = 5, kAlignCenter = 6, kAlignRight = 7 };

    virtual Alignment GetAlignment() const = 0;
    virtual void SetAlignment(Alignment alignment) = 0;
    virtual InterfaceFontID GetFontID() const = 0;
    virtual void SetFontID(InterfaceFontID font) = 0;
    virtual bool16 IsUnderlined() const = 0;
    virtual void SetUnderlined(bool16 underlined) = 0;
};
