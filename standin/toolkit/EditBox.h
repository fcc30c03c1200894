#pragma once

#include "platform/host/values/TextValue.h"
#include "platform/toolkit/TextControlData.h"

namespace standin {

/// The last entry that an edit box applied, as text data of its own. It stands under kLastLegalTextIID.
class LastLegalText : public CLXUnknown<ITextControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void SetString(const LXString& text, bool16 invalidate, bool16 notify, bool16 asApplied) override;
    const LXString& GetString() const override;
};

} // namespace standin
