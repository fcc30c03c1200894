/*
 * Offers keyboard and pointer events to registered filter nodes, the latest added first, until one
 * of them stops the event. The nodes are held as bare pointers, so a node must be removed before
 * it is destroyed, and any still registered at rest are noted as leftovers.
 */
#pragma once

#include "platform/toolkit/Nodes.h"
#include "standin/host/Host.h"

namespace standin {

class NodeManager final : public ksaui::ui::UI_NodeManager, public HostState {
public:
    using Node = ksaui::ui::UI_Node;

    void AddKeyboardEventFilterNode(Node* node) override { fKeyboardFilters.push_back(node); }
    // Takes out every entry of the node, so one removal undoes repeated additions.
    void RemoveKeyboardEventFilterNode(Node* node) override { std::erase(fKeyboardFilters, node); }
    bool IsKeyBoardEventFilterNodePresent(const Node* node) const override;
    void AddMouseEventFilterNode(Node* node) override { fMouseFilters.push_back(node); }
    void RemoveMouseEventFilterNode(Node* node) override { std::erase(fMouseFilters, node); }

    /// Answers whether a filter stopped the event. A filter may be removed meanwhile, also by itself.
    bool Filter(const ksaui::ui::UI_KeyboardEvent& event);
    bool Filter(const ksaui::ui::UI_PointerEvent& event);
    std::size_t FilterCount() const { return fKeyboardFilters.size() + fMouseFilters.size(); }

    void CheckAtRest() override;

    // While false, UI_NodeManager::Get answers null to callers that allow for absence.
    bool isRunning = true;

private:
    std::vector<Node*> fKeyboardFilters;
    std::vector<Node*> fMouseFilters;
};

} // namespace standin
