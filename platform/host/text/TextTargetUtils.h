#pragma once

#include "platform/host/Unknown.h"

class IDocumentPresentation;

/// Utilities around the text that is being edited, and the views that show it.
class ITextTargetUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xA27F};

    /// In which way the presentation shows its stories.
    virtual bool16 InGalleyOrStory(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InGalley(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InStory(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InLayoutMode(IDocumentPresentation* presentation) const = 0;
};
