#pragma once

#include "platform/host/Unknown.h"

/// The kind of widget in which a row's text is edited.
enum InLineEditWidgetType : int32 {
    kInLineEditBox = 13,
    kInLineDropDownList = 14,
    kInLineNudgeEditBox = 15,
};

/// How a row is edited in place.
class IInLineEditEditingAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x68F};

    virtual InLineEditWidgetType GetEditWidgetType() const = 0;
    virtual void SetIsEditable(bool16 editable) = 0;
    virtual bool16 IsEditable() const = 0;
    virtual void SetTakeKeyboardFocus(bool16 take) = 0;
    virtual bool16 GetTakeKeyboardFocus() const = 0;
    virtual bool16 IsSelected() const = 0;
    virtual void SetFitEditBoxtoText(bool16 fit) = 0;
    virtual bool16 GetFitEditBoxtoText() const = 0;
};

/// Starts and stops the editing of a row's text in place.
class IInLineEditController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x68E};

    /// With commit the edited text becomes the row's.
    virtual bool16 StopEditing(bool16 commit, bool16 giveUpKeyFocus) = 0;
    virtual bool16 IsBeingEdited() const = 0;
};
