/*
 * Runs one parameterized test over a table in which each row holds a class name and a function
 * that makes an object and lets it end before returning. Derived supplies the concrete subclass
 * and takes its constructors through Forwarding; specialisations of it fill the hooks that some
 * classes leave open. OnBoss places the object on a boss, Alone holds it by itself, and Made asks
 * the class's own Create, so that one uses no Derived. The specialisations have to come before the
 * table, because its rows instantiate Derived. The fixture supplies the running host and, after
 * the row has returned, checks that nothing stayed behind in it.
 */
#include "core/controls/C9PointProxyEH.h"
#include "core/controls/CVDEditBoxEventHandler.h"
#include "core/controls/ControlEventHandlers.h"
#include "core/controls/GroupButtonPanelEH.h"
#include "core/controls/MenuPopupEventHandler.h"
#include "core/controls/ShortcutEditBoxEH.h"
#include "core/controls/typeahead/TypeaheadComboxEditBoxEH.h"
#include "core/controls/typeahead/TypeaheadDropDownEH.h"
#include "core/controls/typeahead/TypeaheadEditBoxEH.h"
#include "core/data/AssociatedWidgetAttributes.h"
#include "core/data/CCounterControlData.h"
#include "core/data/CIntegerControlData.h"
#include "core/data/CPanelControlData.h"
#include "core/data/CVDControlData.h"
#include "core/data/InLineEditEditingAttributes.h"
#include "core/drawing/ColorizedIcon.h"
#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "core/drawing/PNGIcon.h"
#include "core/drawing/RedrawInterruption.h"
#include "core/drawing/WFontContext.h"
#include "core/editbox/EditBoxViews.h"
#include "core/editbox/EditboxScrapSuite.h"
#include "core/events/CEventHandler.h"
#include "core/events/KeyFocusHandler.h"
#include "core/observers/CControlViewObservers.h"
#include "core/observers/CWidgetCreator.h"
#include "core/observers/CWidgetObserver.h"
#include "core/observers/ControlDataObservers.h"
#include "core/plugin/GizmotrayPlugIn.h"
#include "core/plugin/PlugIn.h"
#include "core/selection/ActiveSelectionObserver.h"
#include "core/selection/CConcreteSelection.h"
#include "core/selection/GraphicStateDefnObserver.h"
#include "core/selection/GraphicStateObserver.h"
#include "core/selection/SelectionDocumentObserver.h"
#include "core/selection/SelectionHighlightObserver.h"
#include "core/swatches/CRenderingObjectDrawer.h"
#include "core/swatches/ColorListControlData.h"
#include "core/swatches/SwatchesObserver.h"
#include "core/values/CMeasureType.h"
#include "core/values/CTextDataValidation.h"
#include "core/values/CTextValue.h"
#include "core/values/StyleNameValidation.h"
#include "core/values/TextValues.h"
#include "core/views/ClickableStaticTextView.h"
#include "core/views/DoubleBufferedControlView.h"
#include "core/views/GridPanel.h"
#include "core/views/OwnerDrawDDItems.h"
#include "core/views/PanelWithBorderView.h"
#include "core/views/StaticTextLineBreaker.h"
#include "core/views/ThinViews.h"
#include "core/views/ToolBoxIconButtonView.h"
#include "dialogs/alerts/CClientAlertImpl.h"
#include "dialogs/alerts/KSClientAlertImpl.h"
#include "dialogs/alerts/KestrinMessageBoxWithTheme.h"
#include "dialogs/base/AbstractDialogObserver.h"
#include "dialogs/base/CDialog.h"
#include "dialogs/base/CDialogController.h"
#include "dialogs/base/CDialogObserver.h"
#include "dialogs/base/CPreviewDialogErrorHandler.h"
#include "dialogs/base/ModalDialogState.h"
#include "dialogs/files/WOpenFileDialogBase.h"
#include "dialogs/files/WOpenSaveDlgEventHandler.h"
#include "dialogs/files/WOpenSaveDlgUtils.h"
#include "dialogs/files/WSaveFileDialogBase.h"
#include "dialogs/loadstyles/CLoadStyleDialog.h"
#include "dialogs/loadstyles/LoadStyleElement.h"
#include "dialogs/loadstyles/LoadStyleElementList.h"
#include "dialogs/loadstyles/LoadStyleListNodeID.h"
#include "dialogs/objectstyles/CObjStylesSelDlgObserver.h"
#include "dialogs/objectstyles/CObjStylesSelDlgSwitcher.h"
#include "dialogs/objectstyles/CObjStylesSelectablePanelInfoData.h"
#include "dialogs/objectstyles/CObjStylesSubPanelsObserver.h"
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "dialogs/selectable/CSelectableDialogController.h"
#include "dialogs/selectable/CSelectableDialogSwitcher.h"
#include "dialogs/selectable/Creators.h"
#include "dialogs/selectable/DropDownSelDlgSwitcher.h"
#include "dialogs/selectable/SelectableDialogObservers.h"
#include "lists/dragdrop/ButtonDragDropTargets.h"
#include "lists/dragdrop/CDDTargetSwatchFlavorHelper.h"
#include "lists/dragdrop/CDragDropSource.h"
#include "lists/dragdrop/CDragDropTarget.h"
#include "lists/dragdrop/CDragDropTargetFlavorHelper.h"
#include "lists/dragdrop/CDragDropTarget_Extensible.h"
#include "lists/dragdrop/CTreeViewDragDropTarget.h"
#include "lists/dragdrop/ListBoxDragDrop.h"
#include "lists/inplace/InLineEditController.h"
#include "lists/inplace/InLineEditEventHandlers.h"
#include "lists/inplace/InLineEditEventMonitor.h"
#include "lists/inplace/InLineEditView.h"
#include "lists/listbox/CTreeBasedListBoxController.h"
#include "lists/listbox/ListBoxControlData.h"
#include "lists/listbox/ListBoxWidgetMgrs.h"
#include "lists/nodes/ListAdapters.h"
#include "lists/nodes/NodeIDs.h"
#include "lists/styles/CStyleGroupListControlData.h"
#include "lists/styles/DropDownTypeAhead.h"
#include "lists/styles/GenericFindListData.h"
#include "lists/styles/StyleDDListObserver.h"
#include "lists/styles/StyleTree.h"
#include "lists/styles/StyleViews.h"
#include "lists/tree/TreeNodeEventHandlers.h"
#include "lists/tree/TreeScrollBarSizes.h"
#include "lists/tree/TreeViewEventHandler.h"
#include "lists/tree/TreeViewPreChildEventHandler.h"
#include "sample/windows/Presentations.h"
#include "sprites/feedback/CRotateSprite.h"
#include "sprites/feedback/CSprite.h"
#include "sprites/feedback/FindMasterItemsIterator.h"
#include "sprites/feedback/NoHandleSprite.h"
#include "sprites/feedback/ShapeOffscreen.h"
#include "sprites/handles/CHandleShape.h"
#include "sprites/handles/CRectHandleShape.h"
#include "sprites/handles/PathHandleShape.h"
#include "sprites/hittest/BaseHitTestHandlerImpl.h"
#include "sprites/hittest/CGraphicPlaceBehaviorUI.h"
#include "sprites/hittest/TableHitTestPolicies.h"
#include "tests/support/HostTest.h"
#include "tools/editing/CPathCreationTracker.h"
#include "tools/editing/CSelectionTracker.h"
#include "tools/editing/CTransformTracker.h"
#include "tools/editing/SplineBaseTracker.h"
#include "tools/editing/SplineResizeTracker.h"
#include "tools/pointer/CCursorProvider.h"
#include "tools/pointer/CMouseInfoEventWatcher.h"
#include "tools/pointer/CToolCursorProvider.h"
#include "tools/pointer/PageItemEventHandler.h"
#include "tools/pointer/PageItemFocus.h"
#include "tools/pointer/PageItemRolloverMouseWatcher.h"
#include "tools/slider/CSliderEH.h"
#include "tools/slider/CSliderTracker.h"
#include "tools/slider/CSliderView.h"
#include "tools/toolbox/CTool.h"
#include "tools/toolbox/CToolChangeSuite.h"
#include "tools/toolbox/ToolRecord.h"
#include "tools/tracking/CLayoutTracker.h"
#include "tools/tracking/CResizeTrackerData.h"
#include "tools/tracking/CTracker.h"
#include "tools/tracking/CTrackerEventHandler.h"
#include "windows/documents/AbstractWindow.h"
#include "windows/documents/CWindowEH.h"
#include "windows/documents/DocumentPresentation.h"
#include "windows/documents/FindPresCriteria.h"
#include "windows/documents/WindowLists.h"
#include "windows/menus/CActionComponent.h"
#include "windows/menus/MenuNodeID.h"
#include "windows/menus/OwnerDrawMenu.h"
#include "windows/menus/WMenuEventHelper.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/panels/SetsDetailControllers.h"
#include "windows/panels/SizePanelDetailController.h"
#include "windows/panels/SplitterPanelController.h"
#include "windows/panorama/CPanorama.h"
#include "windows/panorama/ScrollBarPanoramaSync.h"
#include "windows/workspace/BasePaletteSAXHandler.h"
#include "windows/workspace/CPanelBasedXMLGenerator.h"
#include "writing/input/BaseWritingEventHandler.h"
#include "writing/input/CTextTracker.h"
#include "writing/layout/CTableTracker.h"
#include "writing/layout/CTextSelectTracker.h"
#include "writing/selection/BaseConcreteTextSelection.h"
#include "writing/selection/BaseHiliteObserver.h"
#include "writing/selection/BaseTextSelectionHiliter.h"
#include "writing/view/BaseComposeTask.h"
#include "writing/view/BaseWritingObserver.h"
#include "writing/view/CGalleyDisplayData.h"
#include "writing/view/CWritingPanorama.h"
#include "writing/view/StoryViewData.h"

