/*
 * Keeps a tree of palette widgets in memory and answers the palette library's C calls from it. A
 * call looks its handle up as a widget of the kind it needs, fails if there is none, and otherwise
 * reads or changes that widget's fields. The one PaletteSystem holds what the calls share: the
 * workspace, the application container, the active document and the switches for showing palettes
 * and making docks. Containers nest from workspace to dock, tab pane, tab group and document, with
 * an application container above the docks that do not float. Visibility, selection and the
 * top-level window are worked out from this tree whenever they are asked for.
 */
#include "standin/palette/PaletteTree.h"

#include "platform/win32/OleStrings.h"

#include <span>

using namespace standin;
using namespace standin::zep;

namespace {

/// Does something with a widget of the kind, or fails.
template <class Kind = Widget>
ZEPStatus With(HWND handle, const auto& action)
{
    // The lookup is by kind, so a live handle to another kind of widget fails just as an unknown
    // one does. The action does not run then, and the caller's result keeps its old value.
    Kind* widget = Find<Kind>(handle);
    if (!widget)
        return kZEPFailure;
    action(*widget);
    return kZEPSuccess;
}

/// The property is a field, an operation without arguments, or a function of the widget.
template <class Kind = Widget>
ZEPStatus Get(HWND handle, const auto& property, auto* result)
{
    // std::invoke is what lets a table row name a data member, a member function or a free
    // function alike.
    return With<Kind>(handle, [&](Kind& widget) { *result = std::invoke(property, widget); });
}

// Stores the value as it is, with no check and no effect on other fields. Calls that must keep
// several fields in step use With instead.
template <class Kind = Widget>
ZEPStatus Change(HWND handle, const auto field, const auto& value)
{
    return With<Kind>(handle, [&](Kind& widget) { widget.*field = value; });
}

/// Gives the caller the widget's handle, or fails when there is no widget.
ZEPStatus Answer(const NativeWindow* widget, HWND* result)
{
    // The result is left alone on failure, so callers that ignore the status must set it to null
    // beforehand, as NewFloatingTabPane does.
    if (!widget)
        return kZEPFailure;
    *result = widget->handle;
    return kZEPSuccess;
}

/// What is inside a document is its content window, which is none of the library's business.
std::span<NativeWindow* const> WidgetsIn(const Widget& widget)
{
    // ZEPWidgetGetNthChild takes its limit from this span too, so a document reports no children
    // and even index 0 fails.
    if (widget.type == kDocumentPaletteType)
        return {};
    return widget.children;
}

// Looks at the widget and its own tab group, not further up. A tab that is not closed still counts
// as hidden while another tab of its group is selected.
bool IsLatentlyVisible(const Widget& widget)
{
    const auto* group = dynamic_cast<const TabGroup*>(widget.parent);
    return !widget.isClosed && (!group || group->SelectedTab() == widget.handle);
}

// Needs every link up to the root to be latently visible, so one closed dock hides all that is
// inside it.
bool IsEffectivelyVisible(const Widget& widget)
{
    // The switch is tested for the widget asked about, not for its ancestors. With palettes
    // switched off, a document can therefore still be visible while the dock around it answers
    // false.
    if (!The<PaletteSystem>().showsPalettes && widget.type != kDocumentPaletteType)
        return false;
    for (const Widget* link = &widget; link; link = link->Parent()) {
        if (!IsLatentlyVisible(*link))
            return false;
    }
    return true;
}

// Does nothing for a widget whose parent is not a tab group, which lets callers use it on any
// widget.
void SelectInItsGroup(const Widget& tab)
{
    if (auto* group = dynamic_cast<TabGroup*>(tab.parent))
        group->chosenTab = tab.handle;
}

// Selects the widget in its own group and reopens it and its ancestors, stopping below the
// workspace. The ancestors are not selected in groups of their own.
void ShowWithAncestors(Widget& widget)
{
    SelectInItsGroup(widget);
    for (Widget* link = &widget; link && link->type != kWorkspacePaletteType; link = link->Parent())
        link->isClosed = false;
}

/// The floating dock, application container or loose bar that the widget is or is inside.
Widget& TopLevelOf(Widget& widget)
{
    Widget* parent = widget.Parent();
    // A document in a floating dock climbs through group and pane to that dock, whose parent is
    // the workspace. One in the main window climbs one step more, to the application container.
    return parent && parent->type != kWorkspacePaletteType ? TopLevelOf(*parent) : widget;
}

/// A floating window goes with its last document.
void DestroyIfEmptied(Widget* container)
{
    // Each round removes one empty container and goes on with its parent: group, pane, then dock.
    // Containers below the application container stay, because their top level is not a dock, and
    // the workspace ends the loop for the same reason. The parent has to be fetched before the
    // window is destroyed. A null container is allowed.
    while (container && container->children.empty() && TopLevelOf(*container).type == kDockPaletteType)
        DestroyWindow(std::exchange(container, container->Parent())->handle);
}

template <class Kind>
ZEPStatus ChangeLabel(HWND handle, ZEPLabelKind kind, const WCHAR* label)
{
    // Kind serves the lookup alone; the labels belong to every widget.
    return With<Kind>(handle, [=](Widget& widget) { widget.labels[kind].SetTString(label); });
}

template <class Kind>
ZEPStatus ChangeOrigin(HWND handle, ZEPPoint origin)
{
    return With<Kind>(handle, [=](Widget& widget) { widget.Place(origin, widget.Size()); });
}

} // namespace

