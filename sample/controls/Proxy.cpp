/*
 * Draws the nine-point proxy of an item and lets the user pick one of its points. The ProxyData on
 * the same boss is the only state: the event handler stores a new position there and invalidates
 * the widget, and the next draw reads position, angle and scale from it again.
 */
#include "sample/controls/Proxy.h"

#include "core/controls/C9PointProxyEH.h"
#include "platform/toolkit/Inkrig.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Bosses.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/Widgets.h"

using namespace standin;

namespace sample {

namespace {

class ProxyEH : public C9PointProxyEH {
public:
    using C9PointProxyEH::C9PointProxyEH;

    bool16 CanHaveKeyFocus() const override { return true; }

    void SetReferencePosition(Position position) override
    {
        As<ProxyData>(this)->position = position;
        InvalidateWidget(this);
    }
};

/// Nine small squares that lie as the item does, the chosen one filled.
class ProxyView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override
    {
        DrawControlBox(canvas, this, GetLocalFrame(), kFieldFillColor);

        const ProxyData* item = As<ProxyData>(this);
        // The spacing takes only the sign of the scale: a scale of (-2, 0.5) gives (-7, 7). A
        // flipped item mirrors the grid, while its size never moves the squares.
        const LXPoint spacing{std::copysign(7, item->scale.x), std::copysign(7, item->scale.y)};
        for (int32 i = IReferencePointData::kTopLeft; i <= IReferencePointData::kBottomRight; ++i) {
            LXPoint offset = C9PointProxyEH::PositionToPoint(C9PointProxyEH::Position{i});
            // The angle snaps to the nearest multiple of 45, so 50 is drawn as 45 and 70 as 90.
            C9PointProxyEH::TransformPoint(offset, spacing.x, spacing.y, std::round(item->angle / 45) * 45,
                                           kZeroPoint,
                                           /*invert=*/false);
            const LXPoint center =
                GetLocalFrame().Center() + LXPoint{std::round(offset.x), std::round(offset.y)};
            const LXRect square = LXRect{-2, -2, 2, 2} + center;
            if (i == item->position)
                canvas->FillRect(ColorOf(kTextColor), square);
            else
                canvas->FrameRect(ColorOf(kPanelBorderColor), square);
        }
    }
};

} // namespace

void DefineProxy()
{
    DefineBoss(kProxyBoss).Like(kWidgetBoss).With<ProxyView>().With<ProxyData>().With<ProxyEH>();
}

} // namespace sample
