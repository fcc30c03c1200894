#pragma once

#include "core/views/ThinViews.h"

/// A button of the toolbox. It has a small triangle in its bottom-right corner when the ILinkedObject of a
/// widget around it says that further tools hide behind it.
class GIZMOTRAY_EXPORT ToolBoxIconButtonView : public CVDRollOverIconButtonView {
public:
    explicit ToolBoxIconButtonView(ILXUnknown* boss);

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};
