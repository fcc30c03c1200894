#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

// The two ways in which a click starts the editing of a row. Their boss has the IInLineEditController.

/// Any click starts it, and is used up.
class GIZMOTRAY_EXPORT InLineEditSingleClickEH : public KSControlEventHandler {
public:
    using KSControlEventHandler::KSControlEventHandler;

    bool16 LButtonDn(IEvent* event) override;
};

/// A click on the text of a row that was already selected starts it, unless it turns out to be a double click.
/// The row's edit attributes must say when it is selected, and its boss must have an IScheduler.
class GIZMOTRAY_EXPORT InLineEditClickPauseClickEH : public KSControlEventHandler {
public:
    explicit InLineEditClickPauseClickEH(ILXUnknown* boss);

    bool16 LButtonDn(IEvent* event) override;
    bool16 LButtonUp(IEvent* event) override;
    bool16 ButtonDblClk(IEvent* event) override;

private:
    bool IsRowSelected() const;
    bool IsOnText(const IEvent* event) const;

    bool16 fWasSelectedAtPress = false;
    bool16 fWasDoubleClicked = false;
    uint32 fDoubleClickTime;
};
