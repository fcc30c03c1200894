// Attaching, fetching the style, and sorting out the changes.

#include "dialogs/objectstyles/CObjStylesSelDlgObserver.h"

#include "dialogs/objectstyles/EditedStyle.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/host/ClassPlugIns.h"
#include "platform/host/Silenced.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/host/swatches/Swatches.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

using Attachment = KeyValuePair<WidgetID, LXIID>;

// Each pair names a widget and the protocol on which it is heard.
constexpr Attachment kNameField{kStyleNameFieldID, ITextControlData::kIID};
constexpr Attachment kCategoryTree{kCategoryTreeID, ITreeViewController::kIID};
constexpr Attachment kExtraCategoryTree{kExtraCategoryTreeID, ITreeViewController::kIID};
// AutoAttach and AutoDetach both walk this table, so a widget added here is handled in both.
constexpr Attachment kEffectWidgets[] = {
    {kEffectOnBoxID, ITriStateControlData::kIID},
    {kEffectOffBoxID, ITriStateControlData::kIID},
    {kEffectIgnoredBoxID, ITriStateControlData::kIID},
    {kEffectTargetDropDownID, IStringListControlData::kIID},
};
// These are heard on the dialog's own boss and not on a widget.
constexpr LXIID kDialogProtocols[] = {kPanelChangedProtocol, kCategoryCheckBoxProtocol,
                                      kEffectCheckBoxProtocol};

/// While a preview of one of these is taken back, the style is guarded.
constexpr ClassID kGuardedCategories[] = {ClassID{0x37C8}, ClassID{0x37C9}};

IWorkspaceObject* GetContextWorkspace()
{
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    return static_cast<IWorkspaceObject*>(context->GetContextInterface(IWorkspaceObject::kIID));
}

InterfacePtr<IObjectStyleSource> QueryStyleSource()
{
    const auto utils = UtilsBoss::QueryUtils<IObjStylesUIUtils>();
    return utils->QueryStyleSource(GetExecutionContextSession()->GetActiveContext());
}

InterfacePtr<ILXUnknown> CreateNewStyle(const LXString& name)
{
    auto style = QueryStyleSource()->CreateStyleData(name);
    // Style data without this interface is returned just as the source made it.
    if (InterfacePtr<IKeyedStringData> exports{style}) {
        exports->SetEntry("EPUB", {"", "", ""});
        exports->SetCustomized(false);
        exports->SetExported(true);
    }
    return style;
}

void ForgetChangedCategories(const ILXUnknown* style)
{
    if (InterfacePtr<IChangedCategoryList> changed{style})
        changed->Clear();
}

// Reads the edited style through the dialog, so the style must be in its holder before this is
// called.
void FillCategoryData(const ILXUnknown* dialog)
{
    const InterfacePtr<ICategoryData> data{dialog};
    const auto references = QueryEditedStyle<IStyleReferences>(dialog);
    if (!data || !references)
        return;

    const IWorkspaceObject* workspace = GetContextWorkspace();
    data->SetBaseStyle(references->GetBaseStyle(workspace));
    RefreshCategoryEntries(dialog);
    data->SetLinkedStyle(references->GetLinkedStyle(workspace));
}

UID GetDefaultSwatch()
{
    const auto swatches =
        UtilsBoss::QueryUtils<ISwatchUtils>()->QuerySwatchList(GetDataBase(GetContextWorkspace()));
    return swatches ? swatches->GetDefaultSwatch() : kInvalidUID;
}

void FillEffectAttributeData(const ILXUnknown* dialog)
{
    const InterfacePtr<IEffectAttributeData> data{dialog};
    if (!data)
        return;
    // Cleared before the attributes are looked up, so a style that has none leaves no values of an
    // earlier one behind.
    data->Clear();

    const auto attributes = QueryEditedStyle<IStyleAttributeList>(dialog, kTransparencyAttributesIID);
    const auto effects = UtilsBoss::QueryUtils<IXPUtils>();
    const UID defaultSwatch = GetDefaultSwatch();
    for (int32 i = 0; attributes && i < attributes->GetCount(); ++i) {
        const ClassID attributeClass = attributes->GetClassAt(i);
        const XPAttributeType type = effects->GetAttributeType(attributeClass);
        XPAttributeValue value =
            effects->GetAttributeValue(type, Typed<IAttributeValueSource>(attributes->QueryAttribute(
                                                 attributeClass, IAttributeValueSource::kIID)));
        // A swatch attribute without a valid swatch takes the default one of the workspace's
        // database. If there is no swatch list, the UID stays invalid.
        if (value.kind == XPAttributeValue::kSwatch && !value.uid.IsValid())
            value.uid = defaultSwatch;
        // Filling the data is not an edit, hence no notification.
        data->Add(type, value, /*isKnown=*/true, /*notify=*/false);
    }
}

