#pragma once

#include "platform/toolkit/IControlView.h"

/// Asks a widget's observer to work out again what the widget shows. Its protocol is IPanorama::kIID.
inline constexpr ClassID kRecalcWidgetMsg{0x2C0F};

/// Makes one kind of widget on demand, and finds it again. A null parent is the host's default parent.
class IWidgetCreator : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IWidgetCreator");

    virtual InterfacePtr<IControlView> CreateChildOf(IControlView* parent) = 0;
    virtual InterfacePtr<IControlView> QueryWidget(IControlView* parent) const = 0;
    virtual ClassID GetWidgetClassID() const = 0;
    virtual WidgetID GetWidgetID() const = 0;
    virtual void RecalcWidget() = 0;
};
