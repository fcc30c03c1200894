#pragma once

#include "dialogs/base/AbstractDialogObserver.h"
#include "platform/host/objectstyles/EffectAttributes.h"
#include "platform/host/values/TextValue.h"
#include "platform/toolkit/ButtonData.h"

class IControlView;

/// The base of the observer of each panel in the object styles dialog.
///
/// A subclass attaches to its widgets and calls InitializeData in AutoAttach, and shows the style's settings in
/// PrivateInitializeData. In Update it reads the widget, puts an attribute into the style, and calls
/// SendMsgToParentSelectableDialog.
///
/// A widget that is named by its ID may lie at any depth in the panel. When a widget or its data is missing, a
/// getter answers the empty value and a setter does nothing. Only SetColorDropDownList notifies, as a colour
/// drop-down does whenever it is set up.
class GIZMOTRAY_EXPORT CObjStylesSubPanelsObserver : public AbstractDialogObserver {
public:
    using AbstractDialogObserver::AbstractDialogObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
    void AutoAttach() override {}
    void AutoDetach() override {}

protected:
    /// Runs the two hooks below with the panel's subject silenced, and then enables the panel and its heading
    /// if the style has one of the panel's categories, or else disables them.
    virtual void InitializeData();
    virtual void PrivateInitializeData() {}
    /// Called next, but only in a dialog that allows the any state.
    virtual void PrivatePostInitializeData() {}
    /// Tells the dialog that the panel has edited the style.
    virtual void SendMsgToParentSelectableDialog();

    virtual void AttachDetachWidget(const WidgetID& id, const LXIID& protocol, bool16 attach);
    virtual void AttachDetachDropDownList(const WidgetID& id, bool16 attach, bool16 alsoPanelData = false);
    virtual void AttachDetachPopupSlider(const WidgetID& id, bool16 attach);
    virtual void AttachDetachColorDropDown(const WidgetID& id, bool16 attach);

    virtual void InitializePopupClassWidget(const WidgetID& id);
    virtual void InitializeLineEndPopupWidget(const WidgetID& id);

    /// kInvalidClass when nothing is selected.
    virtual ClassID GetDropDownListClassValue(const IControlView* widget) const;
    virtual int32 GetDropDownIndex(const IControlView* widget) const;
    virtual LXString GetDropDownString(const IControlView* widget) const;
    virtual LXReal GetEditBoxValue(const IControlView* widget, bool16* isBlank = nullptr) const;
    virtual bool16 GetCheckBoxValue(const IControlView* widget) const;
    virtual bool16 GetIsInUnknownState(const IControlView* widget) const;
    /// The first of the selected swatches.
    virtual UIDRef GetColorUIDRef(const IControlView* widget) const;

    virtual void SetTriState(ITriStateControlData::TriState state, const WidgetID& id);
    /// A class that is not listed leaves the selection alone.
    virtual void SetPopupClassWidgetData(ClassID bossClass, const WidgetID& id);
    /// A string that is not listed selects nothing.
    virtual void SetDropDownData(const LXString& text, const WidgetID& id);
    virtual void SetDropDownData(int32 index, const WidgetID& id);
    virtual void SetEditBoxData(const LXReal& value, const WidgetID& id);
    virtual void SetEditBoxControlState(ITextValue::TextControlState state, const WidgetID& id);
    virtual void SetTextControlData(const LXString& text, const WidgetID& id);
    /// Selects the swatch, or for kInvalidUID the default one. Unless no flag and no ISwatchListOwnerMode asks
    /// for any, it also gives the widget its extra entries, and answers their number.
    virtual int32 SetSwatchListData(UID selected, const WidgetID& id, bool16 withSpecials, bool16 withInternal,
                                    bool16 withGradients);
    /// Lists the swatches that the user is working with, but for the internal ones, and selects the colour.
    virtual void SetColorDropDownList(UID color, const WidgetID& id);

    // Each puts an attribute boss into the edited style. With leaveAnyState, it is no longer in the any state.
    virtual void SetGraphicAttributeData(ILXUnknown* attribute, bool16 leaveAnyState = true);
    virtual void SetXPAttributeData(ILXUnknown* attribute, bool16 leaveAnyState = true);

    /// Enables or disables a widget.
    virtual void UpdateWidget(const WidgetID& id, bool16 enable);
    /// Takes a graphic attribute out of the style, and leaves it in the any state.
    virtual void RemoveAttributeForAnyStateHandling(ClassID attributeClass);

    /// Between the blend modes and the rows of their drop-down list. A dividing line gives the first mode, and
    /// a mode that is not listed gives kNotFound.
    static LXBlendingMode BlendModeFromIndex(int32 index);
    static int32 IndexFromBlendMode(LXBlendingMode mode);

    /// Whether the dialog allows the any state, as InitializeData last found.
    bool16 fAnyStateHandling = false;

private:
    void SetAttached(const WidgetID& id, const LXIID& protocol, bool attach);
    void PutAttribute(LXIID listIID, ILXUnknown* attribute, bool leaveAnyState);
};
