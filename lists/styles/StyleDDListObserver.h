#pragma once

#include "core/selection/ActiveSelectionObserver.h"
#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"

class IControlView;
class IDocument;
class IPanelControlData;
class IStyleGroupManager;
class IStyleNameTable;
class IStyleSuite;
template <class Item>
class ListLazyNotificationData;

/// The observer of a drop-down that lists one table of styles. It keeps a row for each style of the current
/// workspace, shows the style of the active selection, with a "+" while the selection overrides it, and applies
/// the style that the user chooses.
///
/// The rows of a flat table are made from the subclass's view resource, row 0 standing for no style. Those of a
/// grouped table are left to the boss's IStyleGroupListControlData.
class GIZMOTRAY_EXPORT StyleDDListObserver : public ActiveSelectionObserver {
public:
    explicit StyleDDListObserver(ILXUnknown* boss);

    void AutoAttach() override;
    void AutoDetach() override;
    void LazyUpdate(ISubject* subject, const LXIID& protocol, const LazyNotificationData* data) override;

    /// Listens to the changes of the workspace's styles.
    void AttachTo(UIDRef workspace);
    void DetachFromWorkspace();

protected:
    static constexpr int32 kNoRow = -1;
    static constexpr int32 kNoStyleRow = 0;

    void HandleSelectionChanged(const ISelectionMessage* message) override;
    void HandleSelectionUpdate(const ClassID& change, ISubject* subject, const LXIID& protocol,
                               void* changedBy) override;

    // The subclass remembers which row carries the "+", and which was shown last; each kNoRow at first.
    virtual void SetOverrideIconIndex(int32 row) = 0;
    virtual int32 GetOverrideIconIndex() const = 0;
    virtual void SetSelectedStyleIndex(int32 row) = 0;
    virtual int32 GetSelectedStyleIndex() const = 0;

    virtual int16 GetStyleType() const { return 0; }
    /// The styles of a flat table are read through these two.
    virtual int32 GetNumStyles(const IStyleNameTable* table) const;
    virtual UID GetNthStyle(const IStyleNameTable* table, const int32& index) const;
    /// The interface that the styles have, which is also the protocol of their changes.
    virtual LXIID GetStyleKindIID() const = 0;
    /// The ID under which the workspace has the table.
    virtual LXIID GetStyleNameTableIID() const = 0;
    /// For subclasses; never called here.
    virtual LXIID GetStyleSuiteIID() const = 0;
    virtual LXString GetStyleName(UID style, IDataBase* dataBase) const = 0;
    /// The styles before this index keep their place when the list is sorted.
    virtual int32 GetStartIndex() const { return 1; }
    /// The view resource of a flat list's row, whose boss needs ITextControlData and IUIDData.
    virtual int32 GetItemWidgetRsrcID() const = 0;
    virtual PluginID GetPluginID() const;
    /// The widget on whose subject kStyleShownMsg and kNoSingleStyleShownMsg are announced.
    virtual WidgetID GetStylePanelWidgetID() const = 0;
    virtual LXString GetNoStyleName() const = 0;
    virtual bool16 SortStyleListWhenRebuildList() const { return false; }
    /// Whether row 0 too gets the "+".
    virtual bool16 AllowToAddOverrideToNone() const { return false; }

    // The selection's styles are read and set through these four, which ask its IStyleSuite.
    virtual UID GetFirstStyle() const;
    virtual bool16 IsStyleOverridden(UID style) const;
    virtual int32 CountStyles() const;
    /// Answers whether the style was applied.
    virtual bool16 ApplyAttributes(UID style);

    // For subclasses that watch the commands on styles; never called here.
    virtual UID GetEditStyleUID(ILXUnknown* command) const = 0;
    virtual UID GetDeleteStyleUID(ILXUnknown* /*command*/) const { return kInvalidUID; }
    virtual bool16 IsValidDeleteStyleCmdProcessed(const ClassID& command) const = 0;
    virtual bool16 IsValidEditStyleCmdProcessed(const ClassID& command) const;
    virtual bool16 IsValidDefaultStyleCmdProcessed(const ClassID& /*command*/) const { return false; }
    virtual bool16 IsValidCopyStyleCmdProcessed(const ClassID& command) const;
    virtual bool16 IsValidUpdateCmdProcessed(const ClassID& /*command*/) const { return false; }
    virtual bool16 IsOtherValidCmdProcessed(const ClassID& /*command*/) const { return false; }

    /// Called by AutoAttach with the active document, which may be null.
    virtual void SetUpDocumentVariable(IDocument* /*document*/) {}
    /// Called whenever a grouped list is filled: append the styles and groups to leave out.
    virtual void GetExcludedStyleList(UIDList& /*excluded*/) const {}
    /// Called whenever a grouped list is rebuilt: append the kinds of style for whose sake a group is listed.
    virtual void FillChildTypeList(R8Vector<LXIID>& childTypes) const;

    /// Rebuilds the rows when forced, or when they no longer match the table. Answers whether it did.
    bool16 FillStyleList(bool16 force);
    void RebuildList(const UIDList* styles);
    bool16 StyleListChanged(const UIDList* styles, const IPanelControlData* rows) const;
    /// FillStyleList, and then shows the selection's style.
    void UpdateList(bool16 force);
    void AddStyleToList(UID style, IDataBase* dataBase, const LXString* name);
    /// Leaves row 0 selected.
    void RemoveStyleFromList(UID style);
    /// Shows the style of the selection, or the given one, without applying it.
    void SelectStyle();
    void SelectStyle(UID style);
    /// Applies the style of the selected row.
    void NotifyDDListSelectionChanged();
    void NotifyObserver(ClassID message);
    /// Follows the document, or with null the session. Answers whether that is another workspace than before.
    bool16 ObserveDocument(IDocument* document);
    InterfacePtr<ISubject> QueryStylePanelSubject() const;
    void AddOverrideIcon(int32 row);
    void ClearOverrideIcon(int32 row);
    /// Only if the row that was shown last carries it.
    void ClearOverrideIcon();
    void SetItemWidgetTextControlData(const LXString& text, int32 row);
    /// Appends the row that stands for no style.
    void BuildNoStyle(const IStyleNameTable* table, IDataBase* dataBase, IPanelControlData* rows);
    void BuildNoStyle(const IStyleGroupManager* table, IDataBase* dataBase, IPanelControlData* rows);

private:
    int32 GetStyleIndex(UID style) const;

    void FollowDocument(IDocument* document);
    void HoldDocumentSubject(InterfacePtr<ISubject> subject);
    void HandleDocumentChange(const LazyNotificationData* data);
    template <class Item>
    void HandleTableChange(const LazyNotificationData* data);
    template <class Item>
    bool AddAndRemoveRows(const ListLazyNotificationData<Item>& changes, const IStyleNameTable* table);
    void Refill();
    void SelectRow(int32 row, bool16 invalidate);
    InterfacePtr<IStyleSuite> QueryStyleSuite() const;

    bool IsGrouped() const;
    InterfacePtr<IStyleNameTable> QueryCurrentTable() const;
    UIDList CollectStyles() const;
    void SortByName(UIDList& styles) const;
    void RebuildGroupedList();
    void RebuildFlatList(const UIDList& styles);
    bool RowShows(const IPanelControlData* rows, int32 row, const UIDRef& style) const;
    int32 FindSortedPlace(const IPanelControlData* rows, const LXString& name) const;
    void InsertRow(IPanelControlData* rows, int32 index, const UIDRef& style, const LXString& text) const;

    UIDRef fWorkspace;
    InterfacePtr<ISubject> fDocumentSubject;
};
