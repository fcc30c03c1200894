#include "sample/layout/Layout.h"
#include "bench/Frames.h"
#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "platform/host/selection/ConcreteSelection.h"
#include "sample/RunningHost.h"

#include <benchmark/benchmark.h>

using namespace sample;
using namespace standin;

namespace {

/// A point on the lowest of that many frames.
void HitTest(benchmark::State& state)
{
    RunningHost host;
    const LayoutWindow layout{{400, 300}, {0, 0, 2000, 2000}};
    AddFramesInRows(layout.layer, 0, static_cast<int32>(state.range(0)), {15, 15}, {20, 20});

    const InterfacePtr<IPageItemHitTest> hitTest{layout.view};
    const auto hitLowest = [&] {
        return hitTest->QueryItemAt({7, 7}, kSelectionHitTestBoss, kPageItemMarkerIID,
                                    IPageItemHitTest::kUsualTolerance);
    };
    Require(GetUID(hitLowest()) == GetUID(layout.layer->QueryChild(0)), "the point hits the lowest frame");
    for (auto _ : state)
        benchmark::DoNotOptimize(hitLowest());
}
BENCHMARK(HitTest)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// Draws the handles of a path of that many points, of which every other is selected, into a port without
/// pixels.
void PathHandles(benchmark::State& state)
{
    RunningHost host;
    const LayoutWindow layout;
    std::vector<LXPathPoint> points;
    R8Vector<PointSelector> selected;
    for (int32 i = 0; i < state.range(0); ++i) {
        const int32 row = i / 50;
        const LXPoint anchor((row % 2 ? 49 - i % 50 : i % 50) * 8, row * 8);
        points.push_back({anchor - LXPoint{2, 2}, anchor, anchor + LXPoint{2, 2}});
        if (i % 2)
            selected.push_back({0, i});
    }
    const Node* path = AddPath(layout.layer, points, /*isOpen=*/true);
    layout.SelectPoints(path, selected);

    const InterfacePtr<IHandleShape> shape{path, kPathHandleShapeIID};
    const InterfacePtr<IConcreteSelection> selection{ItemSelectionOf(layout.view)};
    NonMarkingRVXGraphicsContext context{layout.view};
    GraphicsDataPtr graphics{&context};
    for (auto _ : state)
        shape->DrawHandleShape(graphics, selection, IHandleShape::kNoDrawFlags);
}
BENCHMARK(PathHandles)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace
