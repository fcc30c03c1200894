#pragma once

#include "sample/SamplePlugIn.h"

namespace sample {

void PlayFocus(Stage& stage);

} // namespace sample
