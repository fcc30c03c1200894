#include "platform/toolkit/IControlView.h"
#include "sample/RunningHost.h"
#include "sample/writing/Stories.h"
#include "standin/driver/User.h"

#include <benchmark/benchmark.h>

using namespace sample;
using namespace standin;

namespace {

/// One step of a drag that selects text, in a story of that many lines.
void TextDragStep(benchmark::State& state)
{
    RunningHost host;
    std::string text;
    for (int64_t line = 1; line < state.range(0); ++line)
        text += "a line of text\r";
    text += "the last line";
    const StoryWindow window{{WideString{std::string_view{text}}}, {400, 300}};

    User user;
    user.Press(Place{window.view, window.PointAt(20)});
    const Place steps[] = {Place{window.view, window.PointAt(40)}, Place{window.view, window.PointAt(70)}};
    int32 step = 0;
    for (auto _ : state)
        user.MoveTo(steps[step++ % 2]);
    user.Release();
    Require(!window.Selection()->GetRange().IsEmpty(), "the drag selects");
}
BENCHMARK(TextDragStep)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
