#include "bench/Frames.h"
#include "sample/RunningHost.h"
#include "sample/layout/DragFeedback.h"

#include <benchmark/benchmark.h>

using namespace sample;
using namespace standin;

namespace {

/// One frame of a drag that moves by three pixels, over that many items.
void DragStep(benchmark::State& state)
{
    RunningHost host;
    const LayoutWindow layout{{1600, 1000}, {0, 0, 1600, 1000}};
    AddFramesInRows(layout.layer, 1, static_cast<int32>(state.range(0)), {12, 8}, {16, 10});

    DragFeedback drag{layout, {AddFrame(layout.layer, {400, 300, 600, 450})}};
    Require(drag.ShowMoved({3, 0}) && drag.ShowMoved({6, 0}), "the sprite has its offscreens");
    int32 step = 0;
    for (auto _ : state)
        drag.ShowMoved(LXPoint(3 + step++ % 2 * 3, 0));
}
BENCHMARK(DragStep)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
