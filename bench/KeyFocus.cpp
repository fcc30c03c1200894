#include "platform/host/KeyFocus.h"
#include "sample/RunningHost.h"
#include "sample/Widgets.h"

#include <benchmark/benchmark.h>

using namespace sample;

namespace {

/// One press of Tab in a panel of that many buttons.
void TabKey(benchmark::State& state)
{
    RunningHost host;
    standin::User user;
    Widget panel{.boss = kPanelBoss, .frame = {0, 0, 100, 100}};
    panel.children.resize(state.range(0), {.boss = kPushButtonBoss, .frame = {0, 0, 80, 20}});
    ShowInWindow(panel);

    for (auto _ : state)
        user.Key(kVirtualTabKey);
}
BENCHMARK(TabKey)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
