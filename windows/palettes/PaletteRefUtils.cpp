#include "windows/palettes/PaletteRefUtils.h"

#include "platform/host/R8Vector.h"
#include "windows/documents/DocumentPresentation.h"
#include "windows/palettes/PaletteLibrary.h"

using namespace palette_library;

PaletteRef PaletteRefUtils::fgApplicationContainer;
bool16 PaletteRefUtils::fgAllTabPanesOpen = false;
bool16 PaletteRefUtils::fgRHSTabPanesOpen = false;
bool16 PaletteRefUtils::fgLHSTabPanesOpen = false;

namespace {

using PaletteRefs = R8Vector<PaletteRef>;

PaletteRefs ChildrenWhere(const PaletteRef& parent, bool16 (*isWanted)(const PaletteRef&))
{
    PaletteRefs wanted;
    const uint16 count = PaletteRefUtils::GetChildCountOfPalette(parent);
    for (uint16 n = 0; n < count; ++n) {
        if (const PaletteRef child = PaletteRefUtils::GetNthChildOfPalette(parent, n); isWanted(child))
            wanted.push_back(child);
    }
    return wanted;
}

PaletteRefs AttachedDocks()
{
    return ChildrenWhere(PaletteRefUtils::GetApplicationContainer(), [](const PaletteRef& child) -> bool16 {
        return PaletteRefUtils::IsDock(child) && !PaletteRefUtils::IsDocumentDock(child);
    });
}

PaletteRefs FloatingDocumentDocks()
{
    return ChildrenWhere(PaletteRefUtils::GetRootPaletteNode(), PaletteRefUtils::IsFloatingDocumentDock);
}

PaletteRefs FloatingTabbedPaletteDocks()
{
    return ChildrenWhere(PaletteRefUtils::GetRootPaletteNode(), PaletteRefUtils::IsFloatingTabbedPaletteDock);
}

uint16 CountOf(const PaletteRefs& refs)
{
    return static_cast<uint16>(refs.size());
}

PaletteRef NthOf(const PaletteRefs& refs, uint16 n)
{
    return IsIndexIn(refs, n) ? refs[n] : PaletteRef{};
}

PaletteRef RefOrEmpty(PaletteRefType type, HWND handle)
{
    return handle ? PaletteRef{type, handle} : PaletteRef{};
}

bool IsDockOf(ZEPDockContent content, const PaletteRef& ref)
{
    return ZEPIsDock(ref.handle) && (Ask(ZEPDockGetContent, ref.handle) & content) != 0;
}

bool IsAmong(PaletteRefUtils::WhichTabPanes which, PaletteRefUtils::DockLocation location)
{
    switch (location) {
    case PaletteRefUtils::kLeftDock:
        return which == PaletteRefUtils::kLeftHandTabPanes || which == PaletteRefUtils::kAllTabPanes;
    case PaletteRefUtils::kRightDock:
        return which == PaletteRefUtils::kRightHandTabPanes || which == PaletteRefUtils::kAllTabPanes;
    default: return false;
    }
}

} // namespace

PaletteRefType PaletteRefUtils::GetPaletteRefTypeOfZEPPalette(HWND handle)
{
    static constexpr struct {
        bool (*test)(HWND);
        PaletteRefType type;
    } kKinds[] = {
        {ZEPIsPalette, kTabPanelContainerPaletteType},
        {ZEPIsDock, kDockPaletteType},
        {ZEPIsDocument, kDocumentPaletteType},
        {ZEPIsTabGroup, kTabGroupPaletteType},
        {ZEPIsTabPane, kTabPanePaletteType},
        {ZEPIsControlBar, kControlBarPaletteType},
        {ZEPIsToolbar, kToolbarPaletteType},
        {ZEPIsApplicationContainer, kApplicationContainerPaletteType},
        {ZEPIsWorkspace, kWorkspacePaletteType},
        {ZEPIsControlBarPane, kControlBarPanePaletteType},
    };

    if (!handle)
        return kNoPaletteType;
    for (const auto& [test, type] : kKinds) {
        if (test(handle))
            return type;
    }
    return kNoPaletteType;
}

PaletteRef PaletteRefUtils::GetPaletteRefFromZEPPalette(HWND handle)
{
    return {GetPaletteRefTypeOfZEPPalette(handle), handle};
}

