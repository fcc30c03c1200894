#pragma once

#include "dialogs/loadstyles/LoadStyleElement.h"
#include "platform/host/Resources.h"
#include "platform/toolkit/tree/NodeID.h"

/// A row of the load styles dialog. It copies what it needs of its item, and is not stored. Rows sort by their
/// keys, which start again with each filling of the list.
class GIZMOTRAY_EXPORT LoadStyleListNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x6D6;

    /// Without an item, a node of key 0, such as the root.
    static NodeID_rv Create(const LoadStyleElement* item);

    int32 GetNodeType() const override { return kNodeType; }
    /// The difference of the keys.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    void Read(ILXStream*) override {}
    void Write(ILXStream*) const override {}

    uint32 GetStyleKey() const { return fKey; }
    LXString GetStyleName() const { return fName; }
    LXIID GetStyleProtocol() const { return fProtocol; }
    UID GetStyleUID() const { return fStyle; }
    uint32 IsClashing() const { return fIsClashing; }
    /// The picture for the item's kind, or 0, and the plug-in that has it.
    RsrcID GetIcon() const;
    PluginID GetIconPlugIn() const;

private:
    explicit LoadStyleListNodeID(const LoadStyleElement* item);

    uint32 fKey = 0;
    LXString fName;
    LXIID fProtocol;
    uint32 fIsClashing = false;
    UID fStyle;
};

/// Null for a node of another type.
GIZMOTRAY_EXPORT const LoadStyleListNodeID* AsLoadStyleListNodeID(const NodeID& node);
