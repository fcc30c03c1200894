#pragma once

#include "core/plugin/Export.h"
#include "platform/host/styles/StyleLists.h"

#include <unordered_set>

class IControlView;
class IPanelControlData;
class IStyleGroupHierarchy;

/// Makes the rows of a style list or drop-down: the styles of a workspace, nested in their groups, between
/// custom elements at the top and at the bottom, and last, behind a separator, the action that the boss names.
///
/// The boss also needs IUIDData for the workspace, IUIDListData with the styles and groups to leave out, a
/// panel for the rows and IDropDownListController. It may have IGroupRowsDisabledFlag and IActionProvider.
///
/// Custom elements get their rows in BuildList, or at once when the list has been built. One without a name is
/// not kept.
class GIZMOTRAY_EXPORT CStyleGroupListControlData : public CLXUnknown<IStyleGroupListControlData> {
public:
    explicit CStyleGroupListControlData(ILXUnknown* boss);

    void SetupWorkspace(const UIDRef& workspace) override;
    /// A kind that is listed already loses its icon.
    void AppendInterfaceID(const LXIID& kind) override;
    void RemoveInterfaceID(const LXIID& kind) override;
    void SetupSelectedStyle(UID style) override { fSelectedStyle = style; }
    /// When none has been set up, that of the active context is taken and kept.
    UIDRef GetWorkspace() override;
    R8Vector<LXIID> GetInterfaceIDList() const override;
    /// A style without a row leaves no row selected.
    void Select(UID style, bool16 invalidate = true, bool16 notify = true) override;
    UID GetSelectedStyle() const override;
    void BuildList(bool16 leaveOutRootStyles) override;
    void SetStyleIconResource(const LXIID& kind, const LXRsrcID& icon) override;
    LXRsrcID GetStyleIconResource(const LXIID& kind) const override;
    bool16 IsListSetup() const override { return fIsSetUp; }
    /// An element that exists already takes the icon, which shows after the next BuildList.
    void AddCustomElement(const LXString& name, bool16 atTop, RsrcID icon = 0,
                          PluginID iconPlugIn = kInvalidPlugin) override;
    bool16 RemoveCustomElement(const LXString& name) override;
    LXString GetSelectedCustomElement() const override;
    /// A bottom element is always redrawn and announced.
    void SelectCustomElement(const LXString& name, bool16 invalidate = true, bool16 notify = true) override;
    LXRsrcID GetCustomElementIconResource(const LXString& name) const override;
    void ResetAll() override;
    void AppendChildTypeIID(const LXIID& childType) override;

    virtual ~CStyleGroupListControlData();

protected:
    using UIDSet = std::unordered_set<UID>;

    /// Appends the rows of all that is inside the node, one level deeper than those being made.
    void AddStyles(const IStyleGroupHierarchy* node, IPanelControlData* rows, const UIDSet& excluded,
                   const LXRsrcID& icon);
    /// A row that is in no panel yet; null when the name is empty.
    InterfacePtr<IControlView> CreateItemWidget(const LXString& name, int32 level, bool16 disabled,
                                                const LXRsrcID& icon) const;
    InterfacePtr<IControlView> CreateItemWidget(const UIDRef& styleOrGroup, int32 level, bool16 disabled,
                                                const LXRsrcID& icon) const;
    void DisableStyleGroups();
    int32 GetModalDialogWithPreviewCount() const;
    /// With atVeryEnd, a bottom element goes below the custom action too.
    void PrivateAddCustomElement(const LXString& name, bool16 atTop, RsrcID icon, PluginID iconPlugIn,
                                 bool16 atVeryEnd);
    bool16 GetCustomActionAdded() const { return fCustomActionAdded; }
    void SetCustomActionAdded(bool16 added) { fCustomActionAdded = added; }

private:
    using Elements = R8Vector<KeyValuePair<LXString, LXRsrcID>>;

    InterfacePtr<IPanelControlData> QueryPanelData();
    InterfacePtr<const IPanelControlData> QueryConstPanelData() const;

    void AddElementRows(const Elements& elements, IPanelControlData* rows) const;
    void AddStylesOfKinds(const UIDRef& workspace, IPanelControlData* rows, UIDSet& excluded,
                          bool16 leaveOutRootStyles);
    bool HasListableContent(const IStyleGroupHierarchy* group, const UIDSet& excluded) const;
    bool DisablesGroups() const;
    void AddCustomAction();
    void DropCustomAction();
    int32 CountRows() const;
    int32 RowOfBottomElement(int32 index) const;
    int32 GetSelectedRow() const;
    void SelectRow(int32 row, bool16 invalidate, bool16 notify);
    void RemoveRow(int32 row);

    UID fSelectedStyle;
    bool16 fIsSetUp = false;
    int32 fDepth = 0;
    bool16 fCustomActionAdded = false;
    Elements fTopElements;
    Elements fBottomElements;
    R8Vector<KeyValuePair<LXIID, LXRsrcID>> fKinds;
    R8Vector<LXIID> fChildTypes;
    /// Empty unless the last build added the action.
    LXString fCustomActionName;
};
