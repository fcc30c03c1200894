#include "windows/documents/DocumentPlacement.h"

#include "platform/host/ScreenInfo.h"
#include "platform/host/TrackerPrefs.h"
#include "platform/win32/Regions.h"
#include "windows/documents/DocumentPresentation.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace palette_library;
using enum DocumentPresentation::Placement;

namespace {

constexpr POINT kCascadeStep{3, 1};
constexpr int32 kCascadeColumnWidth = 100;
/// How far into its area a cascade runs before it starts again.
constexpr int32 kCascadeLimitPercent = 30;
constexpr int32 kSmallestWindowSide = 150;

HWND NewTabPane(HWND dock)
{
    HWND tabPane = nullptr;
    ZEPTabPaneCreate(dock, nullptr, kZEPTabPaneOpen, &tabPane);
    return tabPane;
}

HWND NewTabGroup(HWND tabPane)
{
    HWND tabGroup = nullptr;
    ZEPTabGroupCreate(tabPane, nullptr, &tabGroup);
    return tabGroup;
}

HWND NewFloatingDock()
{
    HWND dock = nullptr;
    ZEPDockCreate(kZEPAnchorFloating, kZEPContentDocuments, &dock);
    return dock;
}

HWND Opened(HWND widget)
{
    OpenIfClosed(widget);
    return widget;
}

HWND Closed(HWND widget)
{
    ZEPWidgetChangeIsClosed(widget, /*closed=*/true);
    return widget;
}

DocumentPresentation::Placement Normalized(uint16 placement)
{
    constexpr uint16 kKindMask = 0xFF;
    constexpr uint16 kFirstUnknownFlag = 0x800;

    const uint16 kind = placement & kKindMask;
    return kind <= kInGivenTabGroup && placement < kFirstUnknownFlag ? DocumentPresentation::Placement{kind}
                                                                     : kDefaultPlacement;
}

HWND ActiveDocumentWidget()
{
    ZEPActivationContext context = nullptr;
    HWND document = nullptr;
    ZEPGetTargetActivationContext(&context);
    ZEPActivationContextGetActiveDocument(context, &document);
    return document;
}

/// The first tab group of the application's document dock, made with its tab pane if need be.
DocumentPlace PlaceInDocumentDock()
{
    const HWND dock = PaletteRefUtils::GetApplicationContainerDocumentDock().handle;
    if (!dock)
        return {};

    HWND newContainer = ChildCountOf(dock) == 0 ? Opened(NewTabPane(dock)) : nullptr;
    const HWND tabPane = NthChildOf(dock, 0);
    if (tabPane && ChildCountOf(tabPane) == 0) {
        const HWND tabGroup = Opened(NewTabGroup(tabPane));
        newContainer = newContainer ? newContainer : tabGroup;
    }
    return {.tabGroup = NthChildOf(tabPane, 0), .newContainer = newContainer};
}

DocumentPlace DefaultPlace()
{
    if (const auto opensAsTabs = QuerySessionService<IPlacementPreference>();
        opensAsTabs && !opensAsTabs->Get())
        return {};
    if (const HWND tabGroup = ParentOf(ActiveDocumentWidget()))
        return {.tabGroup = tabGroup};
    return PlaceInDocumentDock();
}

DocumentPlace PlaceBeside(HWND anchor, bool inNewTabPane)
{
    const HWND tabPane = inNewTabPane ? NewTabPane(ParentOf(ParentOf(anchor))) : ParentOf(anchor);
    const HWND tabGroup = Closed(NewTabGroup(tabPane));
    return {.tabGroup = tabGroup, .newContainer = inNewTabPane ? tabPane : tabGroup};
}

DocumentPlace PlaceFor(DocumentPresentation::Placement placement, const IDocumentPresentation* related,
                       HWND given)
{
    const HWND relatedWidget = related ? related->GetPaletteRef().handle : nullptr;
    const HWND anchor = given ? given : ParentOf(relatedWidget);

    switch (placement) {
    case kDefaultPlacement: return DefaultPlace();
    case kInAnchor: return related ? DocumentPlace{.tabGroup = anchor} : DefaultPlace();
    case kInNewTabGroup:
    case kInNewTabPane:
        if (!related)
            return DefaultPlace();
        return related->IsFloating() ? DocumentPlace{} : PlaceBeside(anchor, placement == kInNewTabPane);
    case kNextToRelated: return {.tabGroup = anchor, .neighbour = relatedWidget};
    case kInGivenTabGroup: return {.tabGroup = given};
    default: return {};
    }
}

/// A step further than the previous window, while that is near enough to the area's top-left corner.
POINT NextCascadeCorner(const RECT& previous, const RECT& area)
{
    POINT corner{previous.left + kCascadeStep.x, previous.top + kCascadeStep.y};
    if (const auto preferences = UtilsBoss::QueryUtils<ITrackerPrefsUtils>();
        preferences && preferences->CascadesWithoutLimit())
        return corner;

    const POINT limit{area.left + kCascadeLimitPercent * (area.right - area.left) / 100,
                      area.top + kCascadeLimitPercent * (area.bottom - area.top) / 100};
    if (previous.left < area.left || previous.left > limit.x || previous.top < area.top ||
        previous.top > limit.y)
        corner = {area.left, area.top};
    if (corner.y > limit.y)
        corner = {corner.x + kCascadeColumnWidth, area.top};
    if (corner.x > limit.x)
        corner.x = area.left;
    return corner;
}

} // namespace

