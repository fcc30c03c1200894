#include "core/swatches/CRenderingObjectDrawer.h"

#include "core/drawing/PNGIcon.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Text.h"
#include "platform/host/swatches/Swatches.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr RsrcID kNoEditIconRsrcID = 271;

constexpr LXReal kChipLeft = 4;
constexpr LXReal kNameIndent = 7;
constexpr LXReal kNameRightMargin = 3;
constexpr LXReal kBaseLineBelowCenter = 4;
/// The squares at the row's right end that are kept for icons.
constexpr int32 kIconSlots = 2;
constexpr int32 kIconGap = 2;

void SetInterfaceColor(IGraphicsPort* port, InterfaceColor color)
{
    port->SetRGBColor(QuerySessionService<IInterfaceColors>()->GetColor(color));
}

LXRect ChipOf(const LXRect& row, LXReal border)
{
    const LXReal top = border + 1;
    const LXReal bottom = row.bottom - (border + 2);
    return {kChipLeft, top, kChipLeft + bottom - top, bottom};
}

} // namespace

void CRenderingObjectDrawer::DrawRenderObjectUI(IViewPort* viewPort, IControlView* view, HRGN updateRegion,
                                                LXRect row) const
{
    ViewGraphicsContext context{viewPort, view, updateRegion};
    IGraphicsPort* port = context.GetPort();
    if (!port)
        return;

    const SavedPortState saved{port};
    const bool16 hilited = view->IsHilited();
    const auto list = QueryEnclosing<IListBoxAttributes>(view);
    const LXReal border = list ? list->GetBorderWidth() : 1;
    DrawBackground(port, view, row, hilited, /*framed=*/!RealsEqual(border, 0));
    DrawRenderObjectUISwatch(port, ChipOf(row, border));

    LXRect nameArea = row;
    nameArea.right -= kIconSlots * row.Height();
    if (InterfacePtr<IRenderingObjectData> swatch{view}; swatch && !swatch->CanEdit()) {
        DrawNoEditIcon(viewPort, ToSys(view->ContentToWindowTransform(row)));
        nameArea.right -= row.Height();
    }

    const auto fonts = QuerySessionService<IFontTable>();
    DrawRenderObjectUIName(&context, fonts->GetFont(hilited ? kHilitedRowFontID : kRowFontID), nameArea,
                           kNameAfterChip, hilited, view->IsEnabled());
}

void CRenderingObjectDrawer::DrawRenderObjectUIName(IGraphicsContext* context, const InterfaceFontInfo& font,
                                                    const LXRect& area, NameLayout layout, bool16 hilited,
                                                    bool16 enabled) const
{
    const InterfacePtr<IRenderingObjectData> swatch{this};
    if (!swatch)
        return;

    const bool hasChip = layout != kNameAtLeft && layout != kNameAtRight;
    const LXReal indent = kNameIndent + (hasChip ? area.Height() : 0);
    const LXString name = swatch->GetName().IsEmpty()
                              ? LXString{"UnnamedRenderingObject", LXString::kTranslateNow}
                              : swatch->GetName();
    const LXReal room = area.Width() - indent - kNameRightMargin;
    const LXString shown = StringUtils::LXEllipsizeString(context, room, name, font, kEllipsizeEnd,
                                                          /*wasShortened=*/nullptr, /*hasMnemonics=*/true);
    const LXReal width = StringUtils::LXMeasureString(context, shown, font, /*hasMnemonics=*/false).x;

    const LXPoint start{layout == kNameAtRight ? area.right - width : area.left + indent,
                        area.Center().y + kBaseLineBelowCenter};
    const InterfaceColor enabledColor = hilited ? kHiliteTextColor : kTextColor;
    StringUtils::LXDrawString(context, start, shown, font, enabled ? enabledColor : kDisabledTextColor);
}

void CRenderingObjectDrawer::DrawRenderObjectUISwatch(IGraphicsPort* port, const LXRect& chip) const
{
    if (InterfacePtr<IRenderingObjectData> swatch{this}) {
        swatch->SetPaint(port, chip);
        port->RectPath(chip);
        port->Fill();
    }
    port->SetRGBColor(kBlackColor);
    port->StrokeRect(chip);
}

void CRenderingObjectDrawer::DrawBackground(IGraphicsPort* port, IControlView* view, const LXRect& row,
                                            bool16 hilited, bool16 framed) const
{
    if (hilited) {
        SetInterfaceColor(port, kHiliteFillColor);
        port->RectPath(row);
        port->Fill();
    } else {
        UtilsBoss::QueryUtils<IWidgetUtils>()->DrawBackground(view, port, &row);
    }

    if (framed) {
        SetInterfaceColor(port, kRowFrameColor);
        port->StrokeRect({row.left, row.top, row.right - 1, row.bottom - 1});
    }
}

void CRenderingObjectDrawer::DrawNoEditIcon(IViewPort* viewPort, const RECT& row) const
{
    const auto height = row.bottom - row.top;
    const auto right = row.right - kIconSlots * height - kIconGap;

    PNGIcon icon;
    icon.LoadIconW(kHostUIPlugIn, kNoEditIconRsrcID, /*themed=*/true);
    icon.Draw(viewPort, {right - height, row.top, right, row.bottom}, /*disabled=*/false);
}
