#include "platform/host/ScreenInfo.h"
#include "platform/host/Session.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/ViewWindow.h"
#include "platform/win32/Windows.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace palette_library;

namespace {

/// What is assumed of a palette whose panel cannot be measured.
constexpr SysSize kUsualPaletteSize{207, 200};

ZEPBounds BoundsOf(HWND widget)
{
    if (ZEPIsTabPane(widget))
        return Ask(ZEPTabPaneGetBounds, widget);
    if (ZEPIsDock(widget))
        return Ask(ZEPDockGetBounds, widget);
    if (ZEPIsToolbar(widget))
        return Ask(ZEPToolbarGetBounds, widget);
    if (ZEPIsDocument(widget))
        return Ask(ZEPDocumentGetBounds, widget);
    if (ZEPIsControlBar(widget)) {
        const ZEPPoint origin = Ask(ZEPControlBarGetOrigin, widget);
        const ZEPSize size = Ask(ZEPControlBarGetSize, widget);
        return {origin.x, origin.y, size.width, size.height};
    }
    if (ZEPIsPalette(widget)) {
        const ZEPSize size = Ask(ZEPPaletteGetSize, widget);
        return {0, 0, size.width, size.height};
    }
    return {};
}

/// The dock or control bar whose position is that of everything inside it; empty when there is none.
PaletteRef PositionCarrierOf(PaletteRef ref)
{
    const auto carriesPosition = [](const PaletteRef& candidate) {
        return PaletteRefUtils::IsFloatingTabbedPaletteDock(candidate) ||
               PaletteRefUtils::IsDocumentDock(candidate) || PaletteRefUtils::IsControlBar(candidate);
    };
    while (!carriesPosition(ref)) {
        ref = PaletteRefUtils::GetParentOfPalette(ref);
        if (!ref.IsValid())
            return {};
    }
    return ref;
}

SysSize SizeToPlace(const PaletteRef& ref)
{
    const bool showsPanel = ZEPIsControlBar(ref.handle) || ZEPIsToolbar(ref.handle) || ZEPIsPalette(ref.handle);
    const auto panels = QueryApplicationService<IPanelManager>();
    const IControlView* panel = showsPanel && panels ? panels->GetPanelShownIn(ref) : nullptr;
    const LXRect frame = panel ? panel->GetFrame() : kZeroRect;

    const SysSize size{Saturate(frame.Width()), Saturate(frame.Height())};
    return {size.width != 0 ? size.width : kUsualPaletteSize.width,
            size.height != 0 ? size.height : kUsualPaletteSize.height};
}

/// In the palette library's units, which are not pixels on a scaled screen.
RECT RoomForPalettes(const IScreenInfo* screens)
{
    const LXReal scale = VD::os_utils::GetViewScaleFactorReal();
    const RECT bounds = screens->GetBounds();
    return scale == 1 ? bounds : ToSys(LXMatrix::Scaling(1 / scale, 1 / scale).Transform(LXRect{bounds}));
}

/// Centres it from top to bottom, and from side to side unless a percentage says how far across it goes.
void PlaceOnScreen(const PaletteRef& ref, std::optional<LXReal> percentAcross)
{
    if (!PaletteRefUtils::IsPaletteFloating(ref))
        return;
    const PaletteRef carrier = PositionCarrierOf(ref);
    const auto screens = QueryApplicationService<IScreenInfo>();
    if (!carrier.IsValid() || !screens)
        return;

    const SysSize size = SizeToPlace(ref);
    const RECT room = RoomForPalettes(screens);
    const LXReal middleX = percentAcross
                               ? room.left + std::trunc(*percentAcross * (room.right - room.left) / 100)
                               : (room.left + room.right) / 2;
    const int32 middleY = (room.top + room.bottom) / 2;
    PaletteRefUtils::SetPalettePosition(carrier, Saturate(middleX - size.width / 2), middleY - size.height / 2);
}

} // namespace

POINT PaletteRefUtils::GetFloatingDockPreferredPosition(const PaletteRef& dock)
{
    return IsFloatingDocumentDock(dock) ? ToSysPoint(Ask(ZEPDockGetPreferredOrigin, dock.handle)) : POINT{};
}

void PaletteRefUtils::SetFloatingDockPreferredPosition(const PaletteRef& dock, const POINT& position)
{
    if (IsFloatingDocumentDock(dock))
        ZEPDockChangePreferredOrigin(dock.handle, ToZEP(position));
}

void PaletteRefUtils::SetFloatingDocumentBounds(const PaletteRef& document, const SysSize& size)
{
    ZEPDocumentChangePreferredUnconstrainedSize(document.handle, ToZEP(size));
}

void PaletteRefUtils::SetFloatingDocumentWindowBounds(const PaletteRef& document, const RECT& bounds)
{
    ZEPDocumentChangePreferredWindowBounds(document.handle, ToZEP(bounds));
}

void PaletteRefUtils::FixupToolbarContentOrigin(const PaletteRef& toolbar)
{
    const auto panels = QueryApplicationService<IPanelManager>();
    if (IControlView* panel = panels ? panels->GetPanelShownIn(toolbar) : nullptr)
        panels->FixUpContentOrigin(panel, toolbar);
}

RECT PaletteRefUtils::GetPaletteBounds(const PaletteRef& ref)
{
    return ToSysRect(BoundsOf(ref.handle));
}

RECT PaletteRefUtils::GetOpticalPaletteBounds(const PaletteRef& ref)
{
    RECT window{};
    GetWindowRect(ref.handle, &window);
    const ZEPWidgetMetrics metrics = Ask(ZEPWidgetGetMetrics, ref.handle);
    return {window.left + Saturate(metrics.leftInset), window.top + Saturate(metrics.topInset),
            window.right - Saturate(metrics.rightInset), window.bottom - Saturate(metrics.bottomInset)};
}

POINT PaletteRefUtils::GetPalettePosition(const PaletteRef& ref)
{
    if (!IsTabPane(ref) && !IsToolbar(ref) && !IsDock(ref) && !IsControlBar(ref))
        return {};
    const RECT bounds = GetPaletteBounds(ref);
    return {bounds.left, bounds.top};
}

void PaletteRefUtils::SetPalettePosition(const PaletteRef& ref, int32 x, int32 y)
{
    const ZEPPoint origin = ToZEP(POINT{x, y});
    if (IsDock(ref))
        ZEPDockChangePreferredOrigin(ref.handle, origin);
    else if (IsControlBar(ref))
        ZEPControlBarChangeOrigin(ref.handle, origin);
    else if (IsToolbar(ref))
        SetPalettePosition(GetParentOfPalette(ref), x, y);
}

void PaletteRefUtils::SetPaletteSize(const PaletteRef& palette, const SysSize& size)
{
    if (IsTabPanelContainer(palette))
        ZEPPaletteChangePreferredSizes(palette.handle, ToZEP(size));
}

void PaletteRefUtils::CenterPaletteOnScreen(const PaletteRef& ref)
{
    PlaceOnScreen(ref, std::nullopt);
}

void PaletteRefUtils::PositionPaletteOnScreen(const PaletteRef& ref, LXReal percent)
{
    PlaceOnScreen(ref, percent);
}

void PaletteRefUtils::AdjustClientAreaToPalettes()
{
    const auto screens = QueryApplicationService<IScreenInfo>();
    if (!screens)
        return;

    LXRect client = screens->GetClientRect();
    if (RealsEqual(client.Width(), 0) || RealsEqual(client.Height(), 0))
        return;
    client.Inset(1, 1);
    screens->SetClientRect(ToSys(client));
}
