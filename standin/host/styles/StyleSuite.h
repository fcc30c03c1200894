#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/styles/StyleSuite.h"

#include <array>

namespace standin {

/// The styles of a selection of text, which a selection manager has while text is selected. It announces each
/// change as one of the selection's attributes.
class StyleSuite : public CLXUnknown<IStyleSuite> {
public:
    using CLXUnknown::CLXUnknown;

    /// The user selects text that has these styles, and no overrides.
    void SelectText(const R8Vector<UID>& styles, Form form = kFirstForm);
    /// The user formats the text by hand.
    void Override();

    bool16 CanApplyStyle() const override { return !isLocked; }
    void ApplyStyle(UID style, bool16 clearOverrides, bool16 clearSecondForm) override;
    bool16 IsStyleOverridden(UID style) const override;
    int32 CountStyles(Form form) const override { return fStyles[form].Length(); }
    UID GetNthStyle(Form form, int32 index) const override { return fStyles[form].GetRef(index).uid; }

    bool isLocked = false;

private:
    Form FormOf(UID style) const;
    void Announce();

    std::array<UIDList, 2> fStyles{UIDList{}, UIDList{}};
    bool fHasOverrides = false;
};

} // namespace standin
