#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

/// Lets a panel of buttons take key focus as a whole. The arrow keys move a focus mark among the buttons
/// that are visible and enabled; outside a dialog, Return clicks the marked one, the focus widget.
///
/// The boss needs IPanelControlData and IFocusIndex. With IClusterSelection too, the panel takes key focus
/// only while a button is on, and the mark starts there. A button shows the mark through its IFocusMark.
class GIZMOTRAY_EXPORT GroupButtonPanelEH : public KSControlEventHandler {
public:
    enum FocusDirection : int32 {
        kNext = 0,
        kPrevious = 1,
        kUp = 2,
        kDown = 3,
        kKeep = 4, ///< Stay as near as possible to a focus widget that can no longer have the mark.
    };
    enum FocusAction : int32 { kShowMark = 0, kRemoveMark = 1 };

    using KSControlEventHandler::KSControlEventHandler;

    bool16 KeyDown(IEvent* event) override;
    void PostGetKeyFocus() override;
    void PostGiveUpKeyFocus() override;
    bool16 CanHaveKeyFocus() const override;
    bool16 WantsTabKeyFocus() const override { return CanHaveKeyFocus(); }

protected:
    /// Moves the mark to the next button that can have it; when no other can, it stays.
    virtual void SetFocusToNextWidget(FocusDirection direction);
    /// Moves the index one step, wrapping around. From -1 it goes to the button on which the mark starts.
    virtual void GetNextFocusWidgetIndex(FocusDirection direction, int32& index);
    virtual void InvalidateFocus(FocusAction action);
    /// Clicks the focus widget.
    virtual void SendEventToFocusWidget();
    /// For a subclass to call: gives key focus up if the panel has it, and forgets the focus widget.
    virtual void ReleaseKeyBoardFocus();
    /// For a subclass to call: takes key focus, and moves the mark off a button that can no longer have it.
    virtual void AcquireKeyBoardFocus();
    /// Counts the distinct tops and lefts of the buttons, once: when the panel first has some.
    virtual void CountRowsAndColumns();
    /// Not counted. Null also when the widget has left the panel.
    virtual IControlView* GetFocusWidget() const;
    virtual void SetFocusWidget(IControlView* widget) { fFocusWidget = widget; }

private:
    static constexpr int32 kNotCounted = -1;

    int32 IndexBeside(int32 index, FocusDirection direction, int32 buttonCount) const;

    IControlView* fFocusWidget = nullptr;
    int32 fRows = kNotCounted;
    int32 fColumns = kNotCounted;
};

/// A panel of tri-state buttons that takes key focus only while one of them is on, and starts the mark there.
class GIZMOTRAY_EXPORT GroupASSButtonFocusPanelEH : public GroupButtonPanelEH {
public:
    using GroupButtonPanelEH::GroupButtonPanelEH;

    bool16 CanHaveKeyFocus() const override;

protected:
    void GetNextFocusWidgetIndex(FocusDirection direction, int32& index) override;
};
