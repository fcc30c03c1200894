#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Geometry.h"
#include "platform/host/Strings.h"
#include "platform/host/palettes/PaletteFactory.h"

class IDocumentPresentation;
class IXMLGenerator;

/// The one way to reach the objects of the palette system: to walk them, place them, show them and make them.
///
/// Nothing here reports a failure. For an invalid reference, or an object of the wrong kind, a query answers
/// zero, false or the empty reference, and a change does nothing.
class GIZMOTRAY_EXPORT PaletteRefUtils {
public:
    enum WhichTabPanes : int32 { kLeftHandTabPanes = 1, kRightHandTabPanes = 2, kAllTabPanes = 3 };
    enum DockLocation : int32 {
        kLeftDock = 1,
        kTopDock = 2,
        kRightDock = 3,
        kBottomDock = 4,
        kFloatingDock = 5,
        kOtherDock = 6,
    };
    enum DockMode : int32 { kDockCollapsed = 1, kDockExpanded = 2, kDockHidden = 3 };
    enum ToolbarSizeVariant : int32 { kVerticalWide = 1, kVerticalNarrow = 2, kHorizontal = 3 };
    enum TabPaneMode : int32 { kTabPaneOpen = 1, kTabPaneIconic = 2 };
    enum TabPaneLayoutMode : int32 { kAutoFlowLayout = 1, kManualLayout = 2 };
    enum PaletteVisibilityChange : int32 { kShowPalette = 0, kHidePalette = 1 };
    enum ShowHideLevel : int32 { kShowAllPalettes = 0, kHideAllPalettes = 1 };
    /// Any of the palette library's kinds of label.
    enum PanelLabel : int32 { kTitleLabel = 0 };

    /// \name Kinds
    /// Not valid for a handle of no known kind.
    static PaletteRef GetPaletteRefFromZEPPalette(HWND handle);
    static bool16 IsDock(const PaletteRef& ref);
    static bool16 IsTabGroup(const PaletteRef& ref);
    static bool16 IsTabPane(const PaletteRef& ref);
    static bool16 IsToolbar(const PaletteRef& ref);
    static bool16 IsControlBar(const PaletteRef& ref);
    static bool16 IsControlBarPane(const PaletteRef& ref);
    /// Whether it is a palette proper: the tab that shows a panel.
    static bool16 IsTabPanelContainer(const PaletteRef& ref);
    static bool16 IsDocumentPresentation(const PaletteRef& ref);
    static bool16 IsRootPaletteNode(const PaletteRef& ref);
    /// False for everything while no application container is registered.
    static bool16 IsApplicationContainer(const PaletteRef& ref);
    static bool16 IsDocumentDock(const PaletteRef& ref);
    static bool16 IsTabbedPaletteDock(const PaletteRef& ref);
    static bool16 IsFloatingDocumentDock(const PaletteRef& ref);
    static bool16 IsFloatingTabbedPaletteDock(const PaletteRef& ref);

    /// \name The tree
    static PaletteRef GetRootPaletteNode();
    static PaletteRef GetParentOfPalette(const PaletteRef& ref);
    static uint16 GetChildCountOfPalette(const PaletteRef& ref);
    static PaletteRef GetNthChildOfPalette(const PaletteRef& ref, uint16 n);
    static uint16 GetTopLevelPaletteCount();
    static PaletteRef GetNthTopLevelPalette(uint16 n);
    /// The sibling, next to which it goes, may be empty.
    static void ReparentPalette(const PaletteRef& ref, const PaletteRef& newParent, const PaletteRef& sibling);

    /// \name The application's frame
    /// For the host. The first container stays registered until null clears it.
    static void SetApplicationContainer(HWND container);
    static PaletteRef GetApplicationContainer();
    static PaletteRef GetApplicationContainerDocumentDock();

    /// \name Docks
    static DockLocation GetDockLocation(const PaletteRef& dock);
    /// These three know the docks attached to the application's frame, other than those for documents.
    static uint16 GetDockCount();
    static PaletteRef GetNthDock(uint16 n);
    static PaletteRef FindDockByLocation(DockLocation location);
    static uint16 GetFloatingDocumentDockCount();
    static PaletteRef GetNthFloatingDocumentDock(uint16 n);
    static uint16 GetFloatingTabbedPaletteDockCount();
    static PaletteRef GetNthFloatingTabbedPaletteDock(uint16 n);
    /// The dock that the document is in, whether or not that floats.
    static PaletteRef GetFloatingDocumentDockParentOfDocument(const PaletteRef& document);
    static DockMode GetDockMode(const PaletteRef& dock);
    static void SetDockMode(const PaletteRef& dock, DockMode mode);
    /// Only a floating dock of documents has a preferred position.
    static POINT GetFloatingDockPreferredPosition(const PaletteRef& dock);
    static void SetFloatingDockPreferredPosition(const PaletteRef& dock, const POINT& position);
    static void SetFloatingDocumentBounds(const PaletteRef& document, const SysSize& size);
    static void SetFloatingDocumentWindowBounds(const PaletteRef& document, const RECT& bounds);

