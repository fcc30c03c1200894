#include "lists/dragdrop/DropLine.h"

#include "platform/host/Session.h"
#include "platform/win32/Regions.h"

namespace {

constexpr int32 kScrollZoneHeight = 8;

} // namespace

RECT DrawDropLine(const ILXUnknown* widget, const LXRect& area, const ks_utils::DirectDrawCallback& draw)
{
    const InterfacePtr<IControlView> view{widget};
    const RECT inWindow = ToSys(view->GlobalToWindow(view->ViewToGlobal(area)));
    ks_utils::DirectDrawUsingInkrig(view, MakeRegion(inWindow).get(), draw);
    return inWindow;
}

void FillDropLine(ksaui::inkrig::Inkrig* canvas, const LXRect& line)
{
    const InterfaceColor color =
        ks_utils::IsUIInterfaceBright() ? kBrightInsertionLineColor : kDarkInsertionLineColor;
    if (const auto colors = QuerySessionService<IInterfaceColors>())
        ks_utils::KSFillRect(canvas, colors->GetColor(color), line);
}

void EraseDropLine(const ILXUnknown* widget, RECT& area)
{
    if (area.bottom <= area.top)
        return;

    Peek<IControlView>(widget)->ForceRedraw(MakeRegion(area).get(), /*onlyIfVisible=*/true);
    area = {};
}

bool IsWithinScrollZones(const ILXUnknown* widget, const POINT& windowPoint)
{
    RECT reach = Peek<IControlView>(widget)->GetBBox();
    InflateRect(&reach, 0, kScrollZoneHeight);
    return PtInRect(&reach, windowPoint);
}
