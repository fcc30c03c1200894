#include "sample/lists/Lists.h"
#include "sample/RunningHost.h"

#include <benchmark/benchmark.h>

using namespace sample;

namespace {

IControlView* ShowFilledList(int32 itemCount)
{
    IControlView* list = ShowList();
    AddNumberedItems(Peek<IStringListBoxControlData>(list), itemCount);
    list->ForceRedraw();
    return list;
}

/// Down in the middle of a list of that many items, which scrolls it, with the repaint.
void ListArrowKey(benchmark::State& state)
{
    constexpr int32 kStepsPerRun = 400;

    RunningHost host;
    standin::User user;
    const auto itemCount = static_cast<int32>(state.range(0));
    const InterfacePtr<IListBoxController> list{ShowFilledList(itemCount)};
    user.Click(list);

    int32 step = 0;
    for (auto _ : state) {
        if (step++ % kStepsPerRun == 0)
            list->Select((itemCount - kStepsPerRun) / 2);
        user.Key(kVirtualDownArrowKey);
    }
}
BENCHMARK(ListArrowKey)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// A search for the last of that many items.
void ListTypeAhead(benchmark::State& state)
{
    RunningHost host;
    const auto itemCount = static_cast<int32>(state.range(0));
    const InterfacePtr<IListBoxController> list{ShowFilledList(itemCount)};
    const LXString sought = NumberedItem(itemCount - 1);

    for (auto _ : state)
        benchmark::DoNotOptimize(list->Search(sought));
}
BENCHMARK(ListTypeAhead)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