// Keeps the same rectangle in two forms, which must change together: origin (10, 20) and size 300
// by 200 give the place {10, 20, 300, 200} and the bounds {10, 20, 310, 220}. Change either
// through here.
void Widget::Place(ZEPPoint origin, ZEPSize size)
{
    place = {origin.x, origin.y, size.width, size.height};
    bounds = ToSys(LXRect{origin.x, origin.y, origin.x + size.width, origin.y + size.height});
}

HWND TabGroup::SelectedTab() const
{
    // The chosen tab may have been destroyed or moved to another group since, so it counts only
    // while it is still a child of this one. Otherwise the first child is selected, and an empty
    // group has no selection. The stored choice is not altered.
    if (const Widget* tab = Find(chosenTab); tab && tab->parent == this)
        return chosenTab;
    return children.empty() ? nullptr : children.front()->handle;
}

HWND zep::NewApplicationContainer()
{
    PaletteSystem& system = The<PaletteSystem>();
    auto& container = Add<ApplicationContainer>(system.workspace);
    // Must be set before the dock is created, because ZEPDockCreate takes the parent of a dock
    // that does not float from this field.
    system.applicationContainer = container.handle;
    ZEPDockCreate(kZEPAnchorOther, kZEPContentDocuments, &container.documentDock);
    return container.handle;
}

HWND zep::NewFloatingTabPane(ZEPDockContent content)
{
    // Both start as null because a failed call leaves its result untouched. If no dock can be
    // made, the caller gets null rather than a stray handle.
    HWND dock = nullptr;
    HWND pane = nullptr;
    ZEPDockCreate(kZEPAnchorFloating, content, &dock);
    ZEPTabPaneCreate(dock, nullptr, kZEPTabPaneOpen, &pane);
    return pane;
}

// The library's calls are one line each, and read best as a table.
// clang-format off
bool ZEPIsPalette(HWND widget)              { return Find<Palette>(widget); }
// The pointer found turns into a bool, so an unknown handle or one of another kind answers false
// instead of failing.
bool ZEPIsDock(HWND widget)                 { return Find<Dock>(widget); }
bool ZEPIsDocument(HWND widget)             { return Find<Document>(widget); }
bool ZEPIsTabGroup(HWND widget)             { return Find<TabGroup>(widget); }
bool ZEPIsTabPane(HWND widget)              { return Find<TabPane>(widget); }
bool ZEPIsControlBar(HWND widget)           { return Find<ControlBar>(widget); }
bool ZEPIsToolbar(HWND widget)              { return Find<Toolbar>(widget); }
bool ZEPIsApplicationContainer(HWND widget) { return Find<ApplicationContainer>(widget); }
bool ZEPIsWorkspace(HWND widget)            { return Find<Workspace>(widget); }
bool ZEPIsControlBarPane(HWND widget)       { return Find<ControlBarPane>(widget); }

