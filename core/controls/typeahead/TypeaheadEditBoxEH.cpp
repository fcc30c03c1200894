#include "core/controls/typeahead/TypeaheadEditBoxEH.h"

#include "core/controls/typeahead/TypeAheadScope.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

/// Positions count UTF-16 units, and a character may take two.
int32 PositionBefore(const LXString& text, int32 position)
{
    return text.CodePointIndexToUTF16Index(text.UTF16IndexToCodePointIndex(position) - 1);
}

/// What a key does to the text before the caret.
struct Keystroke {
    explicit Keystroke(const IEvent* event)
        : isBackspace(event->GetVirtualKey() == kVirtualBackspaceKey),
          erases(isBackspace || event->GetVirtualKey() == kVirtualDeleteKey),
          types(!erases && (event->GetType() == IEvent::kKeyDown || event->GetType() == IEvent::kKeyCmd))
    {
    }

    bool isBackspace;
    bool erases;
    bool types;
};

/// The text before the caret, followed by the character that the event types, if it is to be added.
LXString PrefixToFind(const LXString& text, int32 caret, const IEvent* event, bool addsCharacter)
{
    LXString prefix{text.Units().substr(0, caret)};
    if (addsCharacter)
        prefix.Append(event->GetCharacter());
    prefix.SetTranslatable(false);
    return prefix;
}

} // namespace

/// Where the text and the caret are kept, and who is told that type-ahead is at work.
struct TypeaheadEditBoxEH::Target {
    explicit Target(const ILXUnknown* box)
        : enclosing(QueryEnclosing<ILXUnknown>(box, kEnclosingTextMarkerIID)),
          text(enclosing ? enclosing.Get() : box),
          attributes(enclosing ? enclosing.Get() : box),
          owner(enclosing ? enclosing.Get() : GetParentWidget(GetParentWidget(box)))
    {
    }

    void PutCaretAt(int32 position) const
    {
        if (attributes)
            attributes->SelectRange(position, position);
    }

    InterfacePtr<ILXUnknown> enclosing;
    InterfacePtr<ITextControlData> text;
    InterfacePtr<IEditBoxAttributes> attributes;
    InterfacePtr<ITypeAheadOwner> owner;
};

bool16 TypeaheadEditBoxEH::KeyCmd(IEvent* event)
{
    switch (event->GetVirtualKey()) {
    case kVirtualTabKey:
    case kVirtualReturnKey:
    case kVirtualEnterKey:
    case kVirtualEscapeKey: return KSHostedWidgetEH::KeyCmd(event);
    default: event->SetSystemHandled(true); return HandleTypeAhead(event, /*keep=*/false);
    }
}

bool16 TypeaheadEditBoxEH::SelectionListSelectItem(int32, bool16, bool16)
{
    return false;
}

bool16 TypeaheadEditBoxEH::SelectionListItemIsEnabled(int32) const
{
    return false;
}

int32 TypeaheadEditBoxEH::SelectionListGetIndex(const LXString&) const
{
    return kNotFound;
}

int32 TypeaheadEditBoxEH::SelectionListGetIndexOfPartialString(const LXString&) const
{
    return kNotFound;
}

int32 TypeaheadEditBoxEH::SelectionListGetLength() const
{
    return 0;
}

bool16 TypeaheadEditBoxEH::HandleKeyEvent(IEvent* event)
{
    // An observer of the selection may let go of the widget.
    const auto self = Hold(this);
    const bool mayBeShortcut =
        event->GetType() == IEvent::kKeyDown && (event->CmdKeyDown() || event->OptionAltKeyDown());
    const bool wasShortcut = mayBeShortcut && CVDEditBoxEventHandler::KeyDown(event);

    const VirtualKey key = event->GetVirtualKey();
    if (key == kVirtualSpaceKey) {
        event->SetPassedOn(true);
        return false;
    }
    if (wasShortcut)
        return true;

    switch (key) {
    case kVirtualUpArrowKey:
    case kVirtualDownArrowKey: return HandleUpOrDown(event);
    case kVirtualLeftArrowKey:
    case kVirtualRightArrowKey: return HandleLeftOrRight(event);
    case kVirtualBackspaceKey:
    case kVirtualDeleteKey: event->SetSystemHandled(true); return HandleTypeAhead(event, /*keep=*/false);
    case kVirtualEscapeKey: return HandleEscape();
    default:
        // What the key types comes next, through KeyCmd.
        event->SetSystemHandled(true);
        return false;
    }
}

