#pragma once

#include "platform/host/Unknown.h"
#include "platform/toolkit/tree/NodeID.h"

/// Hears the characters that are typed while a drop-down list has key focus.
class IDropDownTypeAhead : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDropDownTypeAhead");

    virtual void HandleChar(const wchar_t& typed) = 0;
};

/// Gives a tree's type-ahead the texts that it searches.
class ITreeViewTypeAhead : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITreeViewTypeAhead");

    virtual LXString GetStringForNode(const NodeID& node) const = 0;
    /// The interface ID of the table whose items the tree shows.
    virtual LXIID GetTableIID() const = 0;
};
