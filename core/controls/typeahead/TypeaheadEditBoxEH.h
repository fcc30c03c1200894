#pragma once

#include "core/controls/CVDEditBoxEventHandler.h"
#include "platform/host/R8Vector.h"
#include "platform/host/Strings.h"

/// An edit box whose text is always an entry of a list. Typing selects the first entry that starts with
/// the text before the caret, Up and Down step through the entries, and Escape selects none.
///
/// A subclass supplies the list. Inside a widget marked kEnclosingTextMarkerIID, that widget's text and
/// selection are used in place of the box's own.
class GIZMOTRAY_EXPORT TypeaheadEditBoxEH : public CVDEditBoxEventHandler {
public:
    using CVDEditBoxEventHandler::CVDEditBoxEventHandler;

    bool16 KeyDown(IEvent* event) override { return HandleKeyEvent(event); }
    bool16 KeyCmd(IEvent* event) override;

protected:
    // The first five have bodies, those of an empty list, that a subclass may call.

    /// Selects the entry and shows its text; -1 selects none. Answers whether it did.
    virtual bool16 SelectionListSelectItem(int32 index, bool16 invalidate, bool16 notify) = 0;
    virtual bool16 SelectionListItemIsEnabled(int32 index) const = 0;
    /// The entry that equals the text, or kNotFound.
    virtual int32 SelectionListGetIndex(const LXString& text) const = 0;
    /// The first entry that starts with the text, or kNotFound.
    virtual int32 SelectionListGetIndexOfPartialString(const LXString& text) const = 0;
    virtual int32 SelectionListGetLength() const = 0;
    /// The text that the box shows now.
    virtual LXString GetTextDataString() const = 0;

    bool16 HandleKeyEvent(IEvent* event);
    /// Takes a typed character, Backspace or Delete. With keep, Backspace spares the character before the
    /// caret.
    bool16 HandleTypeAhead(IEvent* event, bool16 keep);

private:
    struct Target;

    bool SelectEntryStartingWith(const LXString& prefix, bool afterBackspace, const Target& target);
    bool16 HandleUpOrDown(IEvent* event);
    bool16 HandleLeftOrRight(IEvent* event);
    bool16 HandleEscape();
    int32 FindEntryAbove(int32 current) const;
    int32 FindEntryBelow(int32 current) const;
    void SelectNothing(const Target& target);
    void NotifyOfStroke(const Target& target);
};
