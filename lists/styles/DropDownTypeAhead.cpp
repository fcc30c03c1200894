#include "lists/styles/DropDownTypeAhead.h"

#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/win32/System.h"

AbstractDropDownTypeAhead::AbstractDropDownTypeAhead(ILXUnknown* boss) : CLXUnknown(boss)
{
    fTypedText.SetTranslatable(false);
}

AbstractDropDownTypeAhead::~AbstractDropDownTypeAhead() = default;

void AbstractDropDownTypeAhead::HandleChar(const wchar_t& typed)
{
    const InterfacePtr<IDropDownListController> list{this};
    if (!list)
        return;

    LXString character;
    character.Append(static_cast<char32_t>(typed));
    character.SetTranslatable(false);
    const uint32 now = GetTickCount();
    const int32 afterSelection = list->GetSelected() + 1;
    const int32 start = AddTypedCharacter(character, now, afterSelection);

    int32 partialMatch = kNotFound;
    int32 match = FindMatch(list, start, partialMatch);
    if (match == kNotFound && fTypedText.CharCount() > 1) {
        fTypedText = character;
        match = FindMatch(list, afterSelection, partialMatch);
    }
    if (match == kNotFound) {
        fTypedText.Clear();
        match = partialMatch;
    }

    fLastSearchTime = now;
    if (match != kNotFound)
        list->Select(match);
}

/// Adds the character to the typed text, which starts anew after the time-out, and answers where the search
/// starts: after the selection when the text starts anew with the same character or from nothing, else at the
/// top.
int32 AbstractDropDownTypeAhead::AddTypedCharacter(const LXString& character, uint32 now, int32 afterSelection)
{
    int32 start = 0;
    if (now - fLastSearchTime > static_cast<uint32>(fTimeOut)) {
        if (fTypedText.IsEmpty() || fTypedText == character)
            start = afterSelection;
        fTypedText.Clear();
    }
    fTypedText.Append(character);
    return start;
}

/// Goes once round the list, and notes on its way the lowest item that has the typed text further in.
int32 AbstractDropDownTypeAhead::FindMatch(const IDropDownListController* list, int32 start,
                                           int32& bestPartialMatch) const
{
    const int32 count = GetLength();
    for (int32 step = 0; step < count; ++step) {
        const int32 index = (start + step) % count;
        if (!list->IsRowEnabled(index))
            continue;

        const LXString word = GetWordAt(index);
        if (word.CharCount() < fTypedText.CharCount())
            continue;
        if (word.IsEqual(fTypedText, /*caseSensitive=*/false, /*overOtherLength=*/true))
            return index;
        if (word.IndexOfString(fTypedText) > 0 && (bestPartialMatch == kNotFound || index < bestPartialMatch))
            bestPartialMatch = index;
    }
    return kNotFound;
}

int32 CStyleDropDownTypeAhead::GetLength() const
{
    const InterfacePtr<IPanelControlData> rows{this};
    return rows ? rows->Length() : 0;
}

LXString CStyleDropDownTypeAhead::GetWordAt(int32 index) const
{
    const InterfacePtr<IPanelControlData> rows{this};
    const InterfacePtr<ITextControlData> text{rows ? rows->GetWidget(index) : nullptr};
    return text ? text->GetString() : kNullString;
}