    /// \name Tab panes
    /// What was last asked of OpenCloseTabPanes, whatever has become of the panes since.
    static bool16 AreTabPanesOpen(WhichTabPanes which);
    /// Opens the tab panes of the side docks, or shrinks them to icons.
    static void OpenCloseTabPanes(WhichTabPanes which, bool16 open);
    static TabPaneMode GetTabPaneMode(const PaletteRef& tabPane);
    static void SetTabPaneMode(const PaletteRef& tabPane, TabPaneMode mode);
    static TabPaneLayoutMode GetTabPaneLayoutMode(const PaletteRef& tabPane);
    static void SetTabPaneLayoutMode(const PaletteRef& tabPane, TabPaneLayoutMode mode);
    /// -1 for what is no tab pane.
    static float GetTabPanePreferredIconicWidth(const PaletteRef& tabPane);
    static void SetTabPanePreferredIconicWidth(const PaletteRef& tabPane, float width);

    /// \name Toolbars and control bars
    static ToolbarSizeVariant GetToolbarSizeVariant(const PaletteRef& toolbar);
    static void SetToolbarSizeVariant(const PaletteRef& toolbar, ToolbarSizeVariant variant);
    static void SetToolbarSizeVariant(const PaletteRef& toolbar, IUserInterfacePreferences::ToolboxState state);
    /// Tears a toolbar or a control bar off its dock.
    static void FloatPalette(const PaletteRef& bar);
    static void FixupToolbarContentOrigin(const PaletteRef& toolbar);

    /// \name Geometry
    /// A palette proper has only a size, so its bounds start at the origin.
    static RECT GetPaletteBounds(const PaletteRef& ref);
    /// On the screen, without the shadows around it.
    static RECT GetOpticalPaletteBounds(const PaletteRef& ref);
    static POINT GetPalettePosition(const PaletteRef& ref);
    /// Moves a dock, a control bar, or the dock of a toolbar.
    static void SetPalettePosition(const PaletteRef& ref, int32 x, int32 y);
    static void SetPaletteSize(const PaletteRef& palette, const SysSize& size);
    /// These two move the window of something that floats. The percentage says how far across its middle goes.
    static void CenterPaletteOnScreen(const PaletteRef& ref);
    static void PositionPaletteOnScreen(const PaletteRef& ref, LXReal percent);
    static void AdjustClientAreaToPalettes();

    /// \name Showing and hiding
    static bool16 GetIsClosed(const PaletteRef& ref);
    /// Only 1 closes; any other value opens.
    static void ChangeIsClosed(const PaletteRef& ref, bool16 closed);
    static bool16 CanClose(const PaletteRef& ref);
    /// Whether it would show if what encloses it did.
    static bool16 GetVisibleState(const PaletteRef& ref);
    static bool16 IsPaletteVisible(const PaletteRef& ref);
    static bool16 IsPaletteMinimized(const PaletteRef& palette);
    static void ChangePaletteMinimization(const PaletteRef& palette, bool16 minimized);
    static bool16 IsPaletteFloating(const PaletteRef& ref);
    static void BringPaletteToFront(const PaletteRef& ref);
    static LXString GetPaletteLabel(const PaletteRef& palette, PanelLabel which);
    static void SetPaletteLabel(const PaletteRef& palette, const LXString& text, PanelLabel which);
    static void ShowHidePalette(const PaletteRef& ref, PaletteVisibilityChange change);
    /// Leaves the documents showing, and announces kPalettesVisibilityChangedMsg.
    static void ShowHidePalettes(ShowHideLevel level);
    static void ShowHideEntirePaletteSystem(PaletteVisibilityChange change);
    static bool16 IsEntirePaletteSystemHidden();
    static void InvalidateAllPalettes();
    static void ForcePaletteSystemToPerformLayout();

    /// \name Making palettes, through the first registered factory that can
    static InterfacePtr<IPaletteFactory> QueryPaletteFactory(PaletteRefType type);
    static InterfacePtr<IXMLGenerator> QueryXMLGenerator(PaletteRefType type);
    static PaletteRef NewTabGroupPalette(const PaletteRef& parent);
    static PaletteRef NewToolbarPalette();
    static PaletteRef NewControlbarPalette();
    static PaletteRef NewFloatingTabGroupContainerPalette();
    /// The sibling is not heeded, here or below.
    static PaletteRef NewTabPaneInDock(const PaletteRef& dock, TabPaneMode mode, const PaletteRef& sibling);
    /// Only some editions of the application have control-bar panes.
    static PaletteRef NewControlBarPaneInDock(const PaletteRef& dock, const PaletteRef& sibling);

    /// \name Closing
    /// Takes key focus out of the window of the palette's panel, and announces kPaletteClosingMsg.
    static void NotifyPaletteIsClosing(const PaletteRef& palette);
    /// Does so for every palette inside the container, last to first.
    static void NotifyPaletteContainerIsClosing(const PaletteRef& container);

    /// \name Documents
    /// The presentation is not counted.
    static IDocumentPresentation* GetDocumentPresentationFromPaletteRef(const PaletteRef& document);
    static PaletteRef GetPaletteRefFromDocumentPresentation(const IDocumentPresentation* presentation);

private:
    static PaletteRefType GetPaletteRefTypeOfZEPPalette(HWND handle);
    static bool IsParentChainFloating(const PaletteRef& parent);

    static PaletteRef fgApplicationContainer;
    static bool16 fgAllTabPanesOpen;
    static bool16 fgRHSTabPanesOpen;
    static bool16 fgLHSTabPanesOpen;
};
