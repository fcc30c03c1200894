#pragma once

#include "platform/host/Events.h"

#include <memory>

// The toolkit's own side of a widget, its node, and the events as the toolkit has them.

namespace ksaui::inkrig {
class Inkrig;
class SupplierInterface;
} // namespace ksaui::inkrig

namespace ksaui::ui {

struct UI_KeyboardEvent {
    enum Kind : int32 { kKeyDown = 1, kKeyUp = 2, kCharacter = 3 };

    Kind kind = kKeyDown;
    VirtualKey key = kVirtualNullKey;
    /// What the key types, or 0.
    char16_t character = 0;
    Modifiers modifiers = kNoModifiers;
};

struct UI_PointerEvent {
    enum Kind : int32 { kMove, kDrag, kDown, kUp, kWheel, kExit };
    enum Button : int32 { kLeftButton, kRightButton, kMiddleButton };

    Kind kind = kMove;
    POINT globalPoint{};
    Modifiers modifiers = kNoModifiers;
    Button button = kLeftButton;
    int32 clickCount = 1;
    LXPoint wheelDelta{};
};

enum FocusChangeReason : int32 { kFocusByTab = 1, kFocusByClick = 2 };

/// A node of the toolkit's tree. Nodes are counted by std::shared_ptr.
class UI_Node : public std::enable_shared_from_this<UI_Node> {
public:
    /// The node of a widget, or with null one that stands alone.
    explicit UI_Node(IControlView* view = nullptr) : fView(view) {}
    virtual ~UI_Node() = default;

    IControlView* GetView() const { return fView; }

    void UI_GainKeyboardFocus(FocusChangeReason reason);
    /// Marks the whole node to be drawn again.
    void UI_Invalidate();
    void UI_UpdateNow();
    /// Draws the node and all that is in it.
    void UI_Draw(inkrig::Inkrig* canvas) const;
    LXRect UI_GetLocalRectF(bool visiblePartOnly) const;
    LXRect UI_LocalToGlobalF(const LXRect& rect) const;

    /// A filter node sees each event before its target, and answers true to stop it.
    virtual bool UI_DoPreKeyboardEvent(UI_Node* /*target*/, const UI_KeyboardEvent&) { return false; }
    virtual bool UI_DoPreMouseEvent(UI_Node* /*target*/, const UI_PointerEvent&) { return false; }

private:
    IControlView* fView;
};

/// A node that can hold others.
class UI_SubView : public UI_Node {
public:
    using UI_Node::UI_Node;

    /// From the coordinates of what it holds to its own.
    void UI_SetMatrix(const ksacore::geom::ScaleMatrixT<float>& matrix) { fMatrix = matrix; }
    const ksacore::geom::ScaleMatrixT<float>& UI_GetMatrix() const { return fMatrix; }

private:
    ksacore::geom::ScaleMatrixT<float> fMatrix;
};

/// Keeps the filter nodes, which run latest first. It doesn't count them: remove one before it ends.
class UI_NodeManager {
public:
    /// With mayBeAbsent, null while the toolkit is not running.
    static UI_NodeManager* Get(bool mayBeAbsent);

    /// What a node needs to make canvases of the operating system's kind.
    const inkrig::SupplierInterface* GetOSDrawSupplier() const;

    virtual void AddKeyboardEventFilterNode(UI_Node* node) = 0;
    virtual void RemoveKeyboardEventFilterNode(UI_Node* node) = 0;
    virtual bool IsKeyBoardEventFilterNodePresent(const UI_Node* node) const = 0;
    virtual void AddMouseEventFilterNode(UI_Node* node) = 0;
    virtual void RemoveMouseEventFilterNode(UI_Node* node) = 0;

protected:
    ~UI_NodeManager() = default;
};

} // namespace ksaui::ui

/// Leads from a widget's boss to its node.
class IHostedControl : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xD01};

    virtual ksaui::ui::UI_Node* GetNode() const = 0;
};

/// The widget's node; null when it has none.
inline ksaui::ui::UI_Node* GetToolkitNode(const ILXUnknown* widget)
{
    const InterfacePtr<IHostedControl> control{widget};
    return control ? control->GetNode() : nullptr;
}

/// A toolkit event as the host's handlers take it.
class KSEvent final : public IEvent {
public:
    explicit KSEvent(const ksaui::ui::UI_KeyboardEvent& event);
    explicit KSEvent(const ksaui::ui::UI_PointerEvent& event);
    /// An event that is neither a key's nor the pointer's.
    explicit KSEvent(EventType type);

    EventType GetType() const override { return fType; }
    POINT GetGlobalPoint() const override { return fGlobalPoint; }
    LXPoint GetWheelDelta() const override { return fWheelDelta; }
    VirtualKey GetVirtualKey() const override { return fKey; }
    char16_t GetCharacter() const override { return fCharacter; }
    bool16 WillProduceKeyCmd() const override { return fType == kKeyDown && fCharacter != 0; }
    Modifiers GetModifiers() const override { return fModifiers; }
    void SetSystemHandled(bool16 handled) override { fHandled = handled; }
    bool16 IsHandled() const override { return fHandled; }
    void SetPassedOn(bool16 passedOn) override { fPassedOn = passedOn; }
    bool16 IsPassedOn() const override { return fPassedOn; }

private:
    EventType fType;
    POINT fGlobalPoint = GetGlobalMouseLocation();
    LXPoint fWheelDelta;
    VirtualKey fKey = kVirtualNullKey;
    char16_t fCharacter = 0;
    Modifiers fModifiers = kNoModifiers;
    bool16 fHandled = false;
    bool16 fPassedOn = false;
};