// Every class that the library exports, made as a plug-in makes it: derived from outside the shared object,
// constructed, and destroyed as its concrete type. That each one compiles and links here shows that its pure
// hooks can be filled from outside, and that its constructors, destructor and type are exported.

namespace {

/// Passes its arguments to Base's constructor, which may be protected, as a plug-in's own class does.
template <class Base>
class Forwarding : public Base {
public:
    // A constructor inherited by a using declaration keeps the access it has in its own class, so
    // inheriting a protected one straight from Base would leave it closed to make_unique. This
    // public template calls it from inside a subclass, where protected is enough, and is itself
    // open to all callers. With an empty pack it serves as the default constructor. Arguments keep
    // their value category: a const lvalue handed in reaches Base as a const lvalue.
    template <class... Arguments>
    explicit Forwarding(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
    }
};

/// A plug-in's subclass. It adds nothing, except where a class leaves hooks to fill: there it fills them with
/// the least that compiles, and a class whose base is no implementation stands on a CLXUnknown.
template <class Base>
class Derived : public Forwarding<Base> {
public:
    using Forwarding<Base>::Forwarding;
};

// core/
template <>
class Derived<C9PointProxyEH> : public Forwarding<C9PointProxyEH> {
public:
    using Forwarding::Forwarding;
    // The parameter has no name because the body does not read it, which holds for the other
    // fillers below too. The override keyword ties each filler to the library's declaration: if a
    // signature changes there, the build stops here instead of leaving a new, unrelated function.
    void SetReferencePosition(Position) override {}
};
// A specialisation replaces the primary template whole and inherits nothing from it, so the using
// declaration has to be repeated in each one. TypeaheadComboxEditBoxEH has a row but no
// specialisation, so it must leave no hook open, or its row would not compile.
template <>
class Derived<TypeaheadEditBoxEH> : public Forwarding<TypeaheadEditBoxEH> {
public:
    using Forwarding::Forwarding;
    bool16 SelectionListSelectItem(int32, bool16, bool16) override { return false; }
    bool16 SelectionListItemIsEnabled(int32) const override { return false; }
    // The lookups answer -1, which cannot be an index, and so agree with the length of 0 that
    // SelectionListGetLength gives: an empty list in which no text is found and no item is enabled
    // or selected.
    int32 SelectionListGetIndex(const LXString&) const override { return -1; }
    int32 SelectionListGetIndexOfPartialString(const LXString&) const override { return -1; }
    int32 SelectionListGetLength() const override { return 0; }
    LXString GetTextDataString() const override { return {}; }
};
// The row for this class makes the observer and queries it back from its boss, but attaches it to
// no subject, so an Update that ignores its change is enough.
template <>
class Derived<CWidgetObserver> : public Forwarding<CWidgetObserver> {
public:
    using Forwarding::Forwarding;
    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
};
// These answers describe one consistent state, a selection that holds nothing: SelectionExists
// says false, the suite query finds nothing, and the calls that select or deselect have no effect.
// The table's row calls none of them itself.
template <>
class Derived<CConcreteSelection> : public Forwarding<CConcreteSelection> {
public:
    using Forwarding::Forwarding;
    void Startup(IDataBase*, const UIDRef&) override {}
    void Shutdown() override {}
    void DeselectAll() override {}
    void SelectAll(IActiveContext*) override {}
    bool16 SelectionExists() const override { return false; }
    // The result is an owning pointer returned by value, so an empty one leaves the caller with no
    // reference to release.
    InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID&) const override { return {}; }
    void UpdateSelectionChangedBroadcastData() override {}
};
// The sibling ActiveSelectionObserver gets by with the primary template. This class does not, and
// neither does GraphicStateObserver, which has a different set of hooks, so the two cannot share
// one filler.
template <>
class Derived<GraphicStateDefnObserver> : public Forwarding<GraphicStateDefnObserver> {
public:
    using Forwarding::Forwarding;
    void UpdateDefinition(IGraphicAttributeSuite*, IGraphicAttrMessage*) override {}
};
// The three hooks split a change by its outcome: a rendering object, none, or an indeterminate
// state. All three need a body, since one left open would keep the class abstract and its row from
// compiling.
template <>
class Derived<GraphicStateObserver> : public Forwarding<GraphicStateObserver> {
public:
    using Forwarding::Forwarding;
    void UpdateToRenderObject(UID, GfxStateRenderObjectChangeMsg*) override {}
    void UpdateToNone(UID, GfxStateRenderObjectChangeMsg*) override {}
    void UpdateToIndeterminate(GfxStateRenderObjectChangeMsg*) override {}
};
// The row names IObserver::kIID twice. The first is the interface under which OnBoss places the
// object, the second goes on to the constructor. Without the first, the constructor's argument
// would be taken for the placement.
template <>
class Derived<SelectionHighlightObserver> : public Forwarding<SelectionHighlightObserver> {
public:
    using Forwarding::Forwarding;
    // No view is found, so there is none to release.
    InterfacePtr<IControlView> QueryControlView() override { return {}; }
};
// Nothing is drawn and the content is never reported dirty, so the two answers agree: no redraw is
// asked for that DrawContent would leave undone.
template <>
class Derived<DoubleBufferedControlView> : public Forwarding<DoubleBufferedControlView> {
public:
    using Forwarding::Forwarding;
    void DrawContent(IGraphicsPort*) override {}
    bool16 IsContentDirty() override { return false; }
};
// The row for CVDOwnerDrawDDItem uses the primary template, so this hook is open in
// COwnerDrawDDItem but not there.
template <>
class Derived<COwnerDrawDDItem> : public Forwarding<COwnerDrawDDItem> {
public:
    using Forwarding::Forwarding;
    bool16 IsItemBeingDrawnInsideWidget() const override { return false; }
};

