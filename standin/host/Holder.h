#pragma once

#include "platform/host/DataHolders.h"

namespace standin {

/// The implementation of any IValueHolder. A boss definition may give the value that it starts with.
template <class Interface>
class Holder : public CLXUnknown<Interface> {
public:
    using Value = typename Interface::ValueType;

    explicit Holder(ILXUnknown* boss, Value value = Value{})
        : CLXUnknown<Interface>(boss), fValue(std::move(value))
    {
    }

    const Value& Get() const override { return fValue; }
    void Set(const Value& value) override { fValue = value; }
    Value& Edit() override { return fValue; }

private:
    Value fValue;
};

} // namespace standin
