/*
 * Puts a view with a panorama into a panel with two scroll bars and keeps them in step.
 * ScrolledView lays out the three children under fixed IDs, and the panel finds them by those IDs
 * once it has been created and hands them to its sync object. From then on each change of frame
 * goes through the same sync object. The chart is the default content and paints only the squares
 * that are in sight.
 */
#include "sample/windows/ScrolledView.h"

#include "core/data/CCounterControlData.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Bosses.h"
#include "windows/panorama/ScrollBarPanoramaSync.h"

using namespace standin;

namespace sample {

namespace {

class ScrollBarData : public CCounterControlData {
public:
    using CCounterControlData::CCounterControlData;

protected:
    void _UpdateSysControl(bool16 invalidate) override
    {
        // The bar is drawn by its own view and there is no system control to update, so a change
        // of value only asks for a redraw.
        if (invalidate)
            InvalidateWidget(this);
    }
};

class ScrolledPanelView : public KSErasablePanelView {
public:
    using KSErasablePanelView::KSErasablePanelView;

    void DoPostCreate() override
    {
        KSErasablePanelView::DoPostCreate();
        Sync()->Init(FindDescendant(this, kScrolledViewBarXID), FindDescendant(this, kScrolledViewBarYID),
                     Peek<IPanorama>(FindDescendant(this, kScrolledViewID)), /*clampToBounds=*/false);
        // The bars' steps are shares of their travel, which is known only now that they have a page size.
        Sync()->SizeChanged();
    }

    void SetFrame(const LXRect& frame, bool16 invalidate = true) override
    {
        // The base class goes first, so that the children have their new sizes when the sync
        // measures them. Only then can the bars be brought up to date.
        KSErasablePanelView::SetFrame(frame, invalidate);
        Sync()->SizeChanged();
        Sync()->UpdateScrollBars();
    }

private:
    IScrollBarPanoramaSync* Sync() const { return Peek<IScrollBarPanoramaSync>(this); }
};

class ChartView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override
    {
        const LXRect shown = GetShownContent();
        // Fills all that is shown, including what lies outside the bounds, which can come into
        // view because the sync does not clamp to them.
        canvas->FillRect(ColorOf(kDisabledControlColor), shown);

        const LXRect squares = Intersection(shown, Peek<IPanorama>(this)->GetBounds());
        // Turns units into square numbers, with the right and bottom ends left out: x from 200 to
        // 500 gives the columns 2, 3 and 4.
        const RECT range = ToSys(LXMatrix::Scaling(1 / kSide, 1 / kSide).Transform(squares));
        for (int32 row = range.top; row < range.bottom; ++row) {
            for (int32 column = range.left; column < range.right; ++column)
                DrawSquare(canvas, column, row);
        }
    }

private:
    static constexpr LXReal kSide = 100;

    static void DrawSquare(ksaui::inkrig::Inkrig* canvas, int32 column, int32 row)
    {
        const LXPoint corner{column * kSide, row * kSide};
        // The letters repeat after 26 columns, and rows count from 1: column 3, row 4 is D5, and
        // column 26 starts at A again. The absolute value keeps a negative column within the
        // letters.
        const LXString name{char('A' + std::abs(column) % 26) + std::to_string(row + 1)};
        // Neighbours differ in colour because the sum changes by one. D5 has 3 + 4 = 7, which is
        // odd, and so gets the hilite colour.
        canvas->FillRect(ColorOf((column + row) % 2 ? kHiliteFillColor : kFieldFillColor),
                         {corner, corner + LXPoint{kSide, kSide}});
        canvas->DrawString(ColorOf(kTextColor), corner + LXPoint{40, 54}, name, InterfaceFontInfo{});
    }
};

} // namespace

void DefineScrolledView()
{
    DefineBoss(kScrollBarBoss)
        .Like(kWidgetBoss)
        .With<ScrollBarView>()
        .With<ScrollBarData>()
        .With<ScrollBarEH>();
    DefineBoss(kScrolledPanelBoss)
        .Like(kPanelBoss)
        .With<ScrolledPanelView>()
        .With<ScrollBarPanoramaSync>()
        .With<ScrollBarPanoramaSyncObserver>();
    DefineBoss(kChartBoss).Like(kWidgetBoss).With<ChartView>().With<FixedPanorama>();
}

Widget ScrolledView(const LXRect& frame, ClassID viewBoss)
{
    const LXPoint inner = frame.Dimensions();
    // The given frame is the view's alone. The panel is larger by one bar thickness each way,
    // which leaves an empty corner where the bars meet.
    const LXPoint outer = inner + LXPoint{kScrollBarThickness, kScrollBarThickness};
    // The bindings let the view grow both ways, while each bar stays at its edge and grows only
    // along its length.
    return {.boss = kScrolledPanelBoss,
            .frame = {frame.LeftTop(), frame.LeftTop() + outer},
            .children = {
                {.boss = viewBoss, .id = kScrolledViewID, .frame = {kZeroPoint, inner}, .binding = kBindAll},
                {.boss = kScrollBarBoss,
                 .id = kScrolledViewBarXID,
                 .frame = {0, inner.y, inner.x, outer.y},
                 .binding = kBindLeft | kBindRight | kBindBottom},
                {.boss = kScrollBarBoss,
                 .id = kScrolledViewBarYID,
                 .frame = {inner.x, 0, outer.x, inner.y},
                 .binding = kBindTop | kBindRight | kBindBottom},
            }};
}

} // namespace sample