void StartBlankStyle(IEditedStyleHolder* holder)
{
    const auto style = CreateObject<ILXUnknown>(kStyleDataBoss, kAnyInterfaceIID);
    holder->Set(style);
    UtilsBoss::QueryUtils<IStyleDataInitializer>()->Initialize(style);
    // Comes last, so that nothing the initialization may have marked counts as a change made in
    // the dialog.
    ForgetChangedCategories(style);
}

bool HasChangedGuardedCategory(const ILXUnknown* dialog)
{
    const auto changed = QueryEditedStyle<IChangedCategoryList>(dialog);
    return changed &&
           std::ranges::any_of(kGuardedCategories, [&](ClassID each) { return changed->Contains(each); });
}

LXString GetStoredName(const ILXUnknown* dialog)
{
    const InterfacePtr<IOriginalStyleName> name{dialog};
    return name ? name->Get() : kNullString;
}

/// Invalid without a tree, or a selection.
NodeID FirstSelectedNode(const IControlView* tree)
{
    const InterfacePtr<ITreeViewController> controller{tree};
    const NodeIDList selection = controller ? controller->GetSelectedItems() : NodeIDList{};
    return selection.empty() ? kInvalidNodeID : selection.front();
}

WidgetID PanelOfNode(const IXPPanelManager* manager, const NodeID& node)
{
    const int32 index = manager->GetPanelIndex(node);
    // A negative index means that the node has no panel, and it must not be used to ask for a
    // widget ID.
    return index < 0 ? kInvalidWidgetID : manager->GetPanelWidgetID(index);
}

} // namespace

void CObjStylesSelDlgObserver::AutoAttach()
{
    CSelectableDialogObserver::AutoAttach();

    const InterfacePtr<IPanelControlData> panel{this};
    for (const auto& [widget, protocol] : {kNameField, kExtraCategoryTree, kCategoryTree})
        AttachToWidget(widget, protocol, panel);
    for (const auto& [widget, protocol] : kEffectWidgets)
        AttachToWidget(widget, protocol, panel);
    for (LXIID protocol : kDialogProtocols)
        AttachOnce(this, protocol);
    AttachToWidget(kPreviewButtonWidgetID, ITriStateControlData::kIID, panel);

    // The data has to be in place before the effects are set up. The next call passes false, so it
    // registers the observer but does not switch the panel.
    InitializeData();
    HandleTargetSettingsPanelChange(/*selectEffect=*/false);
    // Set last: until then GetSelectedPanelIndex answers 0 and does not consult the tree, which is
    // still being filled.
    fAttached = true;
}

void CObjStylesSelDlgObserver::AutoDetach()
{
    CSelectableDialogObserver::AutoDetach();

    const InterfacePtr<IPanelControlData> panel{this};
    for (const auto& [widget, protocol] : {kNameField, kCategoryTree, kExtraCategoryTree})
        DetachFromWidget(widget, protocol, panel);
    for (const auto& [widget, protocol] : kEffectWidgets)
        DetachFromWidget(widget, protocol, panel);
    // The token is handed back here and cleared below, so that a later AutoAttach registers
    // afresh.
    UtilsBoss::QueryUtils<IXPUIUtils>()->ReleaseObserver(this, fEffectsToken);
    for (LXIID protocol : kDialogProtocols)
        DetachIfAttached(this, protocol);

    fAttached = false;
    fEffectsToken = IXPUIUtils::kNoToken;
}

void CObjStylesSelDlgObserver::InitializeData()
{
    const InterfacePtr<IDialogMode> mode{this};
    if (!mode)
        return;
    fDialogMode = mode->Get();

    LXString name;
    // The subclass supplies the name, which then serves either to create a style or to find an
    // existing one. Without an override it stays empty.
    InitializeStyleInfo(name);
    const auto style =
        fDialogMode == kNewStyleMode ? CreateNewStyle(name) : QueryStyleSource()->QueryStyleData(name);
    // From here on the changed list holds only what is done in the dialog.
    ForgetChangedCategories(style);
    // The two fill functions below find the style through this holder, so this step cannot move
    // after them.
    if (InterfacePtr<IEditedStyleHolder> holder{this})
        holder->Set(style);

    FillCategoryData(this);
    FillEffectAttributeData(this);
    if (InterfacePtr<ITreeViewMgr> tree{FindDescendant(this, kCategoryTreeID)})
        tree->RebuildTree(/*collapseAll=*/true);
}

