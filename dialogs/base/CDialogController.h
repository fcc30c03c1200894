#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/DialogController.h"

/// The base of every dialog's controller. Put a subclass on the boss of the dialog's panel, and fill the hooks:
///
///   InitializeDialogFields   each time the dialog opens
///   ValidateDialogFields     on OK, and when the preview is switched on
///   ApplyDialogFields        when the fields are valid; its commands make one undo step
///   ResetDialogFields        when Cancel stands for Reset
///   UserCancelled            on Cancel
///   ClosingDialog            last, however the dialog ends
///
/// The context that the hooks are given is held from the opening to the closing.
///
/// Each accessor reads or writes one kind of control data of a widget that it finds by ID, in the panel given
/// or else in the controller's own. When the widget is missing or lacks that kind, a getter answers an empty
/// value (an empty string, 0, false, kInvalidWidgetID or nil) and a setter does nothing, without a word: use
/// the accessors of the data that the widget carries. The sample's widgets carry:
///
///   - tri-state data (Get/SetTriStateControlData): check boxes, the Preview box, radio buttons and the
///     buttons of a button panel. GetBooleanControlData answers false on them, checked or not.
///   - boolean data (Get/SetBooleanControlData): push buttons, OK and Cancel among them. A click selects and
///     at once deselects one, so it reads as false.
///   - the selected member (Get/SetSelectedClusterWidget): a cluster of radio buttons.
///   - text (Get/SetTextControlData): edit boxes, static texts and labels, and the titles of the buttons and
///     boxes above.
///   - text and a value (the text accessors, Get/SetTextValue and Get/SetTextValueControlState): number,
///     percent and measurement fields. A measurement's value is in points, whatever unit it shows or was
///     typed in.
///   - strings (QueryListControlDataInterface): drop-down lists of strings and combo boxes. The selected row is
///     that of the IDropDownListController on the same boss. A combo box's text is that of its edit box,
///     kCompoundEditWidgetID, which the text accessors find when given the combo box's IPanelControlData.
///
/// Get/SetTextControlData, SetTextValue and SetTextValueControlState seek the widget inside the panel only, at
/// any depth; the others, as the host's widget utilities do, in the panel and then in those around it.
class GIZMOTRAY_EXPORT CDialogController : public CLXUnknown<IDialogController> {
public:
    using CLXUnknown::CLXUnknown;

    /// Override it to have the dialog work in another context than the active one.
    InterfacePtr<IActiveContext> QueryDialogContext() override { return fDialogContext; }
    void UserCancelled() override {}
    bool16 HasBeenInitialized() const override { return fInitialized; }
    void SetInitialized(bool16 initialized) override { fInitialized = initialized; }
    void SetOwner(IControlView* owner) override { fOwner = owner; }
    IControlView* GetOwner() const override { return fOwner; }
    void GetName(LXString& name) override;

    void SetTextControlData(const WidgetID& id, const LXString& text, IPanelControlData* panel = nullptr,
                            bool16 invalidate = true, bool16 notify = true) override;
    LXString GetTextControlData(const WidgetID& id, IPanelControlData* panel = nullptr) override;
    void SetTextValue(const WidgetID& id, LXReal value, IPanelControlData* panel = nullptr,
                      bool16 invalidate = true, bool16 notify = true) override;
    LXReal GetTextValue(const WidgetID& id, IPanelControlData* panel = nullptr, bool16* isInvalid = nullptr,
                        bool16* isBlank = nullptr) override;
    void SetTextValueControlState(const WidgetID& id, ITextValue::TextControlState state,
                                  IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                  bool16 notify = true) override;
    ITextValue::TextControlState GetTextValueControlState(const WidgetID& id,
                                                          IPanelControlData* panel = nullptr) override;
    void SetBooleanControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nullptr,
                               bool16 invalidate = true, bool16 notify = true) override;
    bool16 GetBooleanControlData(const WidgetID& id, IPanelControlData* panel = nullptr) const override;
    void SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nullptr,
                                bool16 invalidate = true, bool16 notify = true) override;
    void SetTriStateControlData(const WidgetID& id, ITriStateControlData::TriState state,
                                IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                bool16 notify = true) override;
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& id,
                                                          IPanelControlData* panel = nullptr) override;
    WidgetID GetSelectedClusterWidget(const WidgetID& cluster, IPanelControlData* panel = nullptr) override;
    /// Deselecting the other members is left to the cluster.
    void SetSelectedClusterWidget(const WidgetID& cluster, const WidgetID& member,
                                  IPanelControlData* panel = nullptr, bool16 invalidate = true,
                                  bool16 notify = true) override;
    InterfacePtr<IStringListControlData>
    QueryListControlDataInterface(const WidgetID& id, IPanelControlData* panel = nullptr) const override;
    InterfacePtr<IPanelControlData> QueryIfNilElseAddRef(IPanelControlData* panel) const override;

    void SelectDialogWidget(const WidgetID& id) override;
    bool16 GetPreviewModeOn() override { return fPreviewModeOn; }
    void SetPreviewModeOn(bool16 on) override { fPreviewModeOn = on; }
    virtual ~CDialogController() = default;

private:
    void InitializeDialog(IActiveContext* context) override;
    WidgetID ValidateDialog() override { return ValidateDialogFields(fDialogContext); }
    void ApplyDialog(const WidgetID& cause) override { ApplyDialogFields(fDialogContext, cause); }
    void ResetDialog() override;
    void DialogClosing() override;

    // Never called. A subclass that mistakes one of them for a hook is refused by the compiler.
    virtual int32 ApplyFields(const WidgetID&) const { return 0; }
    virtual int32 InitializeFields() const { return 0; }
    virtual int32 ResetFields() const { return 0; }
    virtual char* ValidateFields() const { return nullptr; }

protected:
    virtual void InitializeDialogFields(IActiveContext*) {}
    /// Answers the widget whose value it rejects, which then gets key focus, or kAllFieldsValid.
    virtual WidgetID ValidateDialogFields(IActiveContext*) { return kAllFieldsValid; }
    virtual void ApplyDialogFields(IActiveContext*, const WidgetID& /*cause*/) {}
    /// Fills the fields anew. The controller counts as not initialised meanwhile.
    virtual void ResetDialogFields(IActiveContext*) { InitializeDialogFields(fDialogContext); }

    /// Names the dialog, and so its undo step, in place of its window's title.
    void SetName(const LXString& name) { fName = name; }

public:
    /// The context is null when the dialog was not open.
    virtual void ClosingDialog(IActiveContext*) {}

private:
    /// Seeks the widget inside the panel only.
    template <class Interface>
    InterfacePtr<Interface> QueryInside(IPanelControlData* panel, const WidgetID& id) const;
    /// Seeks it as the host's widget utilities do.
    template <class Interface>
    InterfacePtr<Interface> QueryRelated(IPanelControlData* panel, const WidgetID& id) const;

    bool16 fInitialized = false;
    IControlView* fOwner = nullptr;
    LXString fName;
    bool16 fPreviewModeOn = false;
    InterfacePtr<IActiveContext> fDialogContext;
};
