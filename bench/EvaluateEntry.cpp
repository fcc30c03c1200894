#include "platform/host/values/TextValue.h"
#include "platform/toolkit/TextControlData.h"
#include "sample/RunningHost.h"
#include "sample/fields/Fields.h"

#include <benchmark/benchmark.h>

using namespace sample;

namespace {

/// Reading one entry. Two take turns, since an unchanged text is not read again.
void EvaluateEntry(benchmark::State& state)
{
    RunningHost host;
    const auto field = standin::Build({.boss = kRealFieldBoss});
    const InterfacePtr<ITextControlData> text{field};
    const InterfacePtr<ITextValue> value{field};
    const LXString entries[] = {"12+3*2", "2*3+4*5"};

    std::size_t turn = 0;
    for (auto _ : state) {
        text->SetString(entries[turn++ % 2], /*invalidate=*/false, /*notify=*/false);
        benchmark::DoNotOptimize(value->GetTextAsValue());
    }
}
BENCHMARK(EvaluateEntry)->Unit(benchmark::kMicrosecond);

} // namespace
