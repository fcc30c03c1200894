#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/text/TextVariables.h"

#include <vector>

namespace standin {

struct TextVariable final : ITextVariable {
    TextVariable(WideString name, WideString text, bool isInternal = false)
        : name(std::move(name)), text(std::move(text)), isInternal(isInternal)
    {
    }

    WideString GetName() const override { return name; }
    bool16 IsInternal() const override { return isInternal; }
    bool16 IsEqual(const ITextVariable& other) const override
    {
        return text == static_cast<const TextVariable&>(other).text;
    }

    WideString name;
    WideString text;
    bool isInternal;
};

/// Put it on a workspace.
struct TextVariableTable : CLXUnknown<ITextVariableTable> {
    using CLXUnknown::CLXUnknown;

    int32 GetNumVariables() const override { return LengthOf(variables); }
    const ITextVariable* GetNthVariable(int32 index) const override
    {
        return IsIndexIn(variables, index) ? &variables[index] : nullptr;
    }
    const ITextVariable* FindVariable(const WideString& name) const override
    {
        const auto found = std::ranges::find(variables, name, &TextVariable::name);
        return found == variables.end() ? nullptr : &*found;
    }

    std::vector<TextVariable> variables;
};

} // namespace standin
