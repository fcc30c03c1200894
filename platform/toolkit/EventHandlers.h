#pragma once

#include "platform/host/Events.h"

/// The base of the toolkit's handlers. It hands every pointer event to BaseHandlePointerEvent and every
/// key to BaseHandleKeyboardEvent, which do what the toolkit's own control would: a tree view's selects the
/// first row that begins with the characters typed, when its boss has an ITreeViewTypeAhead; the others here do
/// nothing.
class KSHostedWidgetEH : public CLXUnknown<IEventHandler> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 Activate(IEvent*) override { return false; }
    bool16 Deactivate(IEvent*) override { return false; }
    bool16 Suspend(IEvent*) override { return false; }
    bool16 Resume(IEvent*) override { return false; }
    bool16 MouseMove(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 MouseExit(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 MouseDrag(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 LButtonDn(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 RButtonDn(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 MButtonDn(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 LButtonUp(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 RButtonUp(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 MButtonUp(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 ButtonDblClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonTrplClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonQuadClk(IEvent* event) override { return LButtonDn(event); }
    bool16 ButtonQuintClk(IEvent* event) override { return LButtonDn(event); }
    bool16 MouseWheel(IEvent* event) override { return BaseHandlePointerEvent(event); }
    bool16 TabletEvent(IEvent*) override { return false; }
    bool16 GestureEvent(IEvent*) override { return false; }
    bool16 MultiTouchEvent(IEvent*) override { return false; }
    bool16 ControlCmd(IEvent*) override { return false; }
    bool16 KeyDown(IEvent* event) override { return BaseHandleKeyboardEvent(event); }
    bool16 KeyCmd(IEvent* event) override { return BaseHandleKeyboardEvent(event); }
    bool16 KeyUp(IEvent* event) override { return BaseHandleKeyboardEvent(event); }

    void PreGetKeyFocus() override {}
    void PostGetKeyFocus() override {}
    void PreGiveUpKeyFocus() override {}
    void PostGiveUpKeyFocus() override {}
    bool16 WillingToGiveUpKeyFocus() override { return true; }
    bool16 SuspendKeyFocus() override { return false; }
    bool16 ResumeKeyFocus() override { return false; }
    bool16 CanHaveKeyFocus() const override { return false; }
    bool16 WantsTabKeyFocus() const override { return CanHaveKeyFocus(); }
    /// The toolkit's handlers always work on the view of their own boss.
    void SetView(IControlView*) override {}

    virtual bool16 BaseHandlePointerEvent(IEvent*) { return false; }
    virtual bool16 BaseHandleKeyboardEvent(IEvent* event);
    virtual bool16 Update(IEvent*) { return false; }
    virtual bool16 PlatformEvent(IEvent*) { return false; }
    virtual bool16 CallSysEventHandler(IEvent*) { return false; }
    virtual const char* class_name() const;
};

/// The handler of a control, which is drawn again when key focus comes or goes.
class KSControlEventHandler : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    void PostGetKeyFocus() override;
    void PostGiveUpKeyFocus() override;
};

/// A push button: pressed by a click that ends on it, or by the space bar.
class KSStdButtonEH : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 BaseHandlePointerEvent(IEvent* event) override;
    bool16 BaseHandleKeyboardEvent(IEvent* event) override;
};

/// A check box: toggled by a click that ends on it, or by the space bar.
class KSTriStateControlEH : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 BaseHandlePointerEvent(IEvent* event) override;
    bool16 BaseHandleKeyboardEvent(IEvent* event) override;
};

/// An edit box. An entry is applied by Return or Enter, and when the box gives up key focus.
class KSEditBoxEventHandler : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 KeyDown(IEvent* event) override;
    void PostGetKeyFocus() override;
    void PostGiveUpKeyFocus() override;
    bool16 WillingToGiveUpKeyFocus() override;
    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 BaseHandlePointerEvent(IEvent* event) override;
    bool16 BaseHandleKeyboardEvent(IEvent* event) override;

    /// Reformats a changed, valid entry and tells the observers. Answers whether there was one.
    virtual bool16 AttemptApplyEntry();
    /// Asks the boss's validation, or else its text value. The user is told what is wrong with an entry.
    virtual bool16 ValidateContents();
    virtual bool16 RememberFocusIfInPalette() { return true; }
    /// Whether the text differs from the last entry applied.
    virtual bool16 IsChanged() const;

protected:
    /// Announces kTextChangedMsg for the handler's widget.
    static void NotifyObserver(IEventHandler* handler);
};
