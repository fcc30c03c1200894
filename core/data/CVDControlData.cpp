/*
 * Gives the three classes their destructors here, in the library itself.
 */
#include "core/data/CVDControlData.h"

CVDEditBoxAttributes::~CVDEditBoxAttributes() = default;
CVDEditBoxTextControlData::~CVDEditBoxTextControlData() = default;
CVDListBoxAttributes::~CVDListBoxAttributes() = default;
