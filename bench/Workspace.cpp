#include "sample/windows/Workspace.h"

#include "platform/host/Session.h"
#include "platform/palette/CorvaneZep.h"
#include "sample/RunningHost.h"
#include "sample/Widgets.h"
#include "standin/palette/Panels.h"
#include "windows/palettes/PaletteRefUtils.h"

#include <benchmark/benchmark.h>

using namespace sample;

namespace {

constexpr uint32 kPanelsInAGroup = 10;

/// Reading a workspace of that many panels into an empty tab pane.
void WorkspaceRestore(benchmark::State& state)
{
    RunningHost host;
    PaletteRef tabPane = PaletteRefUtils::NewFloatingTabGroupContainerPalette();
    PaletteRef tabGroup;
    for (uint32 n = 0; n < state.range(0); ++n) {
        if (n % kPanelsInAGroup == 0)
            tabGroup = PaletteRefUtils::NewTabGroupPalette(tabPane);
        const Widget panel{
            .boss = kPalettePanelBoss, .id = WidgetID{n + 1}, .frame = {0, 0, 200, 120}, .text = "Panel"};
        QueryApplicationService<IPanelManager>()->MovePanelInto(
            standin::RegisterPanel(panel, {.resizable = false}), tabGroup);
    }
    const std::string file = SaveWorkspace(tabPane);

    for (auto _ : state) {
        state.PauseTiming();
        ZEPWidgetDestroy(PaletteRefUtils::GetParentOfPalette(tabPane).handle);
        tabPane = PaletteRefUtils::NewFloatingTabGroupContainerPalette();
        state.ResumeTiming();

        if (RestoreWorkspace(file, tabPane) != kSuccess)
            state.SkipWithError("the workspace was not read");
    }
}
BENCHMARK(WorkspaceRestore)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