void DocumentPlace::Abandon() const
{
    if (newContainer)
        ZEPWidgetDestroy(newContainer);
}

DocumentPlace PreparePlace(uint16 requested, const IDocumentPresentation* related, const PaletteRef* where)
{
    const DocumentPresentation::Placement placement = Normalized(requested);
    if (!related && placement >= kFloatingAfterRelated && placement <= kInNewTabPane)
        related = ActivePresentation();

    DocumentPlace place = PlaceFor(placement, related, where && where->IsValid() ? where->handle : nullptr);
    place.related = related;
    return place;
}

void MoveToFloatingDock(HWND document)
{
    HWND tabGroup = ParentOf(document);
    HWND tabPane = ParentOf(tabGroup);
    const bool isAloneInGroup = ChildCountOf(tabGroup) == 1;
    const bool isAloneInPane = isAloneInGroup && ChildCountOf(tabPane) == 1;

    HWND dock = ParentOf(tabPane);
    if (!isAloneInPane || Ask(ZEPDockGetAnchor, dock, kZEPAnchorFloating) != kZEPAnchorFloating)
        dock = Opened(NewFloatingDock());
    if (!dock)
        return;

    if (!isAloneInPane)
        tabPane = NewTabPane(dock);
    ZEPWidgetMove(tabPane, dock, nullptr);
    if (!isAloneInGroup)
        tabGroup = Opened(NewTabGroup(tabPane));
    if (!tabPane || !tabGroup) {
        ZEPWidgetDestroy(dock);
        return;
    }
    ZEPWidgetMove(tabGroup, tabPane, nullptr);
    ZEPWidgetMove(document, tabGroup, nullptr);
}

void OpenIfClosed(HWND widget)
{
    if (Ask(ZEPWidgetGetIsClosed, widget))
        ZEPWidgetChangeIsClosed(widget, /*closed=*/false);
}

const IDocumentPresentation* ActivePresentation()
{
    const auto utils = UtilsBoss::QueryUtils<IPresentationUtils>();
    return utils ? utils->GetActivePresentation() : nullptr;
}

RECT DocumentPresentation::Helper_GetNextWindowBounds(const IDocumentPresentation* previous, RECT area)
{
    if (const auto screens = QueryApplicationService<IScreenInfo>()) {
        const RECT cascadeArea = screens->GetCascadeArea();
        const RECT defaultBox = screens->GetDefaultWindowRect();
        OffsetRect(&area, cascadeArea.left - defaultBox.left, cascadeArea.top - defaultBox.top);
    }
    if (!previous)
        previous = ActivePresentation();
    if (!previous)
        return area;

    const RECT previousBounds = previous->GetPresentationPlatformBounds();
    const POINT corner = NextCascadeCorner(previousBounds, area);
    const RECT& reach = PtInRect(&area, corner) ? area : previousBounds;
    if (reach.right - corner.x < kSmallestWindowSide || reach.bottom - corner.y < kSmallestWindowSide)
        return {corner.x, corner.y, corner.x + kSmallestWindowSide, corner.y + kSmallestWindowSide};
    return {corner.x, corner.y, reach.right, reach.bottom};
}
