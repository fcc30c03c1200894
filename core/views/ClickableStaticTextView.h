#pragma once

#include "core/views/ThinViews.h"

/// A static text that looks like a link: underlined, and blue or, on a dark user interface, orange.
/// What a click does is up to the boss's event handler.
class GIZMOTRAY_EXPORT ClickableStaticTextView : public CVDStaticTextView {
public:
    using CVDStaticTextView::CVDStaticTextView;

    void Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID) override;
    void ReadWrite(ILXStream* stream, ImplementationID id) override;

protected:
    void GetTextColors(RealRVXColor& text, RealRVXColor& background) const override;

private:
    void CommonInit();
};