ZEPStatus ZEPWidgetGetIsClosed(HWND w, bool* out)            { return Get(w, &Widget::isClosed, out); }
// Touches this one flag, so reopening a widget this way does not reveal it if an ancestor is
// closed or another tab is selected. ZEPWidgetShow takes care of both for its own group.
ZEPStatus ZEPWidgetChangeIsClosed(HWND w, bool closed)       { return Change(w, &Widget::isClosed, closed); }
ZEPStatus ZEPWidgetShow(HWND w)                              { return With(w, ShowWithAncestors); }
ZEPStatus ZEPWidgetGetLatentVisibility(HWND w, bool* out)    { return Get(w, IsLatentlyVisible, out); }
ZEPStatus ZEPWidgetGetEffectiveVisibility(HWND w, bool* out) { return Get(w, IsEffectivelyVisible, out); }
ZEPStatus ZEPWidgetCanClose(HWND w, bool* out)               { return Get(w, &Widget::canClose, out); }
// Changes the selection without reopening a closed widget, and succeeds even if there is no tab
// group around it.
ZEPStatus ZEPWidgetBringToFront(HWND w)                      { return With(w, SelectInItsGroup); }
ZEPStatus ZEPWidgetGetMetrics(HWND w, ZEPWidgetMetrics* out) { return Get(w, &Widget::metrics, out); }

ZEPStatus ZEPPaletteGetSize(HWND w, ZEPSize* out)        { return Get<Palette>(w, &Palette::Size, out); }
ZEPStatus ZEPPaletteGetMinimumSize(HWND w, ZEPSize* out) { return Get<Palette>(w, &Palette::minimumSize, out); }
ZEPStatus ZEPPaletteGetMaximumSize(HWND w, ZEPSize* out) { return Get<Palette>(w, &Palette::maximumSize, out); }
ZEPStatus ZEPPaletteGetIsMinimized(HWND w, bool* out)    { return Get<Palette>(w, &Palette::isMinimized, out); }
ZEPStatus ZEPPaletteChangeIsMinimized(HWND w, bool to)   { return Change<Palette>(w, &Palette::isMinimized, to); }
// The second argument has no effect.
ZEPStatus ZEPPaletteShow(HWND w, bool)                   { return With<Palette>(w, ShowWithAncestors); }
// The group's chosen tab stays as it is, so a hidden palette that was selected remains so, and no
// other tab takes its place.
ZEPStatus ZEPPaletteHide(HWND w)                         { return Change<Palette>(w, &Palette::isClosed, true); }

// Asks SelectedTab rather than reading the stored choice, which may be out of date.
ZEPStatus ZEPTabGroupGetSelectedTabItem(HWND w, HWND* out) { return Get<TabGroup>(w, &TabGroup::SelectedTab, out); }

ZEPStatus ZEPTabPaneGetMode(HWND w, ZEPTabPaneMode* out)              { return Get<TabPane>(w, &TabPane::mode, out); }
ZEPStatus ZEPTabPaneChangeMode(HWND w, ZEPTabPaneMode to)             { return Change<TabPane>(w, &TabPane::mode, to); }
ZEPStatus ZEPTabPaneGetLayoutMode(HWND w, ZEPTabPaneLayoutMode* out)  { return Get<TabPane>(w, &TabPane::layoutMode, out); }
ZEPStatus ZEPTabPaneChangeLayoutMode(HWND w, ZEPTabPaneLayoutMode to) { return Change<TabPane>(w, &TabPane::layoutMode, to); }
ZEPStatus ZEPTabPaneGetBounds(HWND w, ZEPBounds* out)                 { return Get<TabPane>(w, &TabPane::place, out); }
ZEPStatus ZEPTabPaneGetPreferredIconicLength(HWND w, float* out)      { return Get<TabPane>(w, &TabPane::iconicLength, out); }
ZEPStatus ZEPTabPaneChangePreferredIconicLength(HWND w, float to)     { return Change<TabPane>(w, &TabPane::iconicLength, to); }

