/*
 * Defines the views' destructors in one place, so classes derived from them call the library's
 * copy instead of generating their own.
 */
#include "core/views/ThinViews.h"

CVDStaticTextView::~CVDStaticTextView() = default;
CVDOwnerDrawStaticTextView::~CVDOwnerDrawStaticTextView() = default;
CVDRollOverIconButtonView::~CVDRollOverIconButtonView() = default;
CVDIconSuiteButtonView::~CVDIconSuiteButtonView() = default;
CVDComboBoxView::~CVDComboBoxView() = default;
PalettePanelView::~PalettePanelView() = default;
StaticMultiLineTextView::~StaticMultiLineTextView() = default;
