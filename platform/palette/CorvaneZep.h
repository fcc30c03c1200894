#pragma once

#include "platform/host/Types.h"
#include "platform/win32/Types.h"

// The palette and dock library. Its widgets are native windows, and form one tree: the workspace holds
// top-level palettes and floating docks, and the application container the attached docks; docks hold tab
// panes, tab panes hold tab groups, and a tab group holds documents, or palettes that each show one panel.
//
// A query writes through its last parameter, and leaves that alone when it fails.

using ZEPStatus = int32;
inline constexpr ZEPStatus kZEPSuccess = 0;
inline constexpr ZEPStatus kZEPFailure = 1;

struct ZEPPoint {
    float x = 0;
    float y = 0;
};

struct ZEPSize {
    float width = 0;
    float height = 0;
};

struct ZEPBounds {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct ZEPRange {
    float minimum = 0;
    float maximum = 0;
};

struct ZEPWidgetMetrics {
    int32 version = 1;
    uint8 reserved[92]{};
    /// How far inside its window the widget appears to begin, because of shadows and the like.
    float topInset = 0;
    float leftInset = 0;
    float bottomInset = 0;
    float rightInset = 0;
};
static_assert(sizeof(ZEPWidgetMetrics) == 112);

enum ZEPDockAnchor : int32 {
    kZEPAnchorLeft = 0,
    kZEPAnchorTop = 1,
    kZEPAnchorRight = 2,
    kZEPAnchorBottom = 3,
    kZEPAnchorFloating = 4,
    kZEPAnchorOther = 5,
};

using ZEPDockContent = uint32;
inline constexpr ZEPDockContent kZEPContentTabbedPalettes = 2;
inline constexpr ZEPDockContent kZEPContentDocuments = 16;

enum ZEPDockMode : int32 { kZEPDockCollapsed = 0, kZEPDockExpanded = 1, kZEPDockHidden = 2 };
enum ZEPToolbarSizeVariant : int32 { kZEPToolbarWide = 0, kZEPToolbarNarrow = 1, kZEPToolbarHorizontal = 2 };
enum ZEPTabPaneMode : int32 { kZEPTabPaneOpen = 1, kZEPTabPaneIconic = 2 };
enum ZEPTabPaneLayoutMode : int32 { kZEPLayoutAutoFlow = 0, kZEPLayoutManual = 1 };

/// Which of a widget's labels.
using ZEPLabelKind = int32;
inline constexpr ZEPLabelKind kZEPTitleLabel = 0;

using ZEPActivationContext = struct OpaqueActivationContext*;

bool ZEPIsPalette(HWND widget);
bool ZEPIsDock(HWND widget);
bool ZEPIsDocument(HWND widget);
bool ZEPIsTabGroup(HWND widget);
bool ZEPIsTabPane(HWND widget);
bool ZEPIsControlBar(HWND widget);
bool ZEPIsToolbar(HWND widget);
bool ZEPIsApplicationContainer(HWND widget);
bool ZEPIsWorkspace(HWND widget);
bool ZEPIsControlBarPane(HWND widget);

ZEPStatus ZEPWidgetGetParent(HWND widget, HWND* parent);
ZEPStatus ZEPWidgetGetChildCount(HWND widget, uint32* count);
ZEPStatus ZEPWidgetGetNthChild(HWND widget, uint32 index, HWND* child);
/// The widget goes before the sibling, or without one last.
ZEPStatus ZEPWidgetMove(HWND widget, HWND newParent, HWND sibling);
ZEPStatus ZEPWidgetDestroy(HWND widget);
ZEPStatus ZEPWidgetGetIsClosed(HWND widget, bool* closed);
ZEPStatus ZEPWidgetChangeIsClosed(HWND widget, bool closed);
/// Opens the widget and all that encloses it.
ZEPStatus ZEPWidgetShow(HWND widget);
/// Whether it would show if what encloses it did, and whether it does show.
ZEPStatus ZEPWidgetGetLatentVisibility(HWND widget, bool* visible);
ZEPStatus ZEPWidgetGetEffectiveVisibility(HWND widget, bool* visible);
ZEPStatus ZEPWidgetCanClose(HWND widget, bool* canClose);
ZEPStatus ZEPWidgetBringToFront(HWND widget);
ZEPStatus ZEPWidgetGetMetrics(HWND widget, ZEPWidgetMetrics* metrics);
/// The top-level window that the widget is in.
ZEPStatus ZEPWidgetGetOSWindowContainer(HWND widget, HWND* container);

ZEPStatus ZEPPaletteGetSize(HWND palette, ZEPSize* size);
ZEPStatus ZEPPaletteGetMinimumSize(HWND palette, ZEPSize* size);
ZEPStatus ZEPPaletteGetMaximumSize(HWND palette, ZEPSize* size);
ZEPStatus ZEPPaletteChangeSizes(HWND palette, ZEPSize minimum, ZEPSize size, ZEPSize constrained,
                                ZEPSize maximum);
ZEPStatus ZEPPaletteChangePreferredSizes(HWND palette, ZEPSize size);
ZEPStatus ZEPPaletteGetIsMinimized(HWND palette, bool* minimized);
ZEPStatus ZEPPaletteChangeIsMinimized(HWND palette, bool minimized);
/// Labels pass as OLE strings, which the caller frees.
ZEPStatus ZEPPaletteCopyLabel(HWND palette, ZEPLabelKind kind, WCHAR** label);
ZEPStatus ZEPPaletteChangeLabel(HWND palette, ZEPLabelKind kind, const WCHAR* label);
ZEPStatus ZEPPaletteShow(HWND palette, bool takeKeyFocus);
ZEPStatus ZEPPaletteHide(HWND palette);

ZEPStatus ZEPTabGroupCreate(HWND parent, HWND sibling, HWND* tabGroup);
ZEPStatus ZEPTabGroupGetSelectedTabItem(HWND tabGroup, HWND* item);
ZEPStatus ZEPTabGroupChangeSelectedTabItem(HWND tabGroup, HWND item);

ZEPStatus ZEPTabPaneCreate(HWND dock, HWND sibling, ZEPTabPaneMode mode, HWND* tabPane);
ZEPStatus ZEPTabPaneGetMode(HWND tabPane, ZEPTabPaneMode* mode);
ZEPStatus ZEPTabPaneChangeMode(HWND tabPane, ZEPTabPaneMode mode);
ZEPStatus ZEPTabPaneGetLayoutMode(HWND tabPane, ZEPTabPaneLayoutMode* mode);
ZEPStatus ZEPTabPaneChangeLayoutMode(HWND tabPane, ZEPTabPaneLayoutMode mode);
ZEPStatus ZEPTabPaneGetBounds(HWND tabPane, ZEPBounds* bounds);
ZEPStatus ZEPTabPaneGetPreferredIconicLength(HWND tabPane, float* length);
ZEPStatus ZEPTabPaneChangePreferredIconicLength(HWND tabPane, float length);

ZEPStatus ZEPDockCreate(ZEPDockAnchor anchor, ZEPDockContent content, HWND* dock);
ZEPStatus ZEPDockGetAnchor(HWND dock, ZEPDockAnchor* anchor);
ZEPStatus ZEPDockGetContent(HWND dock, ZEPDockContent* content);
ZEPStatus ZEPDockGetMode(HWND dock, ZEPDockMode* mode);
ZEPStatus ZEPDockChangeMode(HWND dock, ZEPDockMode mode);
ZEPStatus ZEPDockGetBounds(HWND dock, ZEPBounds* bounds);
ZEPStatus ZEPDockGetPreferredOrigin(HWND dock, ZEPPoint* origin);
ZEPStatus ZEPDockChangePreferredOrigin(HWND dock, ZEPPoint origin);

ZEPStatus ZEPToolbarGetBounds(HWND toolbar, ZEPBounds* bounds);
ZEPStatus ZEPToolbarGetSizeVariant(HWND toolbar, ZEPToolbarSizeVariant* variant);
ZEPStatus ZEPToolbarChangeSizeVariant(HWND toolbar, ZEPToolbarSizeVariant variant);

ZEPStatus ZEPControlBarGetSize(HWND controlBar, ZEPSize* size);
ZEPStatus ZEPControlBarGetOrigin(HWND controlBar, ZEPPoint* origin);
ZEPStatus ZEPControlBarChangeOrigin(HWND controlBar, ZEPPoint origin);

/// Without a tab group, the document floats in a dock of its own.
ZEPStatus ZEPDocumentCreate(HWND tabGroup, HWND neighbour, HWND* document);
ZEPStatus ZEPDocumentChangeLabel(HWND document, ZEPLabelKind kind, const WCHAR* label);
ZEPStatus ZEPDocumentGetBounds(HWND document, ZEPBounds* bounds);
ZEPStatus ZEPDocumentGetPreferredUnconstrainedSize(HWND document, ZEPSize* size);
ZEPStatus ZEPDocumentChangePreferredUnconstrainedSize(HWND document, ZEPSize size);
ZEPStatus ZEPDocumentGetPreferredConstrainedSize(HWND document, ZEPSize* size);
ZEPStatus ZEPDocumentChangePreferredConstrainedSize(HWND document, ZEPSize size);
ZEPStatus ZEPDocumentGetWidthRange(HWND document, ZEPRange* range);
ZEPStatus ZEPDocumentChangeWidthRange(HWND document, ZEPRange range);
ZEPStatus ZEPDocumentGetHeightRange(HWND document, ZEPRange* range);
ZEPStatus ZEPDocumentChangeHeightRange(HWND document, ZEPRange range);
ZEPStatus ZEPDocumentIsModified(HWND document, bool* modified);
ZEPStatus ZEPDocumentChangeIsModified(HWND document, bool modified);
/// Whether it is the one in front in its tab group.
ZEPStatus ZEPDocumentIsActive(HWND document, bool* active);
ZEPStatus ZEPDocumentActivate(HWND document);
ZEPStatus ZEPDocumentChangePreferredWindowBounds(HWND document, ZEPBounds bounds);

ZEPStatus ZEPGetWorkspaceTarget(HWND* workspace);
ZEPStatus ZEPApplicationContainerGetDocumentDock(HWND container, HWND* dock);
ZEPStatus ZEPWorkspaceInvalidateUI();
ZEPStatus ZEPWorkspacePerformLayout();
/// Shows or hides everything but the documents.
ZEPStatus ZEPAdjustUIVisibility(bool visible);
ZEPStatus ZEPGetTargetActivationContext(ZEPActivationContext* context);
ZEPStatus ZEPActivationContextGetActiveDocument(ZEPActivationContext context, HWND* document);