ZEPStatus ZEPDockGetAnchor(HWND w, ZEPDockAnchor* out)      { return Get<Dock>(w, &Dock::anchor, out); }
ZEPStatus ZEPDockGetContent(HWND w, ZEPDockContent* out)    { return Get<Dock>(w, &Dock::holds, out); }
ZEPStatus ZEPDockGetMode(HWND w, ZEPDockMode* out)          { return Get<Dock>(w, &Dock::mode, out); }
ZEPStatus ZEPDockChangeMode(HWND w, ZEPDockMode to)         { return Change<Dock>(w, &Dock::mode, to); }
ZEPStatus ZEPDockGetBounds(HWND w, ZEPBounds* out)          { return Get<Dock>(w, &Dock::place, out); }
ZEPStatus ZEPDockGetPreferredOrigin(HWND w, ZEPPoint* out)  { return Get<Dock>(w, &Dock::Origin, out); }
// Goes through Place with the old size, so that ZEPDockGetBounds gives the new origin as well.
ZEPStatus ZEPDockChangePreferredOrigin(HWND w, ZEPPoint to) { return ChangeOrigin<Dock>(w, to); }

ZEPStatus ZEPToolbarGetBounds(HWND w, ZEPBounds* out)                   { return Get<Toolbar>(w, &Toolbar::place, out); }
ZEPStatus ZEPToolbarGetSizeVariant(HWND w, ZEPToolbarSizeVariant* out)  { return Get<Toolbar>(w, &Toolbar::variant, out); }
ZEPStatus ZEPToolbarChangeSizeVariant(HWND w, ZEPToolbarSizeVariant to) { return Change<Toolbar>(w, &Toolbar::variant, to); }

ZEPStatus ZEPControlBarGetSize(HWND w, ZEPSize* out)     { return Get<ControlBar>(w, &ControlBar::Size, out); }
ZEPStatus ZEPControlBarGetOrigin(HWND w, ZEPPoint* out)  { return Get<ControlBar>(w, &ControlBar::Origin, out); }
ZEPStatus ZEPControlBarChangeOrigin(HWND w, ZEPPoint to) { return ChangeOrigin<ControlBar>(w, to); }

ZEPStatus ZEPDocumentGetBounds(HWND w, ZEPBounds* out)                    { return Get<Document>(w, &Document::place, out); }
ZEPStatus ZEPDocumentGetPreferredUnconstrainedSize(HWND w, ZEPSize* out)  { return Get<Document>(w, &Document::unconstrainedSize, out); }
// The preferred sizes are merely remembered; the document's bounds do not follow them.
ZEPStatus ZEPDocumentChangePreferredUnconstrainedSize(HWND w, ZEPSize to) { return Change<Document>(w, &Document::unconstrainedSize, to); }
ZEPStatus ZEPDocumentGetPreferredConstrainedSize(HWND w, ZEPSize* out)    { return Get<Document>(w, &Document::constrainedSize, out); }
ZEPStatus ZEPDocumentChangePreferredConstrainedSize(HWND w, ZEPSize to)   { return Change<Document>(w, &Document::constrainedSize, to); }
ZEPStatus ZEPDocumentGetWidthRange(HWND w, ZEPRange* out)                 { return Get<Document>(w, &Document::widthRange, out); }
ZEPStatus ZEPDocumentChangeWidthRange(HWND w, ZEPRange to)                { return Change<Document>(w, &Document::widthRange, to); }
ZEPStatus ZEPDocumentGetHeightRange(HWND w, ZEPRange* out)                { return Get<Document>(w, &Document::heightRange, out); }
ZEPStatus ZEPDocumentIsModified(HWND w, bool* out)                        { return Get<Document>(w, &Document::isModified, out); }
ZEPStatus ZEPDocumentChangeIsModified(HWND w, bool to)                    { return Change<Document>(w, &Document::isModified, to); }
// clang-format on

ZEPStatus ZEPWidgetGetParent(HWND handle, HWND* parent)
{
    const Widget* widget = Find(handle);
    // An unknown handle and a widget without a parent fail alike.
    return Answer(widget ? widget->Parent() : nullptr, parent);
}

ZEPStatus ZEPWidgetGetChildCount(HWND handle, uint32* count)
{
    return With(handle, [=](Widget& widget) { *count = static_cast<uint32>(WidgetsIn(widget).size()); });
}

ZEPStatus ZEPWidgetGetNthChild(HWND handle, uint32 index, HWND* child)
{
    const Widget* widget = Find(handle);
    // The index is checked against WidgetsIn before the child is read. As it is unsigned, an upper
    // limit is enough.
    return Answer(widget && index < WidgetsIn(*widget).size() ? widget->children[index] : nullptr, child);
}

