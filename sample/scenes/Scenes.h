#pragma once

#include "sample/SamplePlugIn.h"

namespace sample {

void PlayDialogs(Stage& stage);
void PlayFields(Stage& stage);
void PlayFocus(Stage& stage);

} // namespace sample