// lists/
template <>
class Derived<CButtonDragDropTarget_Extensible> : public Forwarding<CButtonDragDropTarget_Extensible> {
public:
    using Forwarding::Forwarding;
    // The ID is value-initialised and names no helper of this test's. CButtonDragDropTarget,
    // without the suffix, needs no filler and uses the primary template.
    ServiceID GetFlavorHelperServiceID() const override { return {}; }
};
// The class leaves one hook open, the handling of a swatch drop. It already stands on an
// implementation, unlike CDragDropTargetFlavorHelper below, so Forwarding can wrap it directly.
template <>
class Derived<CDDTargetSwatchFlavorHelper> : public Forwarding<CDDTargetSwatchFlavorHelper> {
public:
    using Forwarding::Forwarding;
    ErrorCode ProcessSwatchDrop(IDragDropTarget*, IDragDropController*, POINT, ILXUnknown*,
                                const UIDRef&) override
    {
        // Some ErrorCode has to be returned; this one reports no failure for a drop that was not
        // touched.
        return kSuccess;
    }
};
// The source side asks for a content helper where the target side asks for a flavor helper. The
// hooks have different names, so this filler cannot stand in for those of the targets.
template <>
class Derived<CDragDropSource_Extensible> : public Forwarding<CDragDropSource_Extensible> {
public:
    using Forwarding::Forwarding;
    ServiceID GetContentHelperServiceID() const override { return {}; }
};
// Derived is still specialised on the plain class, so the row can name CDragDropTargetFlavorHelper
// as the others do, while the base is its CLXUnknown. Forwarding goes outside the CLXUnknown and
// not inside, so constructor arguments pass through the CLXUnknown first. Wrapping the plain class
// instead would leave the hooks of the unknown interface without an implementation.
template <>
class Derived<CDragDropTargetFlavorHelper> : public Forwarding<CLXUnknown<CDragDropTargetFlavorHelper>> {
public:
    using Forwarding::Forwarding;
    ErrorCode ProcessDragDropCommand(IDragDropTarget*, IDragDropController*, DragDrop::eCommandType) override
    {
        return kSuccess;
    }
    DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget*, DataObjectIterator*,
                                              const IDragDropSource*, const IDragDropController*) const override
    {
        // Declines whatever types are offered, so the success that ProcessDragDropCommand reports
        // does not stand for a drop that was welcome.
        return DragDrop::kWontAcceptTargetResponse;
    }
};
// This hook has the same name as the one in CButtonDragDropTarget_Extensible. It is filled again
// because each specialisation derives from its own base and shares no code with the others.
template <>
class Derived<CDragDropTarget_Extensible> : public Forwarding<CDragDropTarget_Extensible> {
public:
    using Forwarding::Forwarding;
    ServiceID GetFlavorHelperServiceID() const override { return {}; }
};
// With a length of 0 there is no valid index for GetWordAt, so its empty string is only there to
// satisfy the return type. CStyleDropDownTypeAhead leaves neither hook open and uses the primary
// template.
template <>
class Derived<AbstractDropDownTypeAhead> : public Forwarding<AbstractDropDownTypeAhead> {
public:
    using Forwarding::Forwarding;
    int32 GetLength() const override { return 0; }
    LXString GetWordAt(int32) const override { return {}; }
};
// The largest set of fillers here. It amounts to a list with no override icon and no selected
// style. The setters drop what they are given and the getters keep answering -1, so a value that
// is set cannot be read back; a test that needs that must store it.
template <>
class Derived<StyleDDListObserver> : public Forwarding<StyleDDListObserver> {
public:
    using Forwarding::Forwarding;
    void SetOverrideIconIndex(int32) override {}
    int32 GetOverrideIconIndex() const override { return -1; }
    void SetSelectedStyleIndex(int32) override {}
    int32 GetSelectedStyleIndex() const override { return -1; }
    // The three interface IDs are value-initialised placeholders. They let the class compile and
    // must not be used to query a real boss for a style table or suite.
    LXIID GetStyleKindIID() const override { return {}; }
    LXIID GetStyleNameTableIID() const override { return {}; }
    LXIID GetStyleSuiteIID() const override { return {}; }
    LXString GetStyleName(UID, IDataBase*) const override { return {}; }
    int32 GetItemWidgetRsrcID() const override { return 0; }
    WidgetID GetStylePanelWidgetID() const override { return {}; }
    LXString GetNoStyleName() const override { return {}; }
    // No style is offered for editing, in line with the -1 that GetSelectedStyleIndex answers.
    UID GetEditStyleUID(ILXUnknown*) const override { return {}; }
    bool16 IsValidDeleteStyleCmdProcessed(const ClassID&) const override { return false; }
};
// One open hook asks which table the names come from. StyleShortCutView has a similar one under
// another name, GetStyleNameTableIID, so that is filled separately.
template <>
class Derived<CStylePanelTreeViewTypeAhead> : public Forwarding<CStylePanelTreeViewTypeAhead> {
public:
    using Forwarding::Forwarding;
    LXIID GetTableIID() const override { return {}; }
};
// The shortcut's widget is named by a value-initialised ID. The row makes the view on a bare boss
// with no widgets of its own added, so there is none for a real ID to find.
template <>
class Derived<StyleView> : public Forwarding<StyleView> {
public:
    using Forwarding::Forwarding;
    WidgetID GetShortcutWidgetID() const override { return {}; }
};
// Although its name is close to StyleView's, the class opens a different hook: the table of style
// names, and not the shortcut's widget.
template <>
class Derived<StyleShortCutView> : public Forwarding<StyleShortCutView> {
public:
    using Forwarding::Forwarding;
    LXIID GetStyleNameTableIID() const override { return {}; }
};
// The three answers fit together: no icon is to be drawn, its resource ID is 0, and the style
// reference is value-initialised.
template <>
class Derived<StyleTypeIconView> : public Forwarding<StyleTypeIconView> {
public:
    using Forwarding::Forwarding;
    // Returning true here would call for a real resource ID and style from the two hooks below.
    bool16 ShouldDrawStyleIcon() const override { return false; }
    RsrcID GetStyleIconRsrcID() const override { return 0; }
    UIDRef GetStyleUIDRef() const override { return {}; }
};

