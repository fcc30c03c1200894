#pragma once

#include "platform/host/Session.h"
#include "platform/host/Strings.h"
#include "platform/host/values/TextValue.h"
#include "platform/toolkit/ButtonData.h"

class IControlView;
class IPanelControlData;
class IStringListControlData;

/// What a validation answers when it rejects no widget.
inline constexpr WidgetID kAllFieldsValid{0};

/// Fills, checks and applies the widgets of a dialog. It stands on the boss of the dialog's panel.
///
/// The accessors seek a widget in the given panel, or with null in the controller's own. When the widget or
/// its data is missing, a getter answers the empty value and a setter does nothing.
class IDialogController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62A};

    virtual void InitializeDialog(IActiveContext* context) = 0;
    virtual InterfacePtr<IActiveContext> QueryDialogContext() = 0;
    /// The widget whose value is rejected, or kAllFieldsValid.
    virtual WidgetID ValidateDialog() = 0;
    /// The cause is the widget that asked for it, such as the OK button.
    virtual void ApplyDialog(const WidgetID& cause) = 0;
    virtual void ResetDialog() = 0;
    virtual void UserCancelled() = 0;
    virtual void DialogClosing() = 0;
    virtual bool16 HasBeenInitialized() const = 0;
    virtual void SetInitialized(bool16 initialized) = 0;
    /// The view that opened the dialog. It is not counted.
    virtual void SetOwner(IControlView* owner) = 0;
    virtual IControlView* GetOwner() const = 0;
    /// Leaves the text alone when the dialog has no name.
    virtual void GetName(LXString& name) = 0;

    virtual void SetTextControlData(const WidgetID& id, const LXString& text,
                                    IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                    bool16 notify = true) = 0;
    virtual LXString GetTextControlData(const WidgetID& id, IPanelControlData* panel = nullptr) = 0;
    virtual void SetTextValue(const WidgetID& id, LXReal value, IPanelControlData* panel = nullptr,
                              bool16 invalidate = true, bool16 notify = true) = 0;
    virtual LXReal GetTextValue(const WidgetID& id, IPanelControlData* panel = nullptr,
                                bool16* isInvalid = nullptr, bool16* isBlank = nullptr) = 0;
    virtual void SetTextValueControlState(const WidgetID& id, ITextValue::TextControlState state,
                                          IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                          bool16 notify = true) = 0;
    virtual ITextValue::TextControlState GetTextValueControlState(const WidgetID& id,
                                                                  IPanelControlData* panel = nullptr) = 0;
    virtual void SetBooleanControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nullptr,
                                       bool16 invalidate = true, bool16 notify = true) = 0;
    virtual bool16 GetBooleanControlData(const WidgetID& id, IPanelControlData* panel = nullptr) const = 0;
    virtual void SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nullptr,
                                        bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void SetTriStateControlData(const WidgetID& id, ITriStateControlData::TriState state,
                                        IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                        bool16 notify = true) = 0;
    virtual ITriStateControlData::TriState GetTriStateControlData(const WidgetID& id,
                                                                  IPanelControlData* panel = nullptr) = 0;
    virtual WidgetID GetSelectedClusterWidget(const WidgetID& cluster, IPanelControlData* panel = nullptr) = 0;
    virtual void SetSelectedClusterWidget(const WidgetID& cluster, const WidgetID& member,
                                          IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                          bool16 notify = true) = 0;
    virtual InterfacePtr<IStringListControlData>
    QueryListControlDataInterface(const WidgetID& id, IPanelControlData* panel = nullptr) const = 0;
    /// The given panel, or with null the controller's own.
    virtual InterfacePtr<IPanelControlData> QueryIfNilElseAddRef(IPanelControlData* panel) const = 0;

    /// Gives the widget key focus.
    virtual void SelectDialogWidget(const WidgetID& id) = 0;
    virtual bool16 GetPreviewModeOn() = 0;
    virtual void SetPreviewModeOn(bool16 on) = 0;
};

/// Empty without a controller, and for a dialog that has no name.
inline LXString DialogNameOf(IDialogController* controller)
{
    LXString name;
    if (controller)
        controller->GetName(name);
    return name;
}
