#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Effects.h"
#include "platform/toolkit/tree/NodeID.h"

// Ready node identities. Each Create answers an invalid node when there is no memory.

/// A node known by a number, such as the ID of a list's item or the UID of a style.
class GIZMOTRAY_EXPORT IntNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 6;

    static NodeID_rv Create(int32 value);

    int32 GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;

    int32 Get() const { return fValue; }

private:
    explicit IntNodeID(int32 value) : fValue(value) {}

    int32 fValue;
};

/// A node known by a text, in which case matters.
class GIZMOTRAY_EXPORT StringNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x604;

    static NodeID_rv Create(const LXString& string = kNullString);

    int32 GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;
    LXString GetDescription() const override { return fString; }

    const LXString& GetString() const { return fString; }

private:
    explicit StringNodeID(const LXString& string) : fString(string) {}

    LXString fString;
};

/// A node known by a path, in which case doesn't matter.
class GIZMOTRAY_EXPORT FileNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x603;

    static NodeID_rv Create(const LXString& pathItems = kNullString);

    int32 GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;
    LXString GetDescription() const override { return fPathItems; }

    const LXString& GetPathItemsString() const { return fPathItems; }

private:
    explicit FileNodeID(const LXString& pathItems) : fPathItems(pathItems) {}

    LXString fPathItems;
};

/// A node of the effects tree: a target of effects, or the panel of one effect under its target.
class GIZMOTRAY_EXPORT EffectsDlgNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x10901;

    /// A target node.
    static NodeID_rv Create(IXPAttributeSuite::AttributeTarget target);
    /// A panel node.
    static NodeID_rv Create(const LXString& panelName, IXPAttributeSuite::AttributeTarget target);

    int32 GetNodeType() const override { return kNodeType; }
    /// Target nodes come before panel nodes. Then they go by target, the root's first, and by panel name.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;

    LXString GetPanelName() const { return fPanelName; }
    IXPAttributeSuite::AttributeTarget GetTarget() const { return fTarget; }
    /// 1 for the target node that stands for all targets, else 0.
    int32 IsRootNode() const { return fIsTargetNode && fTarget == IXPAttributeSuite::kTargetAll; }

private:
    explicit EffectsDlgNodeID(IXPAttributeSuite::AttributeTarget target);
    EffectsDlgNodeID(const LXString& panelName, IXPAttributeSuite::AttributeTarget target);

    void ReadWrite(ILXStream* stream);

    uint32 fIsTargetNode;
    IXPAttributeSuite::AttributeTarget fTarget;
    LXString fPanelName;
};
