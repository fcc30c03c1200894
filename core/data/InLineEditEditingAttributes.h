#pragma once

#include "core/plugin/Export.h"
#include "platform/host/InLineEditing.h"

class ILXStream;

/// The settings for editing a row in place: at first editable, in a plain edit box.
class GIZMOTRAY_EXPORT InLineEditEditingAttributes : public CLXUnknown<IInLineEditEditingAttributes> {
public:
    using CLXUnknown::CLXUnknown;

    /// Only reading changes the type.
    InLineEditWidgetType GetEditWidgetType() const override { return fEditWidgetType; }
    void SetIsEditable(bool16 editable) override { SetPersistent(fIsEditable, editable); }
    bool16 IsEditable() const override { return fIsEditable; }
    void SetTakeKeyboardFocus(bool16 take) override { SetPersistent(fTakeKeyboardFocus, take); }
    bool16 GetTakeKeyboardFocus() const override { return fTakeKeyboardFocus; }
    /// A subclass that knows its list says whether the row is selected.
    bool16 IsSelected() const override { return false; }
    void SetFitEditBoxtoText(bool16 fit) override { SetPersistent(fFitEditBoxToText, fit); }
    bool16 GetFitEditBoxtoText() const override { return fFitEditBoxToText; }
    /// Whether the box fits its text is not stored.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    bool16 fIsEditable = true;
    bool16 fTakeKeyboardFocus = false;
    bool16 fFitEditBoxToText = false;
    InLineEditWidgetType fEditWidgetType = kInLineEditBox;
};
