#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Strings.h"

#include <compare>
#include <memory>

class ILXStream;

/// The base of node identities: what tells one row of a tree from all others.
///
/// A subclass names its type in a constant kNodeType, and is made only by its own static Create functions.
class NodeIDClass {
public:
    virtual ~NodeIDClass() = default;

    /// Names the subclass.
    virtual int32 GetNodeType() const = 0;
    /// -1, 0 or 1 as this node sorts before, with or after the other, which is always of the same type.
    virtual int32 Compare(const NodeIDClass* other) const = 0;
    /// An equal node, which the caller owns; null when there is no memory for it.
    virtual NodeIDClass* Clone() const = 0;
    virtual void Read(ILXStream* stream) = 0;
    virtual void Write(ILXStream* stream) const = 0;
    virtual LXString GetDescription() const
    {
        return "Override NodeID::GetDescription() to provide useful information here";
    }

protected:
    NodeIDClass() = default;
    NodeIDClass(const NodeIDClass&) = default;
    NodeIDClass& operator=(const NodeIDClass&) = default;

    /// Two values in the terms of Compare.
    static int32 OrderOf(const auto& a, const auto& b) { return a < b ? -1 : b < a ? 1 : 0; }
    /// Write in terms of Read: a stream transfers both ways and takes nothing that is const, so a copy of the
    /// node is transferred.
    template <class Identity>
    static void WriteThroughCopy(const Identity& node, ILXStream* stream)
    {
        Identity{node}.Read(stream);
    }
};

/// A node of a tree, as a value. It owns its identity, and a copy clones it. Without one it is invalid.
class NodeID {
public:
    constexpr NodeID() = default;
    /// Takes the identity over.
    explicit NodeID(NodeIDClass* identity) : fIdentity(identity) {}
    NodeID(const NodeID& other) : fIdentity(other.IsValid() ? other->Clone() : nullptr) {}
    NodeID(NodeID&&) noexcept = default;
    NodeID& operator=(const NodeID& other) { return *this = NodeID{other}; }
    NodeID& operator=(NodeID&&) noexcept = default;

    bool IsValid() const { return fIdentity != nullptr; }
    const NodeIDClass* operator->() const { return fIdentity.get(); }
    NodeIDClass* operator->() { return fIdentity.get(); }

    /// The identity as its own class; null when the node is invalid or of another type.
    template <class Identity>
    const Identity* As() const
    {
        const bool isOfType = IsValid() && fIdentity->GetNodeType() == Identity::kNodeType;
        return isOfType ? static_cast<const Identity*>(fIdentity.get()) : nullptr;
    }

    /// The invalid node comes first; the others go by type, and within a type by Compare.
    std::weak_ordering operator<=>(const NodeID& other) const
    {
        if (!IsValid() || !other.IsValid())
            return IsValid() <=> other.IsValid();
        if (const auto byType = fIdentity->GetNodeType() <=> other->GetNodeType(); byType != 0)
            return byType;
        return fIdentity->Compare(other.fIdentity.get()) <=> 0;
    }
    bool operator==(const NodeID& other) const { return (*this <=> other) == 0; }

private:
    std::unique_ptr<NodeIDClass> fIdentity;
};

/// A node that an operation hands to its caller.
using NodeID_rv = NodeID;
using NodeIDList = R8Vector<NodeID>;

inline const NodeID kInvalidNodeID;
