#pragma once

#include "platform/host/Events.h"

struct CursorSpec;

/// A widget from which something can be dragged.
class IDragDropSource : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7502};

    /// Whether a drag may start with this press.
    virtual bool16 WillDrag(IEvent* event) const = 0;
};

/// The session's service that runs a drag.
class IDragDropController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7501};
    static constexpr uint32 kNoDragOptions = 0;

    /// Runs the drag that the press begins.
    virtual void StartDrag(IDragDropSource* source, IEvent* event, uint32 options = kNoDragOptions) = 0;
    /// Told as each modal dialog begins and ends.
    virtual void SetModalDialogRunning(bool16 /*running*/) {}
};

/// Follows the pointer from a press until it has moved far enough for a drag, or the button comes up.
/// The cursor, if there is one, shows meanwhile.
bool16 IsUserStartingDrag(IEvent* press, bool16& wasReleased, const CursorSpec* cursor = nullptr);