bool16 PaletteRefUtils::IsDock(const PaletteRef& ref)
{
    return ZEPIsDock(ref.handle);
}

bool16 PaletteRefUtils::IsTabGroup(const PaletteRef& ref)
{
    return ZEPIsTabGroup(ref.handle);
}

bool16 PaletteRefUtils::IsTabPane(const PaletteRef& ref)
{
    return ZEPIsTabPane(ref.handle);
}

bool16 PaletteRefUtils::IsToolbar(const PaletteRef& ref)
{
    return ZEPIsToolbar(ref.handle);
}

bool16 PaletteRefUtils::IsControlBar(const PaletteRef& ref)
{
    return ZEPIsControlBar(ref.handle);
}

bool16 PaletteRefUtils::IsControlBarPane(const PaletteRef& ref)
{
    return ZEPIsControlBarPane(ref.handle);
}

bool16 PaletteRefUtils::IsTabPanelContainer(const PaletteRef& ref)
{
    return ZEPIsPalette(ref.handle);
}

bool16 PaletteRefUtils::IsDocumentPresentation(const PaletteRef& ref)
{
    return ZEPIsDocument(ref.handle);
}

bool16 PaletteRefUtils::IsRootPaletteNode(const PaletteRef& ref)
{
    return ZEPIsWorkspace(ref.handle);
}

bool16 PaletteRefUtils::IsApplicationContainer(const PaletteRef& ref)
{
    return ref.IsValid() && fgApplicationContainer.IsValid() && ZEPIsApplicationContainer(ref.handle);
}

bool16 PaletteRefUtils::IsDocumentDock(const PaletteRef& ref)
{
    return IsDockOf(kZEPContentDocuments, ref);
}

bool16 PaletteRefUtils::IsTabbedPaletteDock(const PaletteRef& ref)
{
    return IsDockOf(kZEPContentTabbedPalettes, ref);
}

bool16 PaletteRefUtils::IsFloatingDocumentDock(const PaletteRef& ref)
{
    return IsDocumentDock(ref) && GetDockLocation(ref) == kFloatingDock;
}

bool16 PaletteRefUtils::IsFloatingTabbedPaletteDock(const PaletteRef& ref)
{
    return IsTabbedPaletteDock(ref) && GetDockLocation(ref) == kFloatingDock;
}

PaletteRef PaletteRefUtils::GetRootPaletteNode()
{
    return RefOrEmpty(kWorkspacePaletteType, WorkspaceWidget());
}

PaletteRef PaletteRefUtils::GetParentOfPalette(const PaletteRef& ref)
{
    return GetPaletteRefFromZEPPalette(ParentOf(ref.handle));
}

uint16 PaletteRefUtils::GetChildCountOfPalette(const PaletteRef& ref)
{
    return static_cast<uint16>(ChildCountOf(ref.handle));
}

PaletteRef PaletteRefUtils::GetNthChildOfPalette(const PaletteRef& ref, uint16 n)
{
    return GetPaletteRefFromZEPPalette(NthChildOf(ref.handle, n));
}

uint16 PaletteRefUtils::GetTopLevelPaletteCount()
{
    return GetChildCountOfPalette(GetRootPaletteNode());
}

PaletteRef PaletteRefUtils::GetNthTopLevelPalette(uint16 n)
{
    return GetNthChildOfPalette(GetRootPaletteNode(), n);
}

void PaletteRefUtils::ReparentPalette(const PaletteRef& ref, const PaletteRef& newParent,
                                      const PaletteRef& sibling)
{
    ZEPWidgetMove(ref.handle, newParent.handle, sibling.handle);
}

void PaletteRefUtils::SetApplicationContainer(HWND container)
{
    if (!container || !fgApplicationContainer.IsValid())
        fgApplicationContainer = RefOrEmpty(kApplicationContainerPaletteType, container);
}

PaletteRef PaletteRefUtils::GetApplicationContainer()
{
    return fgApplicationContainer;
}

PaletteRef PaletteRefUtils::GetApplicationContainerDocumentDock()
{
    if (!fgApplicationContainer.IsValid())
        return {};
    return RefOrEmpty(kDockPaletteType,
                      Ask(ZEPApplicationContainerGetDocumentDock, fgApplicationContainer.handle));
}

