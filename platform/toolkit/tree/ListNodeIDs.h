#pragma once

#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/tree/NodeID.h"

/// An item of a flat list, known by its place.
class ListIndexNodeID final : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 7;

    static NodeID_rv Create(int32 index) { return NodeID_rv{new ListIndexNodeID{index}}; }
    static NodeID_rv RootNodeID() { return Create(kRootIndex); }

    int32 GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new ListIndexNodeID{*this}; }
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;

    int32 GetIndex() const { return fIndex; }

private:
    static constexpr int32 kRootIndex = -1;

    explicit ListIndexNodeID(int32 index) : fIndex(index) {}

    int32 fIndex;
};

/// An item that is a widget, which the node holds. It is not stored.
class ViewNodeID final : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x606;

    static NodeID_rv Create(IControlView* view = nullptr) { return NodeID_rv{new ViewNodeID{view}}; }

    int32 GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new ViewNodeID{*this}; }
    void Read(ILXStream*) override {}
    void Write(ILXStream*) const override {}

    IControlView* GetView() const { return fView; }

private:
    explicit ViewNodeID(IControlView* view) : fView(Hold(view)) {}

    InterfacePtr<IControlView> fView;
};
