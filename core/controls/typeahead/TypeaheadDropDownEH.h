#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Strings.h"
#include "platform/toolkit/EventHandlers.h"

/// A drop-down list that selects the first entry starting with what is typed. A character that matches
/// nothing is dropped, and a pause starts a new prefix. The boss needs IStringListControlData and
/// IDropDownListController; its parent may be an ITypeAheadOwner.
class GIZMOTRAY_EXPORT TypeaheadDropDownEH : public KSControlEventHandler {
public:
    /// The longest pause, in milliseconds, between two keys of one prefix.
    static constexpr int32 fkTimeOutPeriod = 2000;
    static constexpr int32 fkInvalidIndex = -1;

    using KSControlEventHandler::KSControlEventHandler;

    bool16 KeyDown(IEvent* event) override;
    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 WantsTabKeyFocus() const override { return true; }

protected:
    bool16 HandleTypeAhead(IEvent* event);
    /// Whether the pause since the last key was too long. Each call counts as a key.
    bool16 timedOut();

private:
    void SelectEntryWithPrefix();

    uint32 fTimeOfLastKey = 0;
    LXString fPrefix;
};
