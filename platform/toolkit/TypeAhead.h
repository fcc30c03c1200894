#pragma once

#include "platform/host/Unknown.h"
#include "platform/toolkit/tree/NodeID.h"

/// Hears the characters that are typed while a drop-down list has key focus.
class IDropDownTypeAhead : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDropDownTypeAhead");

    virtual void HandleChar(const wchar_t& typed) = 0;
};

/// Gives a tree's type-ahead the texts that it searches. On the boss of a tree view or list box it gives the
/// tree type-ahead: while the tree has key focus, typed characters select the first row whose translated string
/// begins with them, in any case, and a pause of more than two seconds begins a new prefix. In a string list
/// box a node's item is its index among the root's children, and its string that item of the list's data.
class ITreeViewTypeAhead : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITreeViewTypeAhead");

    virtual LXString GetStringForNode(const NodeID& node) const = 0;
    /// The interface ID of the table whose items the tree shows; kInvalidInterfaceID for a list of strings.
    virtual LXIID GetTableIID() const = 0;
};
