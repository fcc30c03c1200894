/*
 * Declares helper operations on widgets: finding a related one, converting number text, clicking,
 * drawing, laying out grid cells and working out tab stops. The class adds no fields of its own;
 * what to work on comes in as arguments. GetWidgetFont forwards to the static FontOf, so callers
 * of the interface and callers of the class get one answer.
 */
#pragma once

#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/WidgetUtils.h"

namespace standin {

/// Marks a panel, such as a cluster of radio buttons, in which Tab stops only at the selected child.
inline constexpr LXIID kSingleTabStopMarkerIID = LXIID::Named("SingleTabStopMarker");

class WidgetUtils : public CLXUnknown<IWidgetUtils> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryRelatedWidget(const ILXUnknown* from, const WidgetID& id,
                                                LXIID iid) const override;
    void ConvertNumberTextForReading(LXString& text) const override;
    void ConvertNumberTextForDisplay(LXString& text) const override;
    bool16 IsInPalette(const IControlView* widget) const override;
    void Click(IEventHandler* handler) override;
    bool16 SharesTabStop(const IControlView* widget, bool16& isTheStop, bool16 mustBeEnabled) const override;
    void DrawBackground(const IControlView* view, IGraphicsPort* port, const LXRect* area) const override;
    void DrawXorRect(IControlView* view, const LXRect& rect, bool16 redrawLater) override;
    void CopyToView(IControlView* view, const RECT& to, const IPortObject* source, const RECT& from,
                    const LXMatrix& matrix, HRGN clip) override;
    const InterfaceFontInfo& GetWidgetFont(const IControlView* view) const override { return FontOf(view); }
    bool16 SuppressesFocusTrim(const IControlView* view) const override;
    void ArrangeGridCells(IPanelControlData* grid, int32 first, int32 last) override;
    void DeleteWidget(IControlView* widget) override;

    // Static, so that code without an IWidgetUtils at hand, such as the drawing of a drop-down
    // list, gets the same font as GetWidgetFont gives.
    static const InterfaceFontInfo& FontOf(const ILXUnknown* widget);
};

} // namespace standin
