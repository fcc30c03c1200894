#pragma once

#include "platform/host/Unknown.h"

/// The styles of a selection.
class IStyleSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x277};

    /// A selection has styles in two forms: those of the first style table, and those of any other.
    enum Form : int32 { kFirstForm, kSecondForm };

    virtual bool16 CanApplyStyle() const = 0;
    virtual void ApplyStyle(UID style, bool16 clearOverrides, bool16 clearSecondForm) = 0;
    /// Whether the selection has attributes of its own on top of the style's.
    virtual bool16 IsStyleOverridden(UID style) const = 0;
    /// How many different styles the selection has.
    virtual int32 CountStyles(Form form) const = 0;
    /// kInvalidUID when it has fewer.
    virtual UID GetNthStyle(Form form, int32 index) const = 0;
};