ZEPStatus ZEPWidgetMove(HWND handle, HWND newParent, HWND sibling)
{
    Widget* widget = Find(handle);
    Widget* parent = Find(newParent);
    // A widget must not end up inside itself, or the walks up the tree, such as TopLevelOf, would
    // never end.
    if (!widget || !parent || parent->IsOrIsInside(widget))
        return kZEPFailure;
    widget->MoveUnder(parent, Find(sibling));
    return kZEPSuccess;
}

ZEPStatus ZEPWidgetDestroy(HWND handle)
{
    return With(handle, [](Widget& widget) {
        // The parent is fetched first, since the widget must not be used once its window is
        // destroyed. It stays null for anything but a document, so removing another kind of widget
        // leaves its containers standing, empty or not.
        Widget* group = widget.type == kDocumentPaletteType ? widget.Parent() : nullptr;
        DestroyWindow(widget.handle);
        DestroyIfEmptied(group);
    });
}

ZEPStatus ZEPWidgetGetOSWindowContainer(HWND handle, HWND* container)
{
    return With(handle, [=](Widget& widget) { *container = TopLevelOf(widget).handle; });
}

ZEPStatus ZEPPaletteChangeSizes(HWND handle, ZEPSize minimum, ZEPSize size, ZEPSize constrained,
                                ZEPSize maximum)
{
    // The origin stays and the sizes are taken as given, without being held to the minimum or
    // maximum. Unlike ZEPPaletteChangePreferredSizes, this does not resize the panel inside.
    return With<Palette>(handle, [&](Palette& palette) {
        palette.minimumSize = minimum;
        palette.constrainedSize = constrained;
        palette.maximumSize = maximum;
        palette.Place(palette.Origin(), size);
    });
}

ZEPStatus ZEPPaletteChangePreferredSizes(HWND handle, ZEPSize size)
{
    return With<Palette>(handle, [=](Palette& palette) {
        palette.constrainedSize = size;
        palette.Place(palette.Origin(), size);
        // A palette may have no panel yet, and then its own size alone changes.
        if (IControlView* panel = palette.content.Get())
            panel->Resize({size.width, size.height});
    });
}

ZEPStatus ZEPPaletteCopyLabel(HWND handle, ZEPLabelKind kind, WCHAR** label)
{
    // The copy is a BSTR that the caller owns and must release with SysFreeString.
    return With<Palette>(
        handle, [=](Palette& palette) { *label = SysAllocString(palette.labels[kind].GrabTString()); });
}

ZEPStatus ZEPPaletteChangeLabel(HWND palette, ZEPLabelKind kind, const WCHAR* label)
{
    return ChangeLabel<Palette>(palette, kind, label);
}

ZEPStatus ZEPTabGroupCreate(HWND parent, HWND sibling, HWND* tabGroup)
{
    // The parent is looked up before the group is added, so a bad handle adds nothing to the tree.
    return Answer(Find(parent) ? &Add<TabGroup>(parent, sibling) : nullptr, tabGroup);
}

ZEPStatus ZEPTabGroupChangeSelectedTabItem(HWND tabGroup, HWND item)
{
    const Widget* tab = Find(item);
    // The item must be a direct child of the group, as SelectedTab would ignore any other. A
    // parent that is not a tab group passes this test but fails in the change below.
    if (!tab || tab->parent != Find(tabGroup))
        return kZEPFailure;
    return Change<TabGroup>(tabGroup, &TabGroup::chosenTab, item);
}

ZEPStatus ZEPTabPaneCreate(HWND dock, HWND sibling, ZEPTabPaneMode mode, HWND* tabPane)
{
    if (!ZEPIsDock(dock))
        return kZEPFailure;

    auto& pane = Add<TabPane>(dock, sibling);
    pane.mode = mode;
    return Answer(&pane, tabPane);
}