// dialogs/
template <>
class Derived<CClientAlertImpl> : public Forwarding<CClientAlertImpl> {
public:
    using Forwarding::Forwarding;
    // The alert must not open a real window, since a modal one would hold up the test run until
    // somebody closed it. The filler therefore returns at once. KSClientAlertImpl has its own row
    // through the primary template, which shows that it leaves no alert hook open.
    int16 PlatformModalAlert(const LXString&, const LXString&, const LXString&, const LXString&, int16, int16,
                             bool16, const UIDRef&, int32) override
    {
        return 0;
    }
    void StartupErrorAlert(const LXString&) override {}
    // Both modal hooks answer 0 without showing anything; no row reads the value as a choice of
    // button.
    int16 StartupModalAlert(const LXString&, int16, int16, int16) override { return 0; }
};
// CDialogObserver is made from the primary template, so Update is open in the abstract class and
// filled by the time that one is reached.
template <>
class Derived<AbstractDialogObserver> : public Forwarding<AbstractDialogObserver> {
public:
    using Forwarding::Forwarding;
    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
};
// The list is passed by reference for the hook to fill. Leaving it alone keeps whatever it held,
// so a list that comes in empty stays empty.
template <>
class Derived<CLoadStyleDialog> : public Forwarding<CLoadStyleDialog> {
public:
    using Forwarding::Forwarding;
    void PrepareStylesList(LoadStyleElementList::List&) override {}
};
// The observer of the same dialog is a class of its own with its own hooks. Both build a text from
// a name and an interface ID and return it by value, so an empty string needs no storage that
// outlives the call.
template <>
class Derived<CLoadStyleDialogObserver> : public Forwarding<CLoadStyleDialogObserver> {
public:
    using Forwarding::Forwarding;
    LXString GetStyleDescription(const LXString&, const LXIID&) override { return {}; }
    LXString GetClashDescription(const LXString&, const LXIID&) override { return {}; }
};

