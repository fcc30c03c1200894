#pragma once

#include "core/plugin/Export.h"
#include "platform/host/TextLines.h"
#include "platform/host/tracking/Tracker.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/PendingKeys.h"

class ITextModel;

/// The event handler of a story text view, the widget whose ITextLines show one or more stories as composed
/// lines. Name it as the widget's IEventHandler, or derive from it.
///
/// A press or a multiple click takes key focus and begins a tracker: a text tracker, which places the caret and
/// selects, or for a special click, a click with the story tool and a press with the space bar held, the
/// tracker that the session's registry has for the widget. Typed characters are gathered with those still
/// queued, and inserted at once through the active selection's ITextEditTarget; Option with -, 2, 6, 7, 8 and _
/// types a typographic character. Keys that type nothing are left to the host. Losing key focus for a while
/// shows the caret without blinking, and deactivates the window's input-method context until key focus comes
/// back. A right click opens the selection's context menu.
class GIZMOTRAY_EXPORT BaseWritingEventHandler : public KSHostedWidgetEH {
public:
    explicit BaseWritingEventHandler(ILXUnknown* boss) : KSHostedWidgetEH(boss) {}

    /// Makes the widget's selection the active one first.
    bool16 LButtonDn(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override;
    bool16 ButtonDblClk(IEvent* event) override;
    bool16 ButtonTrplClk(IEvent* event) override;
    bool16 KeyDown(IEvent* event) override;
    /// Answers false even after it has inserted, so that the host's own handling of the key runs too; that
    /// never types.
    bool16 KeyCmd(IEvent* event) override;
    bool16 KeyUp(IEvent* event) override;
    void PreGetKeyFocus() override { fHasKeyFocus = true; }
    void PreGiveUpKeyFocus() override;
    /// Each answers true.
    bool16 SuspendKeyFocus() override;
    bool16 ResumeKeyFocus() override;
    bool16 CanHaveKeyFocus() const override { return true; }
    ~BaseWritingEventHandler() override = default;

    /// Adds the key's character, or its typographic replacement, to what is pending, or takes a character back
    /// for Backspace and Delete. Answers false for a key that adds nothing, which ends a batch of keys.
    virtual bool16 ProcessKeyEvent(IEvent* event, WideString* pending);

protected:
    /// Called before the tracker for a press is chosen, with the run under the press; the model and the run are
    /// null when the press is on no text. It is not called while the space bar is held, nor without a pointer
    /// tool.
    virtual void InstallTracker(IEvent* /*event*/, ITextModel* /*model*/, const RunDescription* /*run*/,
                                ClassID /*widgetClass*/, ClassID /*toolClass*/)
    {
    }

    /// Takes key focus and begins the tracker for the click. False when there is no tracker, key focus is
    /// refused, or the widget shows no story; a click that begins no drag is still handled.
    virtual bool16 BeginTracking(IEvent* event);

    /// The tracker for the click, set up for the widget's view; null for none.
    InterfacePtr<ITracker> QueryTracker(IEvent* event);

private:
    /// Through the active selection's ITextEditTarget, unless its text is protected. Answers whether it was
    /// inserted.
    virtual bool16 Insert(const WideString& text);

    /// Whether the key, with its modifiers, is a shortcut that the active selection allows.
    bool16 IsEnabledShortcut(IEvent* event);
    /// Keys are not typed into a blocked or folded story, nor with Command or Control, nor with Option unless
    /// its key went down to type.
    bool16 SkipKeyCmdEvent(IEvent* event);

    bool16 fHasKeyFocus = false;
    bool16 fKeyFocusSuspended = false;
    PendingKeyEventHelper fPendingKeyEvents;
    /// In global coordinates.
    LXPoint fSingleClickPoint;
    bool16 fKeyDownConsumed = false;
};

/// Finds the story, line and position at a point of the view's content. A click in another story than the
/// current one commits a story editor that asks for it, and makes that story current and the target of typing.
/// The position is -1 without line runs; to the right of a line, it is the line's end. Answers -1 for no story.
GIZMOTRAY_EXPORT int32 HitTestStoryLine(const LXPoint& point, ITextLines* lines, ILineRuns* runs, int32& line,
                                        int32& position);
