/*
 * Helpers that work on a widget through the interfaces of its own boss and of the panels around
 * it. Searches go outwards from the widget until a panel, window or dialog answers, while drawing
 * helpers work in the view's local coordinates. Nothing is kept between calls, so each answer
 * reflects the widgets as they are at that moment.
 */
#include "standin/toolkit/WidgetUtils.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Port.h"
#include "platform/host/DataBase.h"
#include "platform/host/SessionLocale.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/ControlViews.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/Window.h"

using ksaui::ui::UI_PointerEvent;

namespace standin {
namespace {

const WideString kDecimalPoint = ".";

void ReplaceAll(LXString& text, const WideString& old, const WideString& with)
{
    if (old == with)
        return;

    // Each search resumes behind the inserted text, so a replacement that contains the old string
    // is not replaced again and the loop comes to an end.
    for (int32 at = text.IndexOfString(old); at >= 0; at = text.IndexOfString(old, at + with.CharCount())) {
        text.Remove(at, old.CharCount());
        text.Insert(with, at);
    }
}

} // namespace

InterfacePtr<ILXUnknown> WidgetUtils::QueryRelatedWidget(const ILXUnknown* from, const WidgetID& id,
                                                         LXIID iid) const
{
    // Starts at the nearest panel and widens only when it has no such widget, so the closest match
    // wins. The first widget found ends the search, even if it lacks the interface asked for.
    auto panel = QueryOwnOrEnclosing<IPanelControlData>(from);
    for (; panel; panel = QueryEnclosing<IPanelControlData>(panel)) {
        if (const IControlView* found = panel->FindWidget(id))
            return InterfacePtr<ILXUnknown>{found, iid};
    }
    return nullptr;
}

/// A hairline that inverts what lies under it, whatever is drawn later.
void WidgetUtils::DrawXorRect(IControlView* view, const LXRect& rect, bool16)
{
    if (!view || !view->IsVisible(/*mustBeInWindow=*/true))
        return;

    // Drawn straight to the surface and not in the course of Draw, so the clip to the view's
    // visible part has to be made here.
    const ScopedRegion shown = GetDrawRegion(view);
    ViewGraphicsContext context{SurfaceOf(view).GetViewPort(), view, shown.get()};
    IGraphicsPort* port = context.GetPort();
    // The former mode is put back at the end, so a caller that had XOR on already keeps it.
    const bool16 wasXor = context.GetPortExtension()->SetXorMode(true);
    port->SetRGBColor({0, 0, 0}); // Inverts: XOR flips by the colour against white.
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->StrokeRect(rect);
    context.GetPortExtension()->SetXorMode(wasXor);
}

void WidgetUtils::ConvertNumberTextForReading(LXString& text) const
{
    // Where the separator is a comma, "1,5" becomes "1.5", and ConvertNumberTextForDisplay turns
    // it back. Where it is a point, the text stays as it is.
    ReplaceAll(text, QuerySessionService<ISessionLocale>()->GetDecimalSeparator(), kDecimalPoint);
}

void WidgetUtils::ConvertNumberTextForDisplay(LXString& text) const
{
    ReplaceAll(text, kDecimalPoint, QuerySessionService<ISessionLocale>()->GetDecimalSeparator());
}

bool16 WidgetUtils::IsInPalette(const IControlView* widget) const
{
    // A widget in no window at all answers false, just as one in a dialog does.
    return QueryEnclosing<IWindow>(widget) && !QueryEnclosing<IDialog>(widget);
}

void WidgetUtils::Click(IEventHandler* handler)
{
    const InterfacePtr<IControlView> view{handler};
    if (!view)
        return;

    // Worked out once, so that the release comes at the same point as the press even if the press
    // moves the view.
    const POINT center = ScreenCenterOf(view);
    for (const auto kind : {UI_PointerEvent::kDown, UI_PointerEvent::kUp}) {
        KSEvent event{UI_PointerEvent{.kind = kind, .globalPoint = center}};
        Send(handler, &event);
    }
}

bool16 WidgetUtils::SharesTabStop(const IControlView* widget, bool16& isTheStop, bool16 mustBeEnabled) const
{
    const auto group = QueryEnclosing<IPanelControlData>(widget);
    if (!HasInterface(group, kSingleTabStopMarkerIID))
        return false;

    const IControlView* stop = nullptr;
    for (const auto& member : ChildrenOf(group)) {
        const InterfacePtr<ITriStateControlData> state{member};
        // The first eligible member is the stop until a selected one turns up. With three members
        // and the third selected, the stop is first the first, then the third; were several
        // selected, the last would win. With mustBeEnabled, disabled members do not count,
        // selected or not.
        if ((!mustBeEnabled || member->IsEnabled()) && (!stop || (state && state->IsSelected())))
            stop = member;
    }
    isTheStop = stop == widget;
    return true;
}

void WidgetUtils::DrawBackground(const IControlView* view, IGraphicsPort* port, const LXRect* area) const
{
    const SavedPortState saved{port};
    port->SetRGBColor(ColorOf(kPanelFillColor));
    port->FillRect(area ? *area : view->GetLocalFrame());
}

bool16 WidgetUtils::SuppressesFocusTrim(const IControlView* view) const
{
    return !view->IsVisible(/*mustBeInWindow=*/true);
}

void WidgetUtils::ArrangeGridCells(IPanelControlData* grid, int32 first, int32 last)
{
    const InterfacePtr<IGridCellAttributes> cells{grid};
    const LXPoint pitch = cells->GetPitch();
    // At least one column, so that the division and remainder below work in a grid narrower than a
    // cell. A width of 100 and a pitch of 30 by 20 give 3 columns, so cell 7 goes to column 1 of
    // row 2, with its corner at (30, 40).
    const int32 columns = std::max(Saturate(Peek<IControlView>(grid)->GetFrame().Width() / pitch.x), 1);
    // The range includes last, and each index in it must be that of a child of the grid.
    for (int32 i = first; i <= last; ++i) {
        const LXPoint corner{pitch.x * (i % columns), pitch.y * (i / columns)};
        grid->GetWidget(i)->SetFrame({corner, corner + cells->GetCellSize()});
    }
}

void WidgetUtils::DeleteWidget(IControlView* widget)
{
    IDataBase* dataBase = GetDataBase(widget);
    if (!dataBase)
        return;

    // The children are released and deleted first, while the panel that leads to them still
    // exists.
    if (InterfacePtr<IPanelControlData> panel{widget})
        panel->ReleaseAll(/*deletePersistent=*/true);
    dataBase->DeleteUID(GetUID(widget));
}

const InterfaceFontInfo& WidgetUtils::FontOf(const ILXUnknown* widget)
{
    const InterfacePtr<IStaticTextAttributes> attributes{widget};
    // A widget without text attributes gets the window font.
    return The<Theme>().FontOf(attributes ? attributes->GetFontID() : kWindowFontID);
}

} // namespace standin

ScopedRegion GetDrawRegion(const IControlView* view)
{
    // Covers only the part of the view that can be seen, so drawing clipped to it stays off
    // whatever hides the rest.
    return MakeRegion(standin::VisibleBoxOf(view));
}
