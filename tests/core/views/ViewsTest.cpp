#include "sample/views/Views.h"

#include "core/views/DoubleBufferedControlView.h"
#include "core/views/OwnerDrawDDItems.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/controls/Controls.h"
#include "standin/graphics/Images.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Session.h"
#include "standin/toolkit/ControlViews.h"
#include "standin/toolkit/Window.h"
#include "tests/support/Colors.h"
#include "tests/support/HostTest.h"

namespace {

struct Views : HostTest {
    static Pixels Picture(IControlView* view, LXReal scale = 1)
    {
        const auto port = NewPort(120, 60, scale);
        view->Draw(port, nullptr);
        return PixelsOf(port);
    }

    static std::map<RGB, int32> Histogram(const Pixels& pixels)
    {
        std::map<RGB, int32> counts;
        for (int32 y = 0; y < pixels.Height(); ++y) {
            for (int32 x = 0; x < pixels.Width(); ++x)
                ++counts[pixels.At(x, y)];
        }
        return counts;
    }
};

TEST_F(Views, ALinkIsUnderlinedInTheColourOfTheTheme)
{
    const auto link = Build({kLinkBoss, kUnnamedWidgetID, {0, 0, 100, 20}, "A link"});
    EXPECT_GT(Histogram(Picture(link))[kBlue], 25);

    Peek<IStaticTextAttributes>(link)->SetUnderlined(false);
    Read(link, IControlView::kIID, Write(link, IControlView::kIID));
    The<Theme>().isBright = false;
    EXPECT_GT(Histogram(Picture(link))[ToRGB({0.913, 0.55, 0.18})], 25);
}

TEST_F(Views, ABorderIsGreyWithoutAColourTable)
{
    const auto panel = Build({.boss = kBorderPanelBoss, .frame = {10, 10, 50, 40}});
    EXPECT_EQ(Picture(panel, 2).At(20, 40), ToRGB(ColorOf(kPanelBorderColor)));
    TakeAway(Session(), IInterfaceColors::kIID);
    EXPECT_EQ(Picture(panel, 2).At(99, 40), ToRGB({0.33, 0.33, 0.33}));
    panel->Hide();
    EXPECT_EQ(Histogram(Picture(panel)).size(), 1u);
}

TEST_F(Views, AGridSnapsToWholeCellsAndFollowsItsParentsWidth)
{
    const auto parent = Build({.boss = kPanelBoss,
                               .frame = {0, 0, 50, 50},
                               .children = {{.boss = kGridPanelBoss, .frame = {0, 5, 44, 29}, .rsrcID = 7}}});
    const auto grid = ChildrenOf(parent).front();
    EXPECT_EQ(grid->GetRsrcID(), 0u);
    EXPECT_EQ(grid->ConstrainDimensions({50, 30}), LXPoint(44, 36));
    EXPECT_EQ(grid->ConstrainDimensions({10, 5}), LXPoint(22, 12));
    EXPECT_EQ(grid->ConstrainDimensions({33, 6}), LXPoint(44, 12));

    parent->Resize({75, 60});
    EXPECT_EQ(grid->GetFrame(), LXRect(0, 5, 75, 41));

    Put<GridCellAttributes>(grid, IGridCellAttributes::kIID, LXPoint{0, 10});
    EXPECT_EQ(grid->ConstrainDimensions({33, 26}), LXPoint(33, 30));
}

TEST_F(Views, AGridArrangesItsCellsAndOutlinesTheRunThatShows)
{
    const auto grid = Build({.boss = kGridPanelBoss, .children = std::vector<Widget>(5, {kPanelBoss})});
    const auto cells = ChildrenOf(grid);
    grid->Resize({44, 36});
    EXPECT_EQ(cells[3]->GetFrame(), LXRect(22, 12, 42, 22));

    cells[0]->MoveTo({0, -50});
    cells[3]->MoveTo({0, 90});
    const Pixels picture = Picture(grid);
    EXPECT_EQ(picture.At(22, 5), kBlack);
    EXPECT_EQ(picture.At(0, 17), kBlack);
    EXPECT_EQ(picture.At(0, 29), ToRGB(ColorOf(kPanelFillColor))) << "the run has ended before the last cell";
}

TEST_F(Views, AToolThatHidesOthersHasAMarker)
{
    const RGB marker = ToRGB(ColorOf(kToolboxMarkerColor));
    const auto tool = Build(ToolButton(kZeroPoint, kArrowIcon, /*hidesMoreTools=*/true));
    const auto pictureAt = [&](LXReal scale) {
        SurfaceOf(tool).SetResolutionScale(scale);
        return Picture(tool, scale);
    };
    ShowInWindow(tool);

    const Pixels coarse = pictureAt(1);
    EXPECT_EQ(Histogram(coarse)[marker], 9);
    EXPECT_EQ(coarse.At(25, 22), marker);
    EXPECT_EQ(coarse.At(23, 25), marker);
    EXPECT_EQ(Histogram(pictureAt(2)).size(), 2u) << "whole pixels";
    EXPECT_EQ(pictureAt(2).At(51, 52), marker);
    EXPECT_GT(Histogram(pictureAt(1.5)).size(), 2u) << "smoothed";
    EXPECT_EQ(pictureAt(3).At(76, 78), pictureAt(3).At(74, 78)) << "the outer corner is joined";

    As<LinkedObject>(tool)->Link(nullptr);
    EXPECT_EQ(Histogram(pictureAt(1))[marker], 0);
}

TEST_F(Views, DropDownItemsAreMeasuredByTheirWidgets)
{
    struct Closed : CLXUnknown<IDrawnItemFlag> {
        using CLXUnknown::CLXUnknown;
        bool16 IsDrawingOpenList() const override { return false; }
    };
    const auto list = Build({.boss = kWidgetDropDownBoss,
                             .frame = {0, 0, 90, 22},
                             .children = {{.boss = kPanelBoss, .frame = {0, 0, 120.9, 18.7}}, {kPanelBoss}}});
    const IOwnerDrawItem* items = Put<CVDOwnerDrawDDItem>(list);
    uint16 width = 0;
    uint16 height = 0;
    items->MeasureItem(0, width, height);
    EXPECT_EQ(LXPoint(width, height), LXPoint(120, 18));
    items->MeasureItemHeight(2, height);
    EXPECT_EQ(height, 22);

    const auto enabled = [&] {
        return std::array{items->IsItemEnabled(-1), items->IsItemEnabled(0), items->IsItemEnabled(1),
                          items->IsItemEnabled(2)};
    };
    Peek<IDropDownListController>(list)->DisableRow(1);
    EXPECT_THAT(enabled(), ElementsAre(false, true, false, false));
    TakeAway(list, IDropDownListController::kIID);
    EXPECT_THAT(enabled(), ElementsAre(false, true, true, false));

    EXPECT_FALSE(items->IsItemBeingDrawnInsideWidget());
    Put<Closed>(list);
    EXPECT_TRUE(items->IsItemBeingDrawnInsideWidget());
}

struct Chart : DoubleBufferedControlView {
    using DoubleBufferedControlView::DoubleBufferedControlView;