ZEPStatus ZEPDockCreate(ZEPDockAnchor anchor, ZEPDockContent content, HWND* result)
{
    const PaletteSystem& system = The<PaletteSystem>();
    // A floating dock lies directly in the workspace and so is its own top-level window, which
    // DestroyIfEmptied relies on. For the other anchors an application container must exist first,
    // or the call fails.
    const HWND parent = anchor == kZEPAnchorFloating ? system.workspace : system.applicationContainer;
    if (!Find(parent) || !system.makesDocks)
        return kZEPFailure;

    auto& dock = Add<Dock>(parent);
    dock.anchor = anchor;
    dock.holds = content;
    return Answer(&dock, result);
}

ZEPStatus ZEPDocumentCreate(HWND tabGroup, HWND neighbour, HWND* document)
{
    // Without a group, the document gets a floating dock, pane and group of its own. The new
    // group's handle is kept in the parameter, so the caller can reach it as the document's
    // parent. If a step fails, the handle remains null and the check below reports the failure.
    if (!tabGroup)
        ZEPTabGroupCreate(NewFloatingTabPane(kZEPContentDocuments), nullptr, &tabGroup);
    return Answer(ZEPIsTabGroup(tabGroup) ? &Add<Document>(tabGroup, neighbour) : nullptr, document);
}

ZEPStatus ZEPDocumentChangeLabel(HWND document, ZEPLabelKind kind, const WCHAR* label)
{
    return ChangeLabel<Document>(document, kind, label);
}

ZEPStatus ZEPDocumentChangeHeightRange(HWND handle, ZEPRange range)
{
    return With<Document>(handle, [=](Document& document) {
        document.heightRange = range;
        // Counts calls, so setting the same range again counts too. This is why the change does
        // not go through Change like that of the width range.
        ++document.heightRangeChanges;
    });
}

// Active here means selected in its own tab group, so documents in different groups can be active
// at once. The single one that was last activated is in PaletteSystem::activeDocument.
ZEPStatus ZEPDocumentIsActive(HWND handle, bool* active)
{
    return With<Document>(handle, [=](Document& document) {
        const auto* group = dynamic_cast<const TabGroup*>(document.parent);
        *active = group && group->SelectedTab() == handle;
    });
}

// Selects the document, restores its top-level window if that was iconic, and records it for
// ZEPActivationContextGetActiveDocument. It does not reopen a closed document.
ZEPStatus ZEPDocumentActivate(HWND handle)
{
    return With<Document>(handle, [](Document& document) {
        SelectInItsGroup(document);
        TopLevelOf(document).isIconic = false;
        The<PaletteSystem>().activeDocument = document.handle;
    });
}

ZEPStatus ZEPDocumentChangePreferredWindowBounds(HWND handle, ZEPBounds bounds)
{
    return With<Document>(handle, [=](Document& document) {
        document.Place({bounds.left, bounds.top}, {bounds.width, bounds.height});
    });
}

ZEPStatus ZEPGetWorkspaceTarget(HWND* workspace)
{
    return Answer(Find(The<PaletteSystem>().workspace), workspace);
}

ZEPStatus ZEPApplicationContainerGetDocumentDock(HWND container, HWND* dock)
{
    return Get<ApplicationContainer>(container, &ApplicationContainer::documentDock, dock);
}

// Nothing is drawn or queued here, so there is nothing to invalidate.
ZEPStatus ZEPWorkspaceInvalidateUI()
{
    return kZEPSuccess;
}

// No layout is calculated: each widget keeps the place it was last given.
ZEPStatus ZEPWorkspacePerformLayout()
{
    return kZEPSuccess;
}

ZEPStatus ZEPAdjustUIVisibility(bool visible)
{
    // The widgets' own closed flags are untouched, so switching back on brings back the same
    // palettes as before.
    The<PaletteSystem>().showsPalettes = visible;
    return kZEPSuccess;
}

ZEPStatus ZEPGetTargetActivationContext(ZEPActivationContext* context)
{
    *context = reinterpret_cast<ZEPActivationContext>(&The<PaletteSystem>());
    return kZEPSuccess;
}

ZEPStatus ZEPActivationContextGetActiveDocument(ZEPActivationContext context, HWND* document)
{
    // The context must be null or come from ZEPGetTargetActivationContext, as it is cast straight
    // back to the PaletteSystem. The handle is looked up again, so a document that has been
    // destroyed since its activation gives a failure, not a dead handle.
    return Answer(context ? Find(reinterpret_cast<PaletteSystem*>(context)->activeDocument) : nullptr,
                  document);
}
