#pragma once

#include "core/values/CTextDataValidation.h"

/// Checks the name of a style: it must not be empty, start or end with a bracket, or be in use in the
/// current workspace. Derive from it to say in which table the style is.
class GIZMOTRAY_EXPORT StyleNameValidation : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

    /// When the table or the group cannot be found, the name is illegal and there is no message.
    bool16 IsEntryLegal() override;
    LXString GetErrorString() override;

protected:
    /// The interface ID under which the workspace keeps the table.
    virtual LXIID GetStyleNameTableProtocol() { return kInvalidInterfaceID; }
    /// Whether this is the name that the style being edited already has.
    virtual bool16 IsOrigStyleName(LXString& /*name*/) { return false; }
    /// In a grouped table, the group within which the name must be new; kInvalidUID is the root.
    virtual UID GetParentUID() { return kInvalidUID; }

private:
    enum NameError : int32 { kNoNameError = 0, kNameInUse = 1, kNameEmpty = 2, kNameInBrackets = 3 };

    bool IsNameFree(LXString& name);
    bool IsFreeIn(const auto& styles, LXString& name);
    bool Refuse(NameError error);

    NameError fNameError = kNoNameError;
};
