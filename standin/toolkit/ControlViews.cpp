/*
 * Draws wrapped static text and icon buttons. An icon button first settles any change of icon,
 * then draws its box if ShouldDisplayContainer asks for it, and the icon on top.
 */
#include "platform/toolkit/ControlViews.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/PNGArt.h"
#include "platform/host/LineBreaking.h"
#include "platform/toolkit/Inkrig.h"
#include "standin/graphics/Text.h"
#include "standin/toolkit/Controls.h"

using ksaui::inkrig::Inkrig;
using namespace standin;

namespace {

bool IsSelected(const IControlView* button)
{
    const InterfacePtr<ITriStateControlData> state{button};
    return state && state->IsSelected();
}

} // namespace

void KSStaticMultiLineTextView::KS_Draw(Inkrig* canvas) const
{
    const InterfacePtr<IStaticTextLineBreaker> breaker{this};
    LXString text;
    GetText(text);
    if (!breaker || text.IsEmpty())
        return;

    RealRVXColor color;
    RealRVXColor background;
    GetTextColors(color, background);
    // The breaks are made anew at each drawing, for the present width and font, and have to exist
    // before the lines are asked for.
    breaker->CreateLineBreaks(text, GetFrame().Width(), GetFont());

    LXRect line;
    for (int32 i = 0; i < breaker->GetNumLines(); ++i) {
        // Each line starts at the bottom of the last: heights of 12 and 14 give 0 to 12 and 12 to
        // 26.
        line.top = line.bottom;
        line.bottom += breaker->GetNthLineSize(i).y;
        canvas->DrawString(color, {0, CenteredBaseLine(line, GetFont())}, breaker->GetNthLine(i), GetFont());
    }
}

void KSIconSuiteButtonView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    PreDrawDoIconChange();
    KSControlView::Draw(viewPort, updateRegion);
}

void KSIconSuiteButtonView::KS_Draw(Inkrig* canvas) const
{
    if (ShouldDisplayContainer())
        DrawButtonBox(canvas, this, IsHilited() || IsSelected(this));

    PNGArt icon;
    icon.SetRsrc(GetRsrcPluginID(), GetRsrcID(), /*anyTheme=*/true, /*dark=*/!ks_utils::IsUIInterfaceBright());
    // Half of the spare room goes to each side, so a 16 by 16 icon in a 30 by 30 frame gets a
    // margin of 7. ToSys below brings it to whole pixels.
    const LXPoint margin = (GetFrame().Dimensions() - LXPoint(icon.GetWidth(), icon.GetHeight())) * 0.5;
    const LXMatrix place = LXMatrix::Translation(LXPoint{ToSys(margin)});
    if (IsEnabled())
        icon.Draw(canvas->GetContext()->GetPort(), place);
    else
        icon.DrawDisabled(canvas->GetContext()->GetPort(), place);
}

bool16 KSRollOverIconButtonView::ShouldDisplayContainer() const
{
    // Being selected brings up the box only when fShowsSelection is set.
    return IsHilited() || (fShowsSelection && IsSelected(this));
}
