/*
 * Describes a panel that holds two widgets; DefineSplitter must run before one is built.
 */
#pragma once

#include "platform/host/palettes/Splitter.h"
#include "sample/Widgets.h"

namespace sample {

inline constexpr ClassID kSplitterPanelBoss = ClassID::Named("SplitterPanelBoss");

void DefineSplitter();

Widget Splitter(const LXRect& frame, const SplitterSettings& settings, Widget top, Widget bottom);

} // namespace sample