void CObjStylesSelDlgObserver::Update(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                      void* changedBy)
{
    // The base may close the dialog, which gives up the last other references to this boss and the subject's.
    const auto self = Hold(this);
    const auto sender = Hold(subject);
    CSelectableDialogObserver::Update(change, subject, protocol, changedBy);

    const InterfacePtr<IControlView> widget{subject};
    // The base has already dealt with Cancel. Going on could apply the style once more or replace
    // the original name.
    if (widget && widget->GetWidgetID() == kCancelButtonWidgetID)
        return;
    // A change from something other than a widget asks for no follow-up, but it is still applied
    // while Preview is on.
    const FollowUp next = widget ? HandleChange(change, widget, protocol, changedBy) : FollowUp{};

    // OK applies only with Preview off and a count of 0, while other changes apply only with
    // Preview on. The count is read after the base has had its turn, and FireOffEndDialogCmd may
    // have set it to 0 by then.
    const bool applies = next.okPressed ? fPreviewCount <= 0 && !IsPreviewSelected() : IsPreviewSelected();
    if (applies && next.takePreviewBack)
        CDialogObserver::FireOffEndDialogCmd(/*keepChanges=*/false);
    else if (applies)
        FireApplyCommand(changedBy);

    // Comes after the apply step, because a subclass may only then have made the style whose name
    // is read.
    if (next.refreshName)
        RefreshOriginalName();
}

auto CObjStylesSelDlgObserver::HandleChange(const ClassID& change, IControlView* widget, const LXIID& protocol,
                                            void* changedBy) -> FollowUp
{
    // The order of the branches matters, since the first match ends the search. The name field is
    // recognized by its ID whatever the protocol, and Preview is kept out of the tri-state branch
    // so that it reaches its own further down.
    FollowUp next;
    const WidgetID id = widget->GetWidgetID();
    if (id == kStyleNameFieldID) {
        // Without a preview there is no style yet whose name could be taken over.
        next.refreshName = IsPreviewSelected();
    } else if (protocol == IStringListControlData::kIID && change == kDropDownSelectionMsg) {
        HandleTargetSettingsPanelChange(/*selectEffect=*/true);
    } else if (protocol == ITreeViewController::kIID) {
        // Selections in other trees, such as the category tree, end here without further work.
        if (id == kEffectsTreeID || id == kExtraCategoryTreeID)
            SwitchTargetSettingsPanel(widget);
    } else if (protocol == kEffectCheckBoxProtocol) {
        HandleEffectsDlgCheckBoxMessage(change, changedBy);
        UpdateCurrentPanel();
    } else if (protocol == ITriStateControlData::kIID && id != kPreviewButtonWidgetID) {
        next.takePreviewBack = UpdateXPPanelsCategoryInfo(id);
    } else if (protocol == kPanelChangedProtocol) {
        UpdateTargetInfo(changedBy);
    } else if (protocol == kCategoryCheckBoxProtocol) {
        HandleCategoryCheckBoxMessage(change, widget, changedBy);
    } else if (id == kPreviewButtonWidgetID && IsPreviewSelected()) {
        // Only turning Preview on counts. On, off and on again gives 2, and turning it off does
        // not lower the number.
        ++fPreviewCount;
        next.refreshName = true;
    } else if (id == kOKButtonWidgetID) {
        next.okPressed = true;
    }
    return next;
}

bool CObjStylesSelDlgObserver::IsPreviewSelected() const
{
    // A dialog without the box counts as having Preview off.
    const InterfacePtr<ITriStateControlData> box{FindDescendant(this, kPreviewButtonWidgetID)};
    return box && box->IsSelected();
}

void CObjStylesSelDlgObserver::FireApplyCommand(void* changedBy)
{
    UpdateTargetInfo(changedBy);
}

void CObjStylesSelDlgObserver::UpdateTargetInfo(void* changedBy)
{
    // Has to come first: with an empty holder there would be no list below to take the categories.
    if (InterfacePtr<IEditedStyleHolder> holder{this}; holder && !holder->Get())
        StartBlankStyle(holder);

    if (const auto changed = QueryEditedStyle<IChangedCategoryList>(this)) {
        // The cast relies on changed-by being null or an interface, whichever protocol brought the
        // change.
        for (ClassID category : CategoriesOfPanel(static_cast<ILXUnknown*>(changedBy)))
            changed->Add(category);
    }
}

