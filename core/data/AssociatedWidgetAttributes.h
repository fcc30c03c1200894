#pragma once

#include "core/plugin/Export.h"
#include "platform/host/ControlData.h"

class ILXStream;

/// Names the widget and the action that a click on a label or an icon stands for; at first neither.
/// KeyFocusHandler::HandleAssociatedWidget acts on them. Tab never stops at a widget that has these.
class GIZMOTRAY_EXPORT AssociatedWidgetAttributes : public CLXUnknown<IAssociatedWidgetAttributes> {
public:
    using CLXUnknown::CLXUnknown;

    void SetAssociatedWidgetID(const WidgetID& widget) override { SetPersistent(fWidget, widget); }
    WidgetID GetAssociatedWidgetID() const override { return fWidget; }
    void SetAssociatedActionID(const ActionID& action) override { SetPersistent(fAction, action); }
    ActionID GetAssociatedActionID() override { return fAction; }
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    WidgetID fWidget = kInvalidWidgetID;
    ActionID fAction = kInvalidActionID;
};
