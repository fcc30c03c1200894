/*
 * Builds a list box of swatches and fills it from a database. DefineSwatches has to run first,
 * because the panel and its rows are made from classes that it registers. SwatchPanel then
 * describes a panel with an empty list inside, and ListSwatches finds that list by its ID and adds
 * the rows. A row holds a reference to its swatch, and its drawing and its name go through the
 * swatch's own data.
 */
#include "sample/swatches/Swatches.h"

#include "core/swatches/CRenderingObjectDrawer.h"
#include "core/swatches/ColorListControlData.h"
#include "core/swatches/SwatchesObserver.h"
#include "platform/host/swatches/SwatchWidgets.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/Views.h"
#include "sample/controls/Controls.h"
#include "sample/lists/Lists.h"
#include "standin/host/Holder.h"
#include "standin/host/swatches/Swatches.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kSwatchPanelBoss = ClassID::Named("SwatchPanelBoss");
constexpr ClassID kSwatchListBoss = ClassID::Named("SwatchListBoss");
constexpr ClassID kSwatchRowBoss = ClassID::Named("SwatchRowBoss");

/// Lends the row the data of its swatch.
class RowSwatch : public CLXUnknown<IRenderingObjectData> {
public:
    using CLXUnknown::CLXUnknown;

    const LXString& GetName() const override { return fSwatch->GetName(); }
    bool16 CanEdit() const override { return fSwatch->CanEdit(); }
    void SetPaint(IGraphicsPort* port, const LXRect& area) const override { fSwatch->SetPaint(port, area); }

private:
    // Looked up once, while this object is constructed, from the reference on the same boss. A
    // reference that is set later does not change it.
    InterfacePtr<IRenderingObjectData> fSwatch =
        Instantiate<IRenderingObjectData>(Peek<IRowReferenceData>(this)->Get());
};

class SwatchRowView : public KSControlView {
public:
    using KSControlView::KSControlView;

    /// The list hilites the row that holds this view.
    bool16 IsHilited() const override
    {
        // The hilite state belongs to the enclosing view, so it is asked for afresh on each call.
        // Without such a view the answer is false.
        const auto holder = QueryEnclosing<IControlView>(this);
        return holder && holder->IsHilited();
    }

    void Draw(IViewPort* viewPort, HRGN updateRegion) override
    {
        Peek<IRenderingObjectDrawer>(this)->DrawRenderObjectUI(viewPort, this, updateRegion, GetLocalFrame());
    }
};

} // namespace

void DefineSwatches()
{
    DefineBoss(kColorListRowBoss)
        .Like(kStaticTextBoss)
        .With<Holder<IColorData>>()
        .With<Holder<IBoolData>>()
        .With<Holder<IUIDData>>();
    DefineBoss(kColorDropDownBoss)
        .Like(kWidgetDropDownBoss)
        .With<ColorListControlData>()
        .With<Holder<IUIDData>>()
        .With<Holder<IUIDListData>>()
        .With<Holder<IIntegerData>>();

    DefineBoss(kSwatchPanelBoss)
        .Like(kPanelBoss)
        .With<Holder<ISelectedUIDListData>>()
        .With<Holder<ISwatchApplySwitch>>(ISwatchApplySwitch::kIID, bool16{true});
    DefineBoss(kSwatchListBoss)
        .Like(kViewListBoxBoss)
        .With<SwatchesObserver>()
        .WithAlias(IObserver::kIID, SwatchesObserver::kIID);
    DefineBoss(kSwatchRowBoss)
        .Like(kWidgetBoss)
        .With<SwatchRowView>()
        .With<Holder<IRowReferenceData>>()
        .With<RowSwatch>()
        .With<CRenderingObjectDrawer>();
}

Widget SwatchPanel(const LXRect& frame)
{
    // The list covers the whole panel, but its frame starts at zero because it is relative to the
    // panel: {10, 20, 110, 220} gives a list of {0, 0, 100, 200}.
    return {.boss = kSwatchPanelBoss,
            .frame = frame,
            .children = {Tree(kSwatchListBoss, kSwatchListID, {kZeroPoint, frame.Dimensions()},
                              {.multipleSelection = true})}};
}

void ListSwatches(const IControlView* widget, IDataBase* dataBase)
{
    const InterfacePtr<IViewListBoxControlData> rows{FindDescendant(widget, kSwatchListID)};
    const SwatchList& swatches = SwatchesOf(dataBase);
    for (int32 i = 0; i < swatches.Length(); ++i) {
        const auto row = Build({.boss = kSwatchRowBoss, .frame = {0, 0, 100, kListCellHeight}});
        // Set before the row joins the list, since RowSwatch reads the reference only once.
        Peek<IRowReferenceData>(row)->Set(swatches.GetNthSwatch(i));
        rows->Add(row.Get());
    }
}

} // namespace sample