// windows/
template <>
class Derived<DocumentPresentation> : public sample::FillsReservedSlots<Forwarding<DocumentPresentation>> {
public:
    using FillsReservedSlots::FillsReservedSlots;
    // FillsReservedSlots is the direct base here, and constructors can be inherited from a direct
    // base only, which is why the using declaration names it and not Forwarding. An empty pointer
    // means that there is no command to process or release.
    InterfacePtr<ICommand> CreateCloseCommand(bool16) override { return {}; }
    bool16 IsAutonomous() const override { return false; }
    // Ownership passes to the caller through the unique_ptr; a null one hands over nothing to
    // delete.
    std::unique_ptr<PresentationKindMatcher> CreateKindMatcher() const override { return {}; }
};
// The row creates the component without invoking an action, so neither the action ID nor the point
// is looked at.
template <>
class Derived<CActionComponent> : public Forwarding<CActionComponent> {
public:
    using Forwarding::Forwarding;
    void DoAction(IActiveContext*, ActionID, POINT, ILXUnknown*) override {}
};
// Its row gives IPanorama::kIID as the interface and bool16{false} as the constructor's argument.
// CWritingPanorama takes the same two but needs no filler for its bounds.
template <>
class Derived<CPanorama> : public Forwarding<CPanorama> {
public:
    using Forwarding::Forwarding;
    LXRect GetBounds() const override { return {}; }
};
// BasePaletteSAXHandler has no specialisation, so StartElement is open in the panel handler only,
// of these two. The body ignores the element and its attributes.
template <>
class Derived<BasePanelSAXHandler> : public Forwarding<BasePanelSAXHandler> {
public:
    using Forwarding::Forwarding;
    void StartElement(const WideString&, const WideString&, const WideString&, ISAXAttributes*) override {}
};

// sprites/
template <>
class Derived<CHandleShape> : public Forwarding<CHandleShape> {
public:
    using Forwarding::Forwarding;
    void DrawHandlesImmediate(GraphicsData*, IConcreteSelection*, int32) override {}
    void DrawPathImmediate(GraphicsData*, int32) override {}
    // A value-initialised rectangle, in keeping with drawing hooks that put nothing on the port
    // and hit tests that find nothing. CRectHandleShape, CGraphicHandleShape and PathHandleShape
    // leave none of these five open, as their rows use the primary template.
    LXRect GetBBoxImmediate(const LXMatrix&) override { return {}; }
    bool16 HitTestHandlesImmediate(GraphicsData*, const LXRect&, PointSelector*) override { return false; }
    bool16 HitTestPathImmediate(GraphicsData*, const LXRect&) override { return false; }
};

// tools/
template <>
class Derived<CSelectionTracker> : public Forwarding<CSelectionTracker> {
public:
    using Forwarding::Forwarding;
    // The row for this tracker starts no tracking, so neither action is asked for by the test.
    // Both hooks must still have a body before the class can be constructed.
    int32 GetMarqueeSelectAction(bool16, int32) override { return 0; }
    int32 GetItemSelectAction(bool16, int32) override { return 0; }
};
// The tracker would hand its result on as a command; with an empty pointer there is none.
// SplineBaseTracker and SplineResizeTracker have rows without such a filler.
template <>
class Derived<CTransformTracker> : public Forwarding<CTransformTracker> {
public:
    using Forwarding::Forwarding;
    InterfacePtr<ICommand> CreateTransformCommand() override { return {}; }
};
// Rollover is declined, and the hit test gives a value-initialised reference, so the two do not
// contradict each other.
template <>
class Derived<PageItemRolloverMouseWatcher> : public Forwarding<PageItemRolloverMouseWatcher> {
public:
    using Forwarding::Forwarding;
    UIDRef HitTestItem(IControlView*, const LXPoint&) override { return {}; }
    bool16 WantsRollover() override { return false; }
};
// As with CDragDropTargetFlavorHelper, the plain class is no implementation by itself. The
// CLXUnknown inside Forwarding is what allows its row to place it on a boss.
template <>
class Derived<CToolChangeSuite> : public Forwarding<CLXUnknown<CToolChangeSuite>> {
public:
    using Forwarding::Forwarding;
    void ToolChanged(ITool*, IControlView*) override {}
    void ViewChanged(IControlView*) override {}
};

// writing/
template <>
class Derived<CTextTracker> : public Forwarding<CTextTracker> {
public:
    using Forwarding::Forwarding;
    // Answers the same for all lines and positions, so the null or live state of the ITextLines
    // pointer does not matter here.
    bool16 IsLeanBackPosition(ITextLines*, int32, int32) override { return false; }
};
// The start, continue and end of tracking are separate hooks. As none of them keeps a point, no
// state is carried from one to the next and their order has no effect in this subclass.
template <>
class Derived<CTableTracker> : public Forwarding<CTableTracker> {
public:
    using Forwarding::Forwarding;
    void StartTableTracking(const LXPoint&) override {}
    void ContinueTableTracking(const LXPoint&, bool16) override {}
    void EndTableTracking(const LXPoint&) override {}
    InterfacePtr<ITableFrame> QueryTableFrame() override { return {}; }
};
template <>
class Derived<CTextSelectTracker> : public Forwarding<CTextSelectTracker> {
public:
    using Forwarding::Forwarding;
    // A hit would be an int32 position, so -1 stands for none. The bool16 that the pointer
    // parameter addresses is not written, and a caller has to set it beforehand if it reads it
    // afterwards.
    int32 HitTestText(const LXPoint&, ILXUnknown*, int32, bool16*, bool16) override { return -1; }
};

} // namespace

