#pragma once

#include "core/plugin/Export.h"
#include "platform/host/tracking/MouseWatching.h"

/// Shows where the idle pointer is on its page of the front view. The boss is a widget's: its IXFieldWidgetID
/// and IYFieldWidgetID name two number fields of the panel around it. With an IBoolData that is false, the
/// fields are left to the selection whenever that has a position.
class GIZMOTRAY_EXPORT CMouseInfoEventWatcher : public CIdleMouseWatcher {
public:
    using CIdleMouseWatcher::CIdleMouseWatcher;

    uint32 MouseMoved(POINT globalPoint) override;

protected:
    /// The value is measured from the page's origin.
    virtual void SetXYValues(LXPoint value);
    /// Called next, for a subclass that shows more.
    virtual void SetOtherValues(LXPoint /*value*/, IControlView* /*view*/) {}
    /// Clears the other values, and answers true, while a dialog, a menu or another application is in front.
    virtual bool16 ResetValues();
    /// Also called, once, when the pointer leaves the layout. X and Y keep their last values.
    virtual void ClearOtherValues() {}

private:
    void FindInfo(POINT globalPoint, bool16& shown);
    bool IsLeftToSelection() const;
    bool IsOverView(POINT globalPoint, const IControlView* view) const;
    InterfacePtr<IWindow> QueryWindow(const IControlView* view) const;

    bool16 fValuesShown = false;
};
