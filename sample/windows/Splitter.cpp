/*
 * Registers the splitter panel's class and describes such a panel with two children, which are
 * passed on in the order top, bottom.
 */
#include "sample/windows/Splitter.h"

#include "standin/host/Bosses.h"
#include "standin/toolkit/Splitter.h"
#include "windows/panels/SplitterPanelController.h"

using namespace standin;

void sample::DefineSplitter()
{
    DefineBoss(kSplitterPanelBoss)
        .Like(kPanelBoss)
        .With<SplitterPanelView>()
        .With<SplitterData>()
        .With<SplitterPanelController>();
}

Widget sample::Splitter(const LXRect& frame, const SplitterSettings& settings, Widget top, Widget bottom)
{
    // The settings are copied into setUp, which runs after this function has returned, when the
    // caller's reference may be gone.
    return {.boss = kSplitterPanelBoss,
            .frame = frame,
            .setUp = [=](IControlView* panel) { As<SplitterData>(panel)->settings = settings; },
            .children = {std::move(top), std::move(bottom)}};
}
