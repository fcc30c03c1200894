#pragma once

#include "platform/palette/CorvaneZep.h"
#include "platform/palette/PaletteRef.h"
#include "standin/win32/WindowTable.h"

/// The widgets behind the palette library's calls. They keep what they are given, and lay nothing out.
namespace standin::zep {

struct Widget : NativeWindow {
    explicit Widget(PaletteRefType type) : type(type) {}

    PaletteRef Ref() const { return {type, handle}; }
    Widget* Parent() const { return dynamic_cast<Widget*>(parent); }
    ZEPPoint Origin() const { return {place.left, place.top}; }
    ZEPSize Size() const { return {place.width, place.height}; }
    /// The native window follows.
    void Place(ZEPPoint origin, ZEPSize size);

    const PaletteRefType type;
    ZEPBounds place;
    ZEPWidgetMetrics metrics;
    std::map<ZEPLabelKind, WideString> labels;
    bool isClosed = false;
    bool canClose = true;
};

template <PaletteRefType kOwnType>
struct WidgetOf : Widget {
    WidgetOf() : Widget(kOwnType) {}
};

using Workspace = WidgetOf<kWorkspacePaletteType>;
using ControlBar = WidgetOf<kControlBarPaletteType>;
using ControlBarPane = WidgetOf<kControlBarPanePaletteType>;

struct ApplicationContainer : WidgetOf<kApplicationContainerPaletteType> {
    HWND documentDock = nullptr;
};

struct Dock : WidgetOf<kDockPaletteType> {
    ZEPDockAnchor anchor = kZEPAnchorFloating;
    ZEPDockContent holds = kZEPContentTabbedPalettes;
    ZEPDockMode mode = kZEPDockExpanded;
};

struct TabPane : WidgetOf<kTabPanePaletteType> {
    ZEPTabPaneMode mode = kZEPTabPaneOpen;
    ZEPTabPaneLayoutMode layoutMode = kZEPLayoutAutoFlow;
    float iconicLength = 0;
};

struct TabGroup : WidgetOf<kTabGroupPaletteType> {
    /// The chosen tab while that is in the group, else the first; null without tabs.
    HWND SelectedTab() const;

    HWND chosenTab = nullptr;
};

struct Toolbar : WidgetOf<kToolbarPaletteType> {
    ZEPToolbarSizeVariant variant = kZEPToolbarWide;
};

struct Palette : WidgetOf<kTabPanelContainerPaletteType> {
    ZEPSize minimumSize;
    ZEPSize constrainedSize;
    ZEPSize maximumSize{kLargestWindowSide, kLargestWindowSide};
    bool isMinimized = false;
};

struct Document : WidgetOf<kDocumentPaletteType> {
    ZEPSize unconstrainedSize;
    ZEPSize constrainedSize;
    ZEPRange widthRange{0, kLargestWindowSide};
    ZEPRange heightRange{0, kLargestWindowSide};
    /// Each of them makes the library lay the window out again.
    int32 heightRangeChanges = 0;
    bool isModified = false;
};

/// Null for a dead handle, and for a window of another kind.
template <class Kind = Widget>
Kind* Find(HWND handle)
{
    return dynamic_cast<Kind*>(The<WindowTable>().Find(handle));
}

/// A new widget before the sibling, or else last, in a parent that is alive.
template <class Kind>
Kind& Add(HWND parent, HWND sibling = nullptr)
{
    Kind& widget = *Find<Kind>(The<WindowTable>().Add(std::make_unique<Kind>()));
    widget.MoveUnder(Find(parent), Find(sibling));
    return widget;
}

struct PaletteSystem : HostState {
    const HWND workspace = Add<Workspace>(nullptr).handle;
    HWND applicationContainer = nullptr;
    HWND activeDocument = nullptr;
    bool showsPalettes = true;
    /// Clear it to have the making of docks fail.
    bool makesDocks = true;
};

/// Makes the application's frame with its document dock. Attached docks can be made from then on.
HWND NewApplicationContainer();
/// Makes a floating dock for that content with an open tab pane in it, and answers the pane; null when the dock
/// cannot be made.
HWND NewFloatingTabPane(ZEPDockContent content);

} // namespace standin::zep
