#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

/// A named piece of text that a document fills in wherever it is placed.
class ITextVariable {
public:
    virtual WideString GetName() const = 0;
    /// Whether it is the host's own, and kept from the user.
    virtual bool16 IsInternal() const = 0;
    virtual bool16 IsEqual(const ITextVariable& other) const = 0;

protected:
    ~ITextVariable() = default;
};

/// A preference of a document. It owns its variables.
class ITextVariableTable : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C3};

    virtual int32 GetNumVariables() const = 0;
    // Each answers null when there is none.
    virtual const ITextVariable* GetNthVariable(int32 index) const = 0;
    virtual const ITextVariable* FindVariable(const WideString& name) const = 0;
};
