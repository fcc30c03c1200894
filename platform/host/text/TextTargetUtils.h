#pragma once

#include "platform/host/DataBase.h"

class IControlView;
class IDocumentPresentation;
class ITextLines;
class ITextModel;

/// Utilities around the text that is being edited, and the views that show it.
class ITextTargetUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xA27F};

    /// In which way the presentation shows its stories.
    virtual bool16 InGalleyOrStory(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InGalley(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InStory(IDocumentPresentation* presentation) const = 0;
    virtual bool16 InLayoutMode(IDocumentPresentation* presentation) const = 0;

    /// Makes the story the one that typing goes to. The views and presentation may be null.
    virtual void SetTargetStory(IControlView* view, IDocumentPresentation* presentation, IDataBase* dataBase,
                                UID story, int32 flags, int32 options) = 0;
    /// The selected range of the target story; -1 for either without one.
    virtual void GetTargetRange(int32* start, int32* end, IControlView* view, int32 flags) const = 0;
    /// Which of the view's stories the model is; -1 for none.
    virtual int32 GetStoryIndex(const ITextLines* lines, const ITextModel* model) const = 0;
};
