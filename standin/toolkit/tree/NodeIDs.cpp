/*
 * Compares and streams node IDs; Compare casts the other ID unchecked, so both must be of the same
 * class.
 */
#include "platform/host/Stream.h"
#include "platform/toolkit/tree/ListNodeIDs.h"

int32 ListIndexNodeID::Compare(const NodeIDClass* other) const
{
    return OrderOf(fIndex, static_cast<const ListIndexNodeID*>(other)->fIndex);
}

void ListIndexNodeID::Read(ILXStream* stream)
{
    stream->XferInt32(fIndex);
}

void ListIndexNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

int32 ViewNodeID::Compare(const NodeIDClass* other) const
{
    const auto order = std::compare_three_way{}(GetView(), static_cast<const ViewNodeID*>(other)->GetView());
    // Turns the ordering into -1, 0 or 1.
    return (order > 0) - (order < 0);
}