namespace {

/// A resource file that none of the classes opens.
const WBaseResourceAccess::ResourceFileInfo kResourceFile{};

/// One row of the table: a class, and what makes and ends one of its subclass.
struct ExportedClass {
    // Comes from a macro's stringised argument, a literal that lives as long as the program, so
    // copies of the row can share the pointer. It also ends the test's name, so it has to be
    // unique in the table.
    const char* name;
    // Lambdas of unrelated types share this one signature, and their captures must be copyable for
    // it. Whatever the function makes has to be gone when it returns, because the fixture's
    // destructor then stops the host and fails the test for leftovers.
    std::function<void()> makeAndEnd;
};

/// An implementation on a boss of its own, made from the boss and those arguments, which ends with the boss.
template <class Base>
ExportedClass OnBoss(const char* name, LXIID iid = Derived<Base>::kIID, auto... arguments)
{
    // The lambda captures by copy, because the parameters are gone long before the test calls it.
    // Inside, the captures are const, so they are passed on as const lvalues and stay usable if
    // the tests are repeated. Asking the boss for the same interface must give back the very
    // object that was put there; a different or null pointer fails the row. The boss is released
    // at the closing brace.
    return {name, [=] {
                const InterfacePtr<ILXUnknown> boss = NewBoss();
                const auto* made = Put<Derived<Base>>(boss, iid, arguments...);
                EXPECT_EQ(As<Derived<Base>>(boss, iid), made);
            }};
}
// The comma is added only when arguments follow. ON_BOSS(CSprite) becomes
// OnBoss<CSprite>("CSprite"), while ON_BOSS(CPanorama, IPanorama::kIID, bool16{false}) becomes
// OnBoss<CPanorama>("CPanorama", IPanorama::kIID, bool16{false}). To pass a constructor argument,
// a row must therefore spell out the interface ID first.
#define ON_BOSS(Base, ...) OnBoss<Base>(#Base __VA_OPT__(, ) __VA_ARGS__)

/// An object of its own, made from those arguments.
template <class Base>
ExportedClass Alone(const char* name, auto... arguments)
{
    // The unique_ptr holds the concrete Derived type, so deletion does not depend on a virtual
    // destructor in Base. The object has a name so that it lasts to the end of the lambda. There
    // is no expectation: the row passes when construction and destruction complete.
    return {name, [=] { const auto made = std::make_unique<Derived<Base>>(arguments...); }};
}
// There is no interface ID here, so all that follows the class goes to the constructor:
// ALONE(ColorizedIcon, LXRsrcID{}) passes one argument.
#define ALONE(Base, ...) Alone<Base>(#Base __VA_OPT__(, ) __VA_ARGS__)

/// A class that only its own Create makes, such as a node identity: what that answers ends with it.
template <class Base>
ExportedClass Made(const char* name, auto... arguments)
{
    // What Create returns is a temporary that lives to the end of the full expression, so the raw
    // pointer is valid during the comparison but must not be kept. The cast gives null both when
    // nothing was created and when the result is of another type, so one check covers both.
    return {name,
            [=] { EXPECT_NE(dynamic_cast<const Base*>(Base::Create(arguments...).operator->()), nullptr); }};
}
// The arguments go to Create, not to a constructor: MADE(IntNodeID, 7) calls IntNodeID::Create(7),
// and MADE(StringNodeID) calls Create with none.
#define MADE(Base, ...) Made<Base>(#Base __VA_OPT__(, ) __VA_ARGS__)

// The arguments are built with the table, before a fixture has started a host, so they must not
// need one; the objects themselves are made later, inside the test. A bare {} has no type to
// deduce, hence UID{} or LXIID{}, and a literal 0 would arrive as an int that does not convert to
// a pointer, hence nullptr or HWND{}. A new class that leaves hooks open needs its specialisation
// above as well as a row here.
const ExportedClass kExportedClasses[] = {
    // core/
    ON_BOSS(C9PointProxyEH),
    ON_BOSS(CVDEditBoxEventHandler),
    ON_BOSS(CVDComboBoxEditBoxEH),
    ON_BOSS(InLineEditChildEditboxEH),
    ON_BOSS(KSNoKeyFocusTriStateEH),
    ON_BOSS(EyeballCheckboxEventHandler),
    ON_BOSS(StyleImportedTypeIconEH),
    ON_BOSS(ASRadioTriStateControlEventHandler),
    ON_BOSS(IconEH),
    ON_BOSS(PanelEventHandler),
    ON_BOSS(GroupButtonPanelEH),
    ON_BOSS(GroupASSButtonFocusPanelEH),
    ON_BOSS(MenuPopupEventHandler),
    ALONE(ShortcutEditBoxEventFilteringNode, nullptr),
    ON_BOSS(ShortcutEditBoxEH),
    ON_BOSS(StyleShortcutEditBoxEH),
    ON_BOSS(TypeaheadComboxEditBoxEH),
    ON_BOSS(TypeaheadDropDownEH),
    ON_BOSS(TypeaheadEditBoxEH),
    ON_BOSS(AssociatedWidgetAttributes),
    ON_BOSS(CCounterControlData),
    ON_BOSS(CIntegerControlData),
    ON_BOSS(MeasurementClassControlData),
    ON_BOSS(CPanelControlData),
    ON_BOSS(CVDEditBoxAttributes),
    ON_BOSS(CVDEditBoxTextControlData),
    ON_BOSS(CVDListBoxAttributes),
    ON_BOSS(InLineEditEditingAttributes),
    ALONE(ColorizedIcon, LXRsrcID{}),
    ALONE(NonMarkingRVXGraphicsContext, nullptr),
    ALONE(PNGIcon),
    ALONE(WRedrawInterrupter),
    ALONE(CInterruptOnlyProgressImpl),
    ALONE(WFontContext, HDC{}, InterfaceFontInfo{}),
    ON_BOSS(CVDEditBoxView),
    ON_BOSS(CVDErasablePanelView),
    ON_BOSS(NudgeEditBoxView),
    ON_BOSS(EditboxScrapSuite),
    ON_BOSS(CEventHandler),
    ON_BOSS(KeyFocusHandler),
    ON_BOSS(CControlViewObservers),
    ON_BOSS(CWidgetCreator),
    ON_BOSS(CWidgetObserver),
    ON_BOSS(CBooleanControlDataObserver),
    ON_BOSS(CTriStateControlDataObserver),
    ALONE(GizmotrayPlugIn),
    ALONE(WResourceAccess, kResourceFile),
    ALONE(PlugIn),
    ON_BOSS(ActiveSelectionObserver),
    ON_BOSS(CConcreteSelection),
    ON_BOSS(GraphicStateDefnObserver),
    ON_BOSS(GraphicStateObserver),
    ON_BOSS(SelectionDocumentObserver, IObserver::kIID, IObserver::kIID),
    ON_BOSS(SelectionHighlightObserver, IObserver::kIID, IObserver::kIID),
    ON_BOSS(CRenderingObjectDrawer),
    ON_BOSS(ColorListControlData),
    ON_BOSS(SwatchesObserver),
    ON_BOSS(CMeasureType),
    ON_BOSS(XMeasureType),
    ON_BOSS(YMeasureType),
    ON_BOSS(CTextDataValidation),
    ON_BOSS(IntTextValidation),
    ON_BOSS(CMeasurementTextValidation),
    ON_BOSS(CTextValue),
    ON_BOSS(StyleNameValidation),
    ON_BOSS(RealTextValue),
    ON_BOSS(PercentTextValue),
    ON_BOSS(CMeasurementTextValue),
    ON_BOSS(AutoPercentTextValue),
    ON_BOSS(AutoMeasurementTextValue),
    ON_BOSS(CComboBoxCalcValue),
    ON_BOSS(ClickableStaticTextView),
    ON_BOSS(DoubleBufferedControlView),
    ON_BOSS(GridPanel),
    ON_BOSS(COwnerDrawDDItem),
    ON_BOSS(CVDOwnerDrawDDItem),
    ON_BOSS(PanelWithBorderView),
    ON_BOSS(StaticTextLineBreaker),
    ON_BOSS(CVDStaticTextView),
    ON_BOSS(CVDOwnerDrawStaticTextView),
    ON_BOSS(CVDRollOverIconButtonView),
    ON_BOSS(CVDIconSuiteButtonView),
    ON_BOSS(CVDComboBoxView),
    ON_BOSS(PalettePanelView),
    ON_BOSS(StaticMultiLineTextView),
    ON_BOSS(ToolBoxIconButtonView),
    // lists/
    ON_BOSS(CButtonDragDropTarget),
    ON_BOSS(CButtonDragDropTarget_Extensible),
    ON_BOSS(CDDTargetSwatchFlavorHelper),
    ON_BOSS(CDragDropSource),
    ON_BOSS(CDragDropSource_Extensible),
    ON_BOSS(CDragDropTarget),
    ON_BOSS(CDragDropTargetFlavorHelper),
    ON_BOSS(CDragDropTarget_Extensible),
    ON_BOSS(CTreeViewDragDropTarget),
    ON_BOSS(CListBoxDragDropSource),
    ON_BOSS(CListBoxDragDropTarget),
    ON_BOSS(InLineEditController),
    ON_BOSS(InLineEditSingleClickEH),
    ON_BOSS(InLineEditClickPauseClickEH),
    ALONE(InlineEventFilteringNode),
    ON_BOSS(InLineEditEventMonitorEH),
    ON_BOSS(InLineEditView),
    ON_BOSS(InLineEditObserver),
    ON_BOSS(CTreeBasedListBoxController),
    ON_BOSS(StringListBoxControlData),
    ON_BOSS(ViewListBoxControlData),
    ON_BOSS(StringListBoxWidgetMgr),
    ON_BOSS(StringListBoxSmallWidgetMgr),
    ON_BOSS(StringListBoxLargeSmallWidgetMgr),
    ON_BOSS(ViewListBoxTreeViewWidgetMgr),
    ON_BOSS(ListTreeViewAdapter),
    ON_BOSS(StringListBoxTreeAdapter),
    ON_BOSS(ViewListBoxTreeAdapter),
    MADE(IntNodeID, 7),
    MADE(StringNodeID),
    MADE(FileNodeID),
    MADE(EffectsDlgNodeID, IXPAttributeSuite::kTargetObject),
    ON_BOSS(CStyleGroupListControlData),
    ON_BOSS(AbstractDropDownTypeAhead),
    ON_BOSS(CStyleDropDownTypeAhead),
    ON_BOSS(GenericFindListData),
    ON_BOSS(StyleDDListObserver),
    ON_BOSS(StyleTVController),
    ON_BOSS(CStylePanelTreeViewTypeAhead),
    ON_BOSS(StyleView),
    ON_BOSS(StyleShortCutView),
    ON_BOSS(StyleTypeIconView),
    ON_BOSS(TreeNodeEventHandler),
    ON_BOSS(TreeBasedListBoxNodeEventHandler),
    ON_BOSS(TreeNodePreChildEventHandler),
    ALONE(TreeScrollBarSizes),
    ON_BOSS(TreeViewEventHandler),
    ON_BOSS(TreeViewPreChildEventHandler),
    // dialogs/
    ALONE(CClientAlertImpl),
    ALONE(KSClientAlertImpl),
    ALONE(KestrinMessageBoxWithTheme, nullptr, std::u16string{u"Caption"}, std::u16string{u"Message"},
          int32{KestrinMessageBoxWithTheme::kOK}, KestrinMessageBoxWithTheme::kOK,
          KestrinMessageBoxWithTheme::kNoIcon, HWND{}),
    ON_BOSS(AbstractDialogObserver),
    ON_BOSS(CDialog),
    ON_BOSS(CDialogController),
    ON_BOSS(CDialogObserver),
    ON_BOSS(CPreviewDialogErrorHandler),
    ALONE(AcquireModalDialogState),
    ALONE(AcquireModalDialogState2),
    ALONE(AcquireModalDialogAndCursorState),
    ON_BOSS(WOpenFileDialogBase),
    ALONE(WOpenSaveDlgEventHandler, static_cast<WOpenFileDialogBase*>(nullptr)),
    ALONE(WOpenSaveDlgUtils),
    ON_BOSS(WSaveFileDialogBase),
    ON_BOSS(CLoadStyleDialog),
    ON_BOSS(CLoadStyleDialogObserver),
    ALONE(LoadStyleElement, uint32{1}, UID{}, LXString{"Style"}, LXIID{}, uint32{0}, uint32{0}, int32{0}),
    ALONE(LoadStyleElementList),
    ALONE(LoadVariableElementList),
    MADE(LoadStyleListNodeID, nullptr),
    ON_BOSS(CObjStylesSelDlgObserver),
    ON_BOSS(CObjStylesSelDlgSwitcher),
    ON_BOSS(CObjStylesSelectablePanelInfoData),
    ON_BOSS(CObjStylesSubPanelsObserver),
    MADE(ObjStylesSelDialogNodeID, bool16{false}, R8Vector<ClassID>{}, R8Vector<ClassID>{}, LXString{}),
    ON_BOSS(CSelectableDialogController),
    ON_BOSS(CSelectableDialogSwitcher),
    ON_BOSS(CDialogCreator),
    ON_BOSS(CPanelCreator),
    ON_BOSS(DropDownSelDlgSwitcher),
    ON_BOSS(CSelectableDialogObserver),
    ON_BOSS(CSubSelDialogObserver),
    ON_BOSS(DropDownSelDlgObserver),
    // windows/
    ON_BOSS(AbstractWindow),
    ON_BOSS(CWindowEH),
    ON_BOSS(DocumentPresentation),
    ALONE(FindPresCriteria),
    ALONE(FindRelatedPresCriteria),
    ON_BOSS(CWindowList),
    ON_BOSS(PresentationList),
    ON_BOSS(CActionComponent),
    MADE(MenuNodeID, LXString{"File:Open"}),
    ON_BOSS(OwnerDrawMenu),
    ALONE(WMenuEventHelper),
    ALONE(PaletteRefUtils),
    ON_BOSS(SetsPanelDetailController),
    ON_BOSS(SetsHPanelDetailController),
    ON_BOSS(ZoomSetsDetailController),
    ON_BOSS(ControlSetsDetailController),
    ON_BOSS(SizePanelDetailController),
    ON_BOSS(SplitterPanelController),
    ON_BOSS(CPanorama, IPanorama::kIID, bool16{false}),
    ON_BOSS(ScrollBarPanoramaSync),
    ON_BOSS(ScrollBarPanoramaSyncObserver),
    ON_BOSS(BasePaletteSAXHandler),
    ON_BOSS(BasePanelSAXHandler),
    ON_BOSS(CPanelBasedXMLGenerator),
    ON_BOSS(BasePaletteXMLGenerator),
    ON_BOSS(BasePanelXMLGenerator),
    // sprites/
    ON_BOSS(CRotateSprite),
    ON_BOSS(CSprite),
    ALONE(FindMasterItemsIterator, nullptr, nullptr, nullptr, nullptr),
    ON_BOSS(NoHandleSprite),
    {"ShapeOffscreen",
     [] {
         // Alone could not make this one, since its arguments are captured when the table is built
         // and this class takes the address of a live context. Declared first, the context is
         // destroyed last and so outlives the object that was given its address.
         NonMarkingRVXGraphicsContext context{nullptr};
         // Ends at the closing brace, before the context does. As an automatic object it is
         // destroyed as its concrete type, with no heap allocation involved.
         Derived<ShapeOffscreen> made{&context, bool16{false}, LXRect{}, nullptr};
     }},
    ON_BOSS(CHandleShape),
    ON_BOSS(CRectHandleShape),
    ON_BOSS(CGraphicHandleShape),
    ON_BOSS(PathHandleShape),
    ON_BOSS(BaseHitTestHandlerImpl),
    ON_BOSS(CGraphicPlaceBehaviorUI),
    ALONE(CellHitTestPolicyCallback),
    ALONE(FrameHitTestPolicyCallback),
    // tools/
    ON_BOSS(CPathCreationTracker),
    ON_BOSS(CSelectionTracker),
    ALONE(SelectThroughCollector, nullptr, nullptr, nullptr, LXPoint{}),
    ON_BOSS(SplineBaseTracker),
    ON_BOSS(CTransformTracker),
    ON_BOSS(SplineResizeTracker),
    ON_BOSS(CCursorProvider),
    ON_BOSS(CCursorRegion),
    ON_BOSS(CMouseInfoEventWatcher),
    ON_BOSS(CToolCursorProvider),
    ON_BOSS(PageItemEventHandler),
    ON_BOSS(PageItemFocus),
    ON_BOSS(PageItemRolloverMouseWatcher),
    ON_BOSS(CSliderEH),
    ON_BOSS(CSliderTracker),
    ON_BOSS(CSliderView),
    ON_BOSS(CTool),
    ON_BOSS(CToolChangeSuite),
    ALONE(ToolRecord),
    ON_BOSS(CLayoutTracker),
    ON_BOSS(CResizeTrackerData),
    ON_BOSS(CTracker),
    ON_BOSS(CTrackerEventHandler),
    // writing/
    ON_BOSS(BaseWritingEventHandler),
    ON_BOSS(CTextTracker),
    ON_BOSS(CTableTracker),
    ON_BOSS(CTextSelectTracker),
    ON_BOSS(BaseConcreteTextSelection),
    ON_BOSS(BaseHiliteObserver),
    ON_BOSS(BaseTextSelectionHiliter),
    ON_BOSS(BaseComposeTask),
    ON_BOSS(BaseWritingObserver),
    ON_BOSS(CGalleyDisplayData),
    ON_BOSS(CWritingPanorama, IPanorama::kIID, bool16{false}),
    ALONE(BaseStoryRefData),
    ON_BOSS(BaseStoryThreadData),
};

// WithParamInterface adds the row alone. HostTest already derives from testing::Test, and
// TestWithParam would bring in a second copy of that base.
class ExportedClasses : public HostTest, public testing::WithParamInterface<ExportedClass> {};

// The fixture is constructed anew for each row, so one class's leftovers cannot count against the
// next.
TEST_P(ExportedClasses, DeriveConstructAndEndOutsideTheLibrary)
{
    // Expectations that fail inside the function still count against this test. They show the
    // template's line and not the row, so the class is to be read from the test's name.
    GetParam().makeAndEnd();
}

// The last part of each name is the class, as in
// Library/ExportedClasses.DeriveConstructAndEndOutsideTheLibrary/CSprite, which lets a filter pick
// out one row. GoogleTest accepts letters, digits and underscores there and refuses duplicates
// when it registers the tests, so a class can be listed once and has to be written without a
// namespace or template arguments. ValuesIn copies the rows.
INSTANTIATE_TEST_SUITE_P(Library, ExportedClasses, testing::ValuesIn(kExportedClasses),
                         [](const auto& row) { return std::string{row.param.name}; });

} // namespace
