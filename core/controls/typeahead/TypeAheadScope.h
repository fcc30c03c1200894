#pragma once

#include "platform/toolkit/DropDownList.h"

/// Tells an owner, if there is one, that the selection changes inside this scope come from type-ahead.
class TypeAheadScope {
public:
    explicit TypeAheadScope(ITypeAheadOwner* owner) : fOwner(Hold(owner))
    {
        if (fOwner)
            fOwner->SetFollowsSelection(false);
    }

    TypeAheadScope(const TypeAheadScope&) = delete;
    TypeAheadScope& operator=(const TypeAheadScope&) = delete;

    ~TypeAheadScope()
    {
        if (fOwner)
            fOwner->SetFollowsSelection(true);
    }

private:
    InterfacePtr<ITypeAheadOwner> fOwner;
};
