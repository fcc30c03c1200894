#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

/// A button that pops up the menu named by its text, beside its top right corner, on a press or the
/// space bar. It stays hilited for as long as the menu is open.
class GIZMOTRAY_EXPORT MenuPopupEventHandler : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    /// Returns when the menu has closed.
    bool16 LButtonDn(IEvent* event) override;
    bool16 LButtonUp(IEvent* event) override;
    bool16 ButtonTrplClk(IEvent*) override { return true; }
    bool16 ButtonQuadClk(IEvent*) override { return true; }
    bool16 ButtonQuintClk(IEvent*) override { return true; }
    bool16 KeyDown(IEvent* event) override;

private:
    void ShowMenu(POINT mouse);
};