bool16 TypeaheadEditBoxEH::HandleTypeAhead(IEvent* event, bool16 keep)
{
    // The target keeps this box only when it is the box itself.
    const auto self = Hold(this);
    const Target target{this};
    if (!target.text || !target.attributes)
        return true;

    const LXString text = target.text->GetString();
    const Keystroke key{event};
    if (key.erases && text.IsEmpty())
        return true;

    int32 caret = target.attributes->GetStartOfSelection();
    const bool hasSelection = caret != target.attributes->GetEndOfSelection();
    if (key.isBackspace && !hasSelection && !keep && caret > 0)
        caret = PositionBefore(text, caret);

    const LXString prefix = PrefixToFind(text, caret, event, hasSelection ? !key.erases : key.types);
    if (SelectEntryStartingWith(prefix, key.isBackspace, target) && key.types)
        ++caret;
    target.PutCaretAt(caret);
    return true;
}

/// Answers whether an entry was selected. A Backspace that leaves nothing before the caret selects none.
bool TypeaheadEditBoxEH::SelectEntryStartingWith(const LXString& prefix, bool afterBackspace,
                                                 const Target& target)
{
    const int32 index = SelectionListGetIndexOfPartialString(prefix);
    if (index == 0 && afterBackspace && prefix.IsEmpty()) {
        SelectNothing(target);
        return false;
    }
    if (index == kNotFound)
        return false;

    const TypeAheadScope scope{target.owner};
    SelectionListSelectItem(index, /*invalidate=*/true, /*notify=*/!target.owner || target.enclosing);
    return true;
}

bool16 TypeaheadEditBoxEH::HandleLeftOrRight(IEvent* event)
{
    if (!CVDEditBoxEventHandler::KeyDown(event))
        return false;
    NotifyOfStroke(Target{this});
    return true;
}

/// Leaves the key to whoever is next.
bool16 TypeaheadEditBoxEH::HandleEscape()
{
    const Target target{this};
    const TypeAheadScope scope{target.owner};
    SelectNothing(target);
    return false;
}

bool16 TypeaheadEditBoxEH::HandleUpOrDown(IEvent* event)
{
    if (SelectionListGetLength() == 0) {
        event->SetSystemHandled(true);
        return true;
    }

    const int32 current = SelectionListGetIndex(GetTextDataString());
    const int32 next =
        event->GetVirtualKey() == kVirtualUpArrowKey ? FindEntryAbove(current) : FindEntryBelow(current);
    const Target target{this};
    {
        const TypeAheadScope scope{target.owner};
        SelectionListSelectItem(next, /*invalidate=*/true, /*notify=*/true);
        target.PutCaretAt(0);
    }
    NotifyOfStroke(target);
    return true;
}

int32 TypeaheadEditBoxEH::FindEntryAbove(int32 current) const
{
    for (int32 index = current - 1; index >= 0; --index) {
        if (SelectionListItemIsEnabled(index))
            return index;
    }
    return 0;
}

int32 TypeaheadEditBoxEH::FindEntryBelow(int32 current) const
{
    const int32 length = SelectionListGetLength();
    int32 index = current + 1;
    while (index < length && !SelectionListItemIsEnabled(index))
        ++index;
    return index == 0 || index >= length ? length - 1 : index;
}

void TypeaheadEditBoxEH::SelectNothing(const Target& target)
{
    const bool deselected =
        SelectionListSelectItem(IDropDownListController::kNoSelection, /*invalidate=*/true, /*notify=*/false);
    if (deselected && target.text)
        target.text->SetString(LXString{});
}

void TypeaheadEditBoxEH::NotifyOfStroke(const Target& target)
{
    if (target.attributes && target.attributes->ShouldNotifyEveryStroke())
        Broadcast(this, kTextChangedMsg, ITextControlData::kIID);
}
