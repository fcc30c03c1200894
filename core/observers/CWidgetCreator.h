#pragma once

#include "core/plugin/Export.h"
#include "platform/host/WidgetCreator.h"

/// Makes one widget on demand, and finds it again. A subclass names its class and its ID.
class GIZMOTRAY_EXPORT CWidgetCreator : public CLXUnknown<IWidgetCreator> {
public:
    using CLXUnknown::CLXUnknown;

    /// The widget has an empty frame, and is the parent's last child if the parent is a panel. Null when
    /// there is no parent at all, or the widget cannot be made.
    InterfacePtr<IControlView> CreateChildOf(IControlView* parent) override;
    /// Looks at any depth.
    InterfacePtr<IControlView> QueryWidget(IControlView* parent) const override;
    ClassID GetWidgetClassID() const override { return kInvalidClass; }
    WidgetID GetWidgetID() const override { return kInvalidWidgetID; }
    /// Sends kRecalcWidgetMsg straight to the observer of the widget under the default parent.
    void RecalcWidget() override;

protected:
    /// Called for a new widget, before it has a parent or an ID.
    virtual void InitControlData(IControlView* /*widget*/) {}
};
