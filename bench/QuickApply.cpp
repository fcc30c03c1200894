#include "lists/styles/GenericFindListData.h"
#include "sample/RunningHost.h"
#include "standin/host/Bosses.h"

#include <benchmark/benchmark.h>

namespace {

/// One keystroke that each of that many items matches, in one tier or another.
void QuickApplySearch(benchmark::State& state)
{
    constexpr const char* kNames[] = {"Body ", "Heading body ", "Table footnote ", "Bold italic "};
    sample::RunningHost host;
    const auto data = standin::Make<GenericFindListData>();
    for (int32 i = 0; i < state.range(0); ++i) {
        const std::string name = kNames[i % std::size(kNames)] + std::to_string(i * 7919 % 10007);
        data->GetMasterList()->emplace_back(LXString{name}, /*kind=*/0);
    }

    for (auto _ : state)
        data->SearchAndSort("bo", /*kinds=*/nullptr);
}
BENCHMARK(QuickApplySearch)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
