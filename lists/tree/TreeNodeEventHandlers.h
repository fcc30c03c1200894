#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EventHandlers.h"

// The handlers of row widgets. A row can be dragged when its boss has an IDragDropSource.

/// Hands a press on a row to the selection rules of its tree, and then sees whether it starts a drag.
class GIZMOTRAY_EXPORT TreeNodeEventHandler : public KSControlEventHandler {
public:
    /// Reads the boss's IClickSuppressionFlag, once.
    explicit TreeNodeEventHandler(ILXUnknown* boss);

    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override;

protected:
    /// Answer true to keep the press from selecting and dragging.
    virtual bool16 HandleLButtonDnBeforeSelectionProcessing(IEvent*) { return false; }
    /// Called when no drag started; it answers for the press.
    virtual bool16 HandleLButtonDnAfterSelectionProcessing(IEvent*) { return true; }
    /// Answers whether the press started a drag.
    virtual bool16 HandleTreeNodeDragDrop(IEvent* event);

private:
    bool16 fSuppressesClicks = false;
};

/// The handler of a list box's row. The list selects on a left press, so this only drags.
class GIZMOTRAY_EXPORT TreeBasedListBoxNodeEventHandler : public TreeNodeEventHandler {
public:
    using TreeNodeEventHandler::TreeNodeEventHandler;

    bool16 LButtonDn(IEvent* event) override;

protected:
    bool16 HandleLButtonDnBeforeSelectionProcessing(IEvent*) override { return false; }
    bool16 HandleLButtonDnAfterSelectionProcessing(IEvent*) override { return false; }
    /// Has the window painted before it waits to see whether the user drags.
    bool16 HandleTreeNodeDragDrop(IEvent* event) override;
};

/// As TreeNodeEventHandler, for a row's kPreChildEventHandlerIID: it selects and drags before the widgets
/// in the row see the press, and leaves them a left press that starts no drag.
class GIZMOTRAY_EXPORT TreeNodePreChildEventHandler : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override;

protected:
    virtual bool16 HandleLButtonDnBeforeSelectionProcessing(IEvent*) { return false; }
    virtual bool16 HandleLButtonDnAfterSelectionProcessing(IEvent*) { return false; }
    virtual bool16 HandleTreeNodeDragDrop(IEvent* event);
};
