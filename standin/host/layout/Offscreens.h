#pragma once

#include "platform/graphics/Offscreens.h"
#include "standin/host/Bosses.h"

namespace standin {

/// Makes each offscreen when it is first asked for, and again when the view has outgrown it.
class ViewOffscreens : public CLXUnknown<IViewOffscreenService> {
public:
    using CLXUnknown::CLXUnknown;

    /// The first offscreen, while it holds the view's picture; else null.
    IViewPort* FindPicture() const { return GetHeldView() ? Peek<IViewPort>(fFirst) : nullptr; }
    /// The view has scrolled: the picture moves along, and what that uncovers becomes invalid.
    void FollowScroll();

    InterfacePtr<IKSOffscreenPortData> QueryFirstOffscreen(IGraphicsContext* context) override;
    InterfacePtr<IKSOffscreenPortData> QuerySecondOffscreen(IGraphicsContext* context) override;
    const IControlView* GetHeldView() const override { return fHeldView.Get(); }
    void SetHeldView(IControlView* view) override;

    /// For how many of the two there is memory.
    int32 available = 2;
    /// How often an offscreen has been copied to the view.
    int32 blitCount = 0;

private:
    bool RenewIfUnfit(InterfacePtr<IKSOffscreenPortData>& offscreen) const;

    InterfacePtr<IKSOffscreenPortData> fFirst;
    InterfacePtr<IKSOffscreenPortData> fSecond;
    WeakPtr<IControlView> fHeldView;
    /// Where the pasteboard's origin lies in the picture.
    LXPoint fOrigin;
};

} // namespace standin