void CObjStylesSelDlgObserver::FireOffEndDialogCmd(bool16 keepChanges)
{
    const auto source = QueryStyleSource();
    // Declared outside the condition so that the guard lives until the method returns, and so
    // covers the base's command below.
    std::unique_ptr<StyleGuard> guard;
    // Three things must meet: the changes are dropped, a preview was made, and a guarded category
    // is among the changed ones. In other cases there is no guard.
    if (!keepChanges && fPreviewCount > 0 && HasChangedGuardedCategory(this))
        guard = source->GuardStyle(GetStoredName(this));

    // Reset only after the test above, which needs the count.
    fPreviewCount = 0;
    fStyleUID = kInvalidUID;
    CDialogObserver::FireOffEndDialogCmd(keepChanges);
}

void CObjStylesSelDlgObserver::RefreshOriginalName()
{
    const auto style = Instantiate<IStyleGroupHierarchy>({GetDataBase(GetContextWorkspace()), fStyleUID});
    // If the style cannot be had, the stored name stays as it was.
    if (InterfacePtr<IOriginalStyleName> name{this}; name && style)
        name->Set(style->GetName(/*withGroups=*/false));
}

LXString CObjStylesSelDlgObserver::GetOriginalStyleName()
{
    const InterfacePtr<IUIDData> reference{this};
    const auto style = reference ? Instantiate<IStyleGroupHierarchy>(reference->Get()) : nullptr;
    // The style's present name wins. The stored one serves both when there is no reference and
    // when the style cannot be reached.
    return style ? style->GetName(/*withGroups=*/false) : GetStoredName(this);
}

int32 CObjStylesSelDlgObserver::GetSelectedPanelIndex()
{
    if (!fAttached)
        return 0;

    // No selection is a different answer from row 0, which is a real row.
    const NodeID node = FirstSelectedNode(FindDescendant(this, kCategoryTreeID));
    if (!node.IsValid())
        return ISelectableDialogSwitcher::kNoRow;

    const InterfacePtr<IXPPanelManager> manager{this};
    const WidgetID panel = PanelOfNode(manager, node);
    // A panel without a view has no row, so the switcher is asked only once the view is known to
    // exist.
    return manager->GetPanelView(panel) ? Peek<ISelectableDialogSwitcher>(this)->GetDialogPanelIndex(panel)
                                        : ISelectableDialogSwitcher::kNoRow;
}

void CObjStylesSelDlgObserver::HandleTargetSettingsPanelChange(const bool16& selectEffect)
{
    const auto effectsUI = UtilsBoss::QueryUtils<IXPUIUtils>();
    const InterfacePtr<ISelectableDialogSwitcher> switcher{this};
    NodeID node;
    // The call takes the old token, returns the one to keep, and fills in the node, which is empty
    // before it.
    fEffectsToken = effectsUI->RegisterObserver(switcher, this, fEffectsToken, node);
    const auto* effect = node.As<EffectsDlgNodeID>();
    if (!selectEffect || !effect)
        return;

    const Silenced container{effectsUI->GetContainer(switcher, effect->GetTarget())};
    const InterfacePtr<IEffectPickedFlag> picked{this};
    // Selecting the panel may change this flag. It is put back afterwards, so that a new target
    // does not pass for an effect picked by the user.
    const bool wasPicked = picked && picked->Get();
    SelectEffectPanelForNode(node);
    if (picked)
        picked->Set(wasPicked);
}

void CObjStylesSelDlgObserver::SwitchTargetSettingsPanel(IControlView* tree)
{
    const NodeID node = FirstSelectedNode(tree);
    if (!node.IsValid())
        return;

    // Keeps the tree quiet until the method returns, so that switching the panel does not come
    // back as another selection.
    const Silenced silenced{tree};
    // Set before the switch, so that code which runs during it already sees the effect as picked.
    if (InterfacePtr<IEffectPickedFlag> picked{this})
        picked->Set(true);
    SelectEffectPanelForNode(node);
}

void CObjStylesSelDlgObserver::SelectEffectPanelForNode(const NodeID& node)
{
    // A node without a panel leaves the current one showing.
    if (const WidgetID panel = PanelOfNode(Peek<IXPPanelManager>(this), node); panel.IsValid())
        Peek<ISelectableDialogSwitcher>(this)->SwitchDialogPanelByID(panel);
}
