#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Resources.h"
#include "platform/toolkit/EventHandlers.h"

// Small handlers to name as the IEventHandler of a widget's boss.

/// A check box that never takes key focus. An Option click goes to its associated widget, if it names one.
class GIZMOTRAY_EXPORT KSNoKeyFocusTriStateEH : public KSTriStateControlEH {
public:
    using KSTriStateControlEH::KSTriStateControlEH;

    bool16 LButtonDn(IEvent* event) override;
    bool16 CanHaveKeyFocus() const override { return false; }
};

/// The eye that shows or hides something. Every click toggles the boss's tri-state data and the picture.
class GIZMOTRAY_EXPORT EyeballCheckboxEventHandler : public KSControlEventHandler {
public:
    static constexpr RsrcID kEyePicture = 263;
    static constexpr RsrcID kNoPicture = 0;

    using KSControlEventHandler::KSControlEventHandler;

    bool16 LButtonDn(IEvent*) override { return HandleClick(); }
    bool16 ButtonDblClk(IEvent*) override { return HandleClick(); }
    bool16 ButtonTrplClk(IEvent*) override { return HandleClick(); }
    bool16 ButtonQuadClk(IEvent*) override { return HandleClick(); }
    bool16 ButtonQuintClk(IEvent*) override { return HandleClick(); }

protected:
    /// Called once for each click, also for each of a multiple click.
    virtual void ToggleOnClick();

private:
    bool16 HandleClick();
};

/// The icon of an imported style. It leaves its clicks to the row that it stands in.
class GIZMOTRAY_EXPORT StyleImportedTypeIconEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override;
    bool16 ButtonDblClk(IEvent* event) override;
};

/// A radio button with tri-state data, which a Command click turns from off to mixed.
class GIZMOTRAY_EXPORT ASRadioTriStateControlEventHandler : public KSStdButtonEH {
public:
    using KSStdButtonEH::KSStdButtonEH;

    bool16 LButtonDn(IEvent* event) override;
};

/// An icon that stands for the widget named by its IAssociatedWidgetAttributes, as a label does.
class GIZMOTRAY_EXPORT IconEH : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 LButtonDn(IEvent* event) override;
};

/// A panel that handles nothing itself.
class GIZMOTRAY_EXPORT PanelEventHandler : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    ~PanelEventHandler() override;
};
