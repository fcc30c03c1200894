#pragma once

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "sample/layout/Layout.h"
#include "sprites/feedback/CSprite.h"
#include "standin/host/layout/SmartGuides.h"

namespace sample {

/// A sprite on a tracker's boss, driven as a tracker would drive it. The drag lasts as long as this object.
template <class Sprite = CSprite>
struct DragFeedback {
    DragFeedback(const LayoutWindow& layout, std::initializer_list<const ILXUnknown*> items,
                 ClassID trackerClass = kTrackerBoss)
        : tracker(standin::NewBoss(trackerClass)), context(layout.view)
    {
        auto list = std::make_unique<UIDList>(GetDataBase(layout.document));
        std::ranges::transform(items, std::back_inserter(*list), GetUID);
        isSmooth = sprite->CreateSprite(&context, std::move(list), kZeroPoint, /*drawHandles=*/true);
    }

    ~DragFeedback() { End(); }

    /// Shows the items that far from their place.
    bool ShowMoved(const LXPoint& offset, int32 flags = CSprite::kNoFlags)
    {
        matrix = LXMatrix::Translation(offset);
        return sprite->Show(&context, offset, flags, &matrix);
    }

    void End()
    {
        sprite->Hide(&context, /*keep=*/false, &matrix);
        sprite->DestroySprite(&context);
    }

    InterfacePtr<ILXUnknown> tracker;
    Sprite* sprite = standin::Put<Sprite>(tracker);
    NonMarkingRVXGraphicsContext context;
    LXMatrix matrix;
    /// What CreateSprite answered.
    bool isSmooth;
};

/// Gives the session's smart guides that colour, and answers their preferences.
standin::SmartGuidePrefs* ColorSmartGuides(const LayoutWindow& layout, const RealRVXColor& color);

/// Has the tracker's boss say that a frame is being drawn: its path, and the points of the drag.
void DrawFrameWith(const ILXUnknown* tracker, const LXRect& frame);

} // namespace sample
