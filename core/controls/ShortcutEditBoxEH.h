#pragma once

#include "core/controls/CVDEditBoxEventHandler.h"
#include "platform/toolkit/Nodes.h"

class ITextControlData;
class ShortcutEditBoxEH;

/// Hands Escape to a shortcut box that has key focus, before the dialog around it can take the key.
class GIZMOTRAY_EXPORT ShortcutEditBoxEventFilteringNode : public ksaui::ui::UI_SubView {
public:
    /// The owner is not counted.
    explicit ShortcutEditBoxEventFilteringNode(ShortcutEditBoxEH* owner) : fOwner(owner) {}

    bool UI_DoPreKeyboardEvent(UI_Node* target, const ksaui::ui::UI_KeyboardEvent& event) override;

private:
    ShortcutEditBoxEH* fOwner;
};

/// An edit box in which a key is not typed but named: its text is the shortcut last pressed.
/// The boss needs ITextControlData and IControlView.
class GIZMOTRAY_EXPORT ShortcutEditBoxEH : public CVDEditBoxEventHandler {
public:
    explicit ShortcutEditBoxEH(ILXUnknown* boss);
    /// A copy has a filter node of its own.
    ShortcutEditBoxEH(const ShortcutEditBoxEH& other);
    ShortcutEditBoxEH& operator=(const ShortcutEditBoxEH& other);
    ~ShortcutEditBoxEH() override;

    bool16 KeyDown(IEvent* event) override;
    bool16 KeyCmd(IEvent* event) override { return Swallow(event); }
    bool16 KeyUp(IEvent* event) override { return Swallow(event); }
    void PreGetKeyFocus() override;
    void PostGetKeyFocus() override { SetCursorToEnd(); }
    void PostGiveUpKeyFocus() override;

protected:
    /// Asked for each key but a modifier key. A key that is refused beeps, and the text stays.
    virtual bool16 IsKeyAllowed(VirtualKey key, Modifiers modifiers);

    void SetCursorToEnd();
    static bool16 IsModifierKey(const IEvent* event);
    /// Keeps the event from the system's own control, and answers true.
    static bool16 Swallow(IEvent* event);

private:
    void ShowShortcutOf(const IEvent* event);

    ITextControlData* fText;
    IControlView* fView;
    /// In the toolkit's filter chain while the box has key focus.
    std::shared_ptr<ShortcutEditBoxEventFilteringNode> fFilter =
        std::make_shared<ShortcutEditBoxEventFilteringNode>(this);
};

/// The box for the shortcut of a style, which must lie on the numeric pad. Delete and Backspace empty it;
/// Tab, Escape, Return and Enter are left to the dialog.
class GIZMOTRAY_EXPORT StyleShortcutEditBoxEH : public ShortcutEditBoxEH {
public:
    using ShortcutEditBoxEH::ShortcutEditBoxEH;

    bool16 KeyDown(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override { return Swallow(event); }
    bool16 KeyCmd(IEvent* event) override { return Swallow(event); }
    bool16 KeyUp(IEvent* event) override { return Swallow(event); }
    /// The observers hear of every attempt, also when there is nothing to apply.
    bool16 AttemptApplyEntry() override;

protected:
    bool16 IsKeyAllowed(VirtualKey key, Modifiers modifiers) override;
};
