/*
 * Implements tree node IDs that can be compared, copied and streamed. Create and Clone use the
 * non-throwing new, so a lack of memory gives a null pointer and not an exception. Compare casts
 * the other node unchecked and must only be given one of its own class. Write is const while Read
 * fills the fields, so writing goes through WriteThroughCopy.
 */
#include "lists/nodes/NodeIDs.h"

#include "platform/host/Stream.h"

#include <new>

NodeID_rv IntNodeID::Create(int32 value)
{
    return NodeID_rv{new (std::nothrow) IntNodeID{value}};
}

int32 IntNodeID::Compare(const NodeIDClass* other) const
{
    return OrderOf(fValue, static_cast<const IntNodeID*>(other)->fValue);
}

NodeIDClass* IntNodeID::Clone() const
{
    return new (std::nothrow) IntNodeID{*this};
}

void IntNodeID::Read(ILXStream* stream)
{
    stream->XferInt32(fValue);
}

void IntNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

NodeID_rv StringNodeID::Create(const LXString& string)
{
    return NodeID_rv{new (std::nothrow) StringNodeID{string}};
}

int32 StringNodeID::Compare(const NodeIDClass* other) const
{
    // Case counts here, so "Ab" and "ab" are two nodes.
    return fString.Compare(/*caseSensitive=*/true, static_cast<const StringNodeID*>(other)->fString);
}

NodeIDClass* StringNodeID::Clone() const
{
    return new (std::nothrow) StringNodeID{*this};
}

void StringNodeID::Read(ILXStream* stream)
{
    fString.ReadWrite(stream);
}

void StringNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

NodeID_rv FileNodeID::Create(const LXString& pathItems)
{
    return NodeID_rv{new (std::nothrow) FileNodeID{pathItems}};
}

int32 FileNodeID::Compare(const NodeIDClass* other) const
{
    // Case doesn't count here, so paths that differ only in case are the same node.
    return fPathItems.Compare(/*caseSensitive=*/false, static_cast<const FileNodeID*>(other)->fPathItems);
}

NodeIDClass* FileNodeID::Clone() const
{
    return new (std::nothrow) FileNodeID{*this};
}

void FileNodeID::Read(ILXStream* stream)
{
    fPathItems.ReadWrite(stream);
}

void FileNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

EffectsDlgNodeID::EffectsDlgNodeID(IXPAttributeSuite::AttributeTarget target)
    : fIsTargetNode(true), fTarget(target)
{
}

EffectsDlgNodeID::EffectsDlgNodeID(const LXString& panelName, IXPAttributeSuite::AttributeTarget target)
    : fIsTargetNode(false), fTarget(target), fPanelName(panelName)
{
}

NodeID_rv EffectsDlgNodeID::Create(IXPAttributeSuite::AttributeTarget target)
{
    return NodeID_rv{new (std::nothrow) EffectsDlgNodeID{target}};
}

NodeID_rv EffectsDlgNodeID::Create(const LXString& panelName, IXPAttributeSuite::AttributeTarget target)
{
    return NodeID_rv{new (std::nothrow) EffectsDlgNodeID{panelName, target}};
}

int32 EffectsDlgNodeID::Compare(const NodeIDClass* other) const
{
    const auto& that = *static_cast<const EffectsDlgNodeID*>(other);
    // The negations make any two nonzero flags equal, such as 1 and 2. Target nodes sort before
    // all panel nodes, whatever their targets.
    if (!fIsTargetNode != !that.fIsTargetNode)
        return fIsTargetNode ? -1 : 1;
    if (fTarget != that.fTarget)
        return fTarget == IXPAttributeSuite::kTargetAll ? -1 : OrderOf(fTarget, that.fTarget);
    // The name matters only between panel nodes; two target nodes with the same target are equal.
    return fIsTargetNode ? 0 : OrderOf(fPanelName, that.fPanelName);
}

NodeIDClass* EffectsDlgNodeID::Clone() const
{
    // A target node is copied by its target alone, as it has no use for a panel name.
    if (fIsTargetNode)
        return new (std::nothrow) EffectsDlgNodeID{fTarget};
    return new (std::nothrow) EffectsDlgNodeID{fPanelName, fTarget};
}

void EffectsDlgNodeID::Read(ILXStream* stream)
{
    ReadWrite(stream);
}

void EffectsDlgNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

// The order of flag, name and target is the stored format, so a change makes earlier data
// unreadable. The name is streamed for target nodes too, which keeps the layout the same for both
// kinds.
void EffectsDlgNodeID::ReadWrite(ILXStream* stream)
{
    stream->XferAsInt16(fIsTargetNode);
    fPanelName.ReadWrite(stream);
    // The enum goes through an int32 because XferInt32 needs a variable of that type to fill.
    int32 target = fTarget;
    stream->XferInt32(target);
    fTarget = static_cast<IXPAttributeSuite::AttributeTarget>(target);
}
