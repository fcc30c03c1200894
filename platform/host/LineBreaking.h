#pragma once

#include "platform/graphics/Text.h"
#include "platform/host/DataHolders.h"

/// On a static text of several lines: splits its text, and keeps the lines for it to draw.
class IStaticTextLineBreaker : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IStaticTextLineBreaker");

    virtual void CreateLineBreaks(const LXString& text, LXReal width, const InterfaceFontInfo& font) = 0;
    virtual LXString GetNthLine(int32 n) const = 0;
    virtual LXPoint GetNthLineSize(int32 n) const = 0;
    virtual int32 GetNumLines() const = 0;
};

/// On such a static text: the string after which its lines may end, in place of the language's rules.
using IBreakStringData = IValueHolder<LXString, 0x65A>;

/// Utilities for text.
class ITextUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x421D};

    virtual bool16 MayEndLineAfter(const WideString& text, int32 position) const = 0;
};
