#pragma once

#include "core/controls/typeahead/TypeaheadEditBoxEH.h"

/// The edit part of a combo box, with type-ahead in the list of its parent widget.
///
/// The parent has IDropDownListController, IStringListControlData and a panel whose first child is this
/// box. Return, Enter and Tab announce the selection as final; Option with Up or Down moves key focus to
/// the parent's kCompoundFocusWidgetID.
class GIZMOTRAY_EXPORT TypeaheadComboxEditBoxEH : public TypeaheadEditBoxEH {
public:
    using TypeaheadEditBoxEH::TypeaheadEditBoxEH;

    bool16 KeyDown(IEvent* event) override;
    bool16 KeyUp(IEvent*) override { return false; }
    void PostGetKeyFocus() override;
    void PostGiveUpKeyFocus() override;
    /// Also true once type-ahead has shown an entry, until key focus moves.
    bool16 IsChanged() const override { return fChanged || TypeaheadEditBoxEH::IsChanged(); }

protected:
    bool16 SelectionListSelectItem(int32 index, bool16 invalidate, bool16 notify) override;
    bool16 SelectionListItemIsEnabled(int32 index) const override;
    int32 SelectionListGetIndex(const LXString& text) const override;
    int32 SelectionListGetIndexOfPartialString(const LXString& text) const override;
    int32 SelectionListGetLength() const override;
    LXString GetTextDataString() const override;

    virtual bool16 IsComboboxEditBox() const { return true; }
    /// Whether typing passes over disabled entries.
    virtual bool16 SkipIfDisabled() const { return false; }

private:
    void ShowEntry(int32 index);
    void MoveKeyFocusToList();
    void RememberKeyFocus();

    bool16 fChanged = false;
};
