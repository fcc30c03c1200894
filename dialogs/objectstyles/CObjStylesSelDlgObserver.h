#pragma once

#include "dialogs/selectable/SelectableDialogObservers.h"
#include "platform/host/objectstyles/EffectsUI.h"
#include "platform/toolkit/ButtonData.h"

/// The observer of the object styles dialog; put it beside a CObjStylesSelDlgSwitcher.
///
/// As the dialog appears it fetches the style data to edit. From then on it keeps the style's enabled and
/// changed categories, its effects and the panels in step with the check boxes of the trees. A subclass names
/// the style in InitializeStyleInfo, and applies it in FireApplyCommand.
///
/// On every protocol that it hears, changed-by is null or an interface.
class GIZMOTRAY_EXPORT CObjStylesSelDlgObserver : public CSelectableDialogObserver {
public:
    using CSelectableDialogObserver::CSelectableDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    void FireOffEndDialogCmd(bool16 keepChanges) override;
    /// The row of the panel that is selected in the category tree; 0 while the observer is not attached.
    int32 GetSelectedPanelIndex() override;

    /// Called by AutoAttach. It does nothing unless the boss has an IDialogMode.
    virtual void InitializeData();
    /// Called for each change while Preview is on, and for OK while it is off. Here it is UpdateTargetInfo.
    virtual void FireApplyCommand(void* changedBy);
    /// Counts the categories of a panel among the changed ones. Makes style data when the dialog has none.
    virtual void UpdateTargetInfo(void* changedBy);
    virtual void SelectEffectPanelForNode(const NodeID& node);
    /// Called when a check box other than Preview changes. Answer true to have the preview taken back, and not
    /// applied.
    virtual bool16 UpdateXPPanelsCategoryInfo(const WidgetID& /*box*/) { return false; }
    /// Called by InitializeData for the name of the style to edit or to make.
    virtual void InitializeStyleInfo(LXString& /*name*/) {}

    /// The name of the style in the boss's IUIDData, or else its IOriginalStyleName.
    LXString GetOriginalStyleName();
    /// Puts the categories among the style's changed and enabled ones, or takes them out of both.
    void UpdateChangedCategoryInfoInTarget(const bool16& remove, const R8Vector<ClassID>& categories);

    /// The style that a preview has made. Its name becomes the original name when Preview is turned on, and
    /// when the name is edited during a preview. Each end-dialog command resets it.
    UID fStyleUID;

private:
    using TriState = ITriStateControlData::TriState;

    /// What a change leaves to be done once it has been handled.
    struct FollowUp {
        bool refreshName = false;
        bool okPressed = false;
        bool takePreviewBack = false;
    };

    FollowUp HandleChange(const ClassID& change, IControlView* widget, const LXIID& protocol, void* changedBy);
    bool IsPreviewSelected() const;
    void RefreshOriginalName();
    void HandleTargetSettingsPanelChange(const bool16& selectEffect);
    void SwitchTargetSettingsPanel(IControlView* tree);

    void HandleCategoryCheckBoxMessage(const ClassID& change, const ILXUnknown* sender, void* changedBy);
    void UpdateChangedCategoryInfo(const bool16& remove, void* changedBy);
    void UpdateCategoryInfo(void* changedBy);
    void UpdateCurrentPanel();

    void HandleEffectsDlgCheckBoxMessage(const ClassID& change, void* changedBy);
    void UpdateChangedCategoryInfoByXPPanels(const bool16& remove, void* changedBy);
    void SetXPPanelsApplyState(const LXString& panelName, const IXPSelectablePanelHandler::ApplyState& state);
    void UpdateXPRadioButtons(const TriState& on, const TriState& off, const TriState& ignored);

    bool16 fAttached = false;
    /// How often Preview has been turned on since the last end-dialog command.
    int32 fPreviewCount = 0;
    IXPUIUtils::Token fEffectsToken = IXPUIUtils::kNoToken;
    int32 fDialogMode = 0;
};
