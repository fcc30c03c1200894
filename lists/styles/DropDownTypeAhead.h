#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/TypeAhead.h"

class IDropDownListController;

/// Selects the enabled item of its boss's drop-down that starts with what the user types, in any case of
/// letters. After half a second the typed text starts anew, and the same character again goes on to the next
/// such item. A character that starts no item selects the first one that contains it.
class GIZMOTRAY_EXPORT AbstractDropDownTypeAhead : public CLXUnknown<IDropDownTypeAhead> {
public:
    explicit AbstractDropDownTypeAhead(ILXUnknown* boss);

    void HandleChar(const wchar_t& typed) override;
    virtual ~AbstractDropDownTypeAhead();

protected:
    /// The number of items.
    virtual int32 GetLength() const = 0;
    virtual LXString GetWordAt(int32 index) const = 0;

private:
    int32 AddTypedCharacter(const LXString& character, uint32 now, int32 afterSelection);
    int32 FindMatch(const IDropDownListController* list, int32 start, int32& bestPartialMatch) const;

    /// In milliseconds.
    int32 fTimeOut = 500;
    uint32 fLastSearchTime = 0;
    LXString fTypedText;
};

/// The type-ahead of a drop-down whose items are the widgets of its panel.
class GIZMOTRAY_EXPORT CStyleDropDownTypeAhead : public AbstractDropDownTypeAhead {
public:
    using AbstractDropDownTypeAhead::AbstractDropDownTypeAhead;

protected:
    int32 GetLength() const override;
    LXString GetWordAt(int32 index) const override;
};