    void DrawContent(IGraphicsPort* port) override
    {
        ++renderings;
        port->SetRGBColor({0, 0.4, 1});
        port->FillRect(GetLocalFrame());
        port->SetRGBColor({1, 0.5, 0});
        port->FillRect({2.5, 3, GetFrame().Width() - 4, 8});
    }

    bool16 IsContentDirty() override { return hasNews; }

    int32 renderings = 0;
    bool hasNews = false;
};

struct DoubleBuffering : Views {
    DoubleBuffering() { chart->SetFrame({7, 9, 57, 29}); }

    Pixels DirectPicture()
    {
        const auto port = NewPort(120, 60);
        const ViewGraphicsContext context{port, chart, nullptr};
        Chart{*chart.Get()}.DrawContent(context.GetPort());
        return PixelsOf(port);
    }

    InterfacePtr<Chart> chart = Make<Chart>();
    ImageMaking& manager = The<ImageMaking>();
};

TEST_F(DoubleBuffering, TheContentIsRenderedOnlyWhenItHasChanged)
{
    for (int32 i = 0; i < 3; ++i)
        EXPECT_TRUE(Picture(chart) == DirectPicture());
    EXPECT_EQ(chart->renderings, 1);

    chart->hasNews = true;
    Picture(chart);
    chart->hasNews = false;
    chart->Resize({80, 30});
    EXPECT_TRUE(Picture(chart) == DirectPicture());
    EXPECT_EQ(chart->renderings, 3);

    chart->Hide();
    EXPECT_EQ(CountGraphicsObjects(), 0);
    chart->Show();
    EXPECT_TRUE(Picture(chart) == DirectPicture());
}

TEST_F(DoubleBuffering, WithoutAnImageItDrawsDirectly)
{
    for (const auto step :
         {ImageMaking::kColorSpace, ImageMaking::kBuffer, ImageMaking::kImage, ImageMaking::kRasterPort}) {
        manager.failing = ImageMaking::kNothing;
        Picture(chart);
        manager.failing = step;
        chart->Resize(chart->GetFrame().Dimensions() + LXPoint{5, 5});
        chart->renderings = 0;

        EXPECT_TRUE(Picture(chart) == DirectPicture()) << step;
        Picture(chart);
        EXPECT_EQ(chart->renderings, 2) << step;
        EXPECT_EQ(CountGraphicsObjects(), 0) << step;
    }
}

TEST_F(DoubleBuffering, RowsArePaddedAndImpossibleSizesGetNoBuffer)
{
    const struct {
        int32 components;
        LXPoint size;
        int32 bytes;
    } cases[] = {
        {3, {100.9, 20.2}, 6000}, {1, {10, 2}, 24}, {3, {0.5, 20}, 0}, {3, {1e5, 1e5}, 0}, {4, {2e9, 2}, 0}};
    for (const auto& [components, size, bytes] : cases) {
        manager.components = components;
        manager.lastByteCount = 0;
        chart->Resize(size);
        Picture(chart);
        EXPECT_EQ(manager.lastByteCount, bytes) << size.x;
    }
}

} // namespace
