#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

/// The handler of an edit box, and the base of the library's variants.
class GIZMOTRAY_EXPORT CVDEditBoxEventHandler : public KSEditBoxEventHandler {
public:
    using KSEditBoxEventHandler::KSEditBoxEventHandler;

    ~CVDEditBoxEventHandler() override;
};

/// The edit part of a combo box in which any text may be typed.
class GIZMOTRAY_EXPORT CVDComboBoxEditBoxEH : public CVDEditBoxEventHandler {
public:
    using CVDEditBoxEventHandler::CVDEditBoxEventHandler;

    ~CVDComboBoxEditBoxEH() override;
};

/// The edit box in which a row's text is edited in place. Losing key focus commits the text.
class GIZMOTRAY_EXPORT InLineEditChildEditboxEH : public CVDEditBoxEventHandler {
public:
    using CVDEditBoxEventHandler::CVDEditBoxEventHandler;

    bool16 KeyCmd(IEvent* event) override { return KSHostedWidgetEH::KeyCmd(event); }
    void PostGiveUpKeyFocus() override;
    bool16 RememberFocusIfInPalette() override { return false; }
};