PaletteRefUtils::DockLocation PaletteRefUtils::GetDockLocation(const PaletteRef& dock)
{
    switch (Ask(ZEPDockGetAnchor, dock.handle)) {
    case kZEPAnchorLeft: return kLeftDock;
    case kZEPAnchorTop: return kTopDock;
    case kZEPAnchorRight: return kRightDock;
    case kZEPAnchorBottom: return kBottomDock;
    case kZEPAnchorOther: return kOtherDock;
    default: return kFloatingDock;
    }
}

uint16 PaletteRefUtils::GetDockCount()
{
    return CountOf(AttachedDocks());
}

PaletteRef PaletteRefUtils::GetNthDock(uint16 n)
{
    return NthOf(AttachedDocks(), n);
}

PaletteRef PaletteRefUtils::FindDockByLocation(DockLocation location)
{
    const PaletteRefs docks = AttachedDocks();
    const auto found = std::ranges::find(docks, location, GetDockLocation);
    return found == docks.end() ? PaletteRef{} : *found;
}

uint16 PaletteRefUtils::GetFloatingDocumentDockCount()
{
    return CountOf(FloatingDocumentDocks());
}

PaletteRef PaletteRefUtils::GetNthFloatingDocumentDock(uint16 n)
{
    return NthOf(FloatingDocumentDocks(), n);
}

uint16 PaletteRefUtils::GetFloatingTabbedPaletteDockCount()
{
    return CountOf(FloatingTabbedPaletteDocks());
}

PaletteRef PaletteRefUtils::GetNthFloatingTabbedPaletteDock(uint16 n)
{
    return NthOf(FloatingTabbedPaletteDocks(), n);
}

PaletteRef PaletteRefUtils::GetFloatingDocumentDockParentOfDocument(const PaletteRef& document)
{
    const auto parentOf = [](const PaletteRef& ref) {
        return ref.IsValid() ? GetParentOfPalette(ref) : PaletteRef{};
    };
    const PaletteRef tabGroup = parentOf(document);
    const PaletteRef tabPane = parentOf(tabGroup);
    return parentOf(tabPane);
}

PaletteRefUtils::DockMode PaletteRefUtils::GetDockMode(const PaletteRef& dock)
{
    switch (Ask(ZEPDockGetMode, dock.handle)) {
    case kZEPDockCollapsed: return kDockCollapsed;
    case kZEPDockHidden: return kDockHidden;
    default: return kDockExpanded;
    }
}

void PaletteRefUtils::SetDockMode(const PaletteRef& dock, DockMode mode)
{
    switch (mode) {
    case kDockCollapsed: ZEPDockChangeMode(dock.handle, kZEPDockCollapsed); break;
    case kDockHidden: ZEPDockChangeMode(dock.handle, kZEPDockHidden); break;
    default: ZEPDockChangeMode(dock.handle, kZEPDockExpanded);
    }
}

bool16 PaletteRefUtils::AreTabPanesOpen(WhichTabPanes which)
{
    switch (which) {
    case kLeftHandTabPanes: return fgLHSTabPanesOpen;
    case kRightHandTabPanes: return fgRHSTabPanesOpen;
    case kAllTabPanes: return fgAllTabPanesOpen;
    default: return false;
    }
}

void PaletteRefUtils::OpenCloseTabPanes(WhichTabPanes which, bool16 open)
{
    if (open == AreTabPanesOpen(which))
        return;

    if (IsAmong(which, kLeftDock))
        fgLHSTabPanesOpen = open;
    if (IsAmong(which, kRightDock))
        fgRHSTabPanesOpen = open;
    if (fgLHSTabPanesOpen == fgRHSTabPanesOpen)
        fgAllTabPanesOpen = fgRHSTabPanesOpen;

    const TabPaneMode wanted = open ? kTabPaneOpen : kTabPaneIconic;
    for (const PaletteRef& dock : AttachedDocks()) {
        if (!IsAmong(which, GetDockLocation(dock)))
            continue;
        for (const PaletteRef& tabPane : ChildrenWhere(dock, IsTabPane)) {
            if (GetTabPaneMode(tabPane) != wanted)
                SetTabPaneMode(tabPane, wanted);
        }
    }
}

