#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ControlViews.h"

// The toolkit's views under the library's own names, so that a plug-in needs only the library. Name one as the
// IControlView of a boss, or derive from it.

class GIZMOTRAY_EXPORT CVDStaticTextView : public KSStaticTextView {
public:
    using KSStaticTextView::KSStaticTextView;
    ~CVDStaticTextView() override;
};

class GIZMOTRAY_EXPORT CVDOwnerDrawStaticTextView : public KSOwnerDrawnStaticTextView {
public:
    using KSOwnerDrawnStaticTextView::KSOwnerDrawnStaticTextView;
    ~CVDOwnerDrawStaticTextView() override;
};

class GIZMOTRAY_EXPORT CVDRollOverIconButtonView : public KSRollOverIconButtonView {
public:
    using KSRollOverIconButtonView::KSRollOverIconButtonView;
    ~CVDRollOverIconButtonView() override;
};

class GIZMOTRAY_EXPORT CVDIconSuiteButtonView : public KSIconSuiteButtonView {
public:
    using KSIconSuiteButtonView::KSIconSuiteButtonView;
    ~CVDIconSuiteButtonView() override;
};

class GIZMOTRAY_EXPORT CVDComboBoxView : public KSComboBoxView {
public:
    using KSComboBoxView::KSComboBoxView;
    ~CVDComboBoxView() override;
};

class GIZMOTRAY_EXPORT PalettePanelView : public KSPalettePanelView {
public:
    using KSPalettePanelView::KSPalettePanelView;
    ~PalettePanelView() override;
};

/// Its boss also needs a StaticTextLineBreaker.
class GIZMOTRAY_EXPORT StaticMultiLineTextView : public KSStaticMultiLineTextView {
public:
    using KSStaticMultiLineTextView::KSStaticMultiLineTextView;
    ~StaticMultiLineTextView() override;
};