PaletteRefUtils::TabPaneMode PaletteRefUtils::GetTabPaneMode(const PaletteRef& tabPane)
{
    return Ask(ZEPTabPaneGetMode, tabPane.handle) == kZEPTabPaneIconic ? kTabPaneIconic : kTabPaneOpen;
}

void PaletteRefUtils::SetTabPaneMode(const PaletteRef& tabPane, TabPaneMode mode)
{
    ZEPTabPaneChangeMode(tabPane.handle, mode == kTabPaneIconic ? kZEPTabPaneIconic : kZEPTabPaneOpen);
}

PaletteRefUtils::TabPaneLayoutMode PaletteRefUtils::GetTabPaneLayoutMode(const PaletteRef& tabPane)
{
    return Ask(ZEPTabPaneGetLayoutMode, tabPane.handle) == kZEPLayoutAutoFlow ? kAutoFlowLayout : kManualLayout;
}

void PaletteRefUtils::SetTabPaneLayoutMode(const PaletteRef& tabPane, TabPaneLayoutMode mode)
{
    ZEPTabPaneChangeLayoutMode(tabPane.handle, mode == kAutoFlowLayout ? kZEPLayoutAutoFlow : kZEPLayoutManual);
}

float PaletteRefUtils::GetTabPanePreferredIconicWidth(const PaletteRef& tabPane)
{
    constexpr float kNoWidth = -1;
    return Ask(ZEPTabPaneGetPreferredIconicLength, tabPane.handle, kNoWidth);
}

void PaletteRefUtils::SetTabPanePreferredIconicWidth(const PaletteRef& tabPane, float width)
{
    ZEPTabPaneChangePreferredIconicLength(tabPane.handle, width);
}

PaletteRefUtils::ToolbarSizeVariant PaletteRefUtils::GetToolbarSizeVariant(const PaletteRef& toolbar)
{
    switch (Ask(ZEPToolbarGetSizeVariant, toolbar.handle)) {
    case kZEPToolbarWide: return kVerticalWide;
    case kZEPToolbarHorizontal: return kHorizontal;
    default: return kVerticalNarrow;
    }
}

void PaletteRefUtils::SetToolbarSizeVariant(const PaletteRef& toolbar, ToolbarSizeVariant variant)
{
    switch (variant) {
    case kVerticalWide: ZEPToolbarChangeSizeVariant(toolbar.handle, kZEPToolbarWide); break;
    case kHorizontal: ZEPToolbarChangeSizeVariant(toolbar.handle, kZEPToolbarHorizontal); break;
    default: ZEPToolbarChangeSizeVariant(toolbar.handle, kZEPToolbarNarrow);
    }
}

void PaletteRefUtils::SetToolbarSizeVariant(const PaletteRef& toolbar,
                                            IUserInterfacePreferences::ToolboxState state)
{
    switch (state) {
    case IUserInterfacePreferences::kSingleColumn: return SetToolbarSizeVariant(toolbar, kVerticalNarrow);
    case IUserInterfacePreferences::kSingleRow: return SetToolbarSizeVariant(toolbar, kHorizontal);
    default: return SetToolbarSizeVariant(toolbar, kVerticalWide);
    }
}

bool16 PaletteRefUtils::IsPaletteFloating(const PaletteRef& ref)
{
    if (IsDock(ref))
        return Ask(ZEPDockGetAnchor, ref.handle) == kZEPAnchorFloating;
    if (IsRootPaletteNode(ref))
        return false;
    return IsApplicationContainer(ref) || IsParentChainFloating(GetParentOfPalette(ref));
}

bool PaletteRefUtils::IsParentChainFloating(const PaletteRef& parent)
{
    if (!parent.IsValid() || IsApplicationContainer(parent))
        return false;
    if (IsDock(parent))
        return IsPaletteFloating(parent);
    return IsRootPaletteNode(parent) || IsParentChainFloating(GetParentOfPalette(parent));
}

IDocumentPresentation* PaletteRefUtils::GetDocumentPresentationFromPaletteRef(const PaletteRef& document)
{
    return DocumentPresentation::GetPresentationFromPaletteRef(document);
}

PaletteRef PaletteRefUtils::GetPaletteRefFromDocumentPresentation(const IDocumentPresentation* presentation)
{
    return DocumentPresentation::GetPaletteRefFromPresentation(presentation);
}
