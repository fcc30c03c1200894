#pragma once

#include "core/plugin/Export.h"
#include "core/views/OffscreenRecord.h"
#include "platform/toolkit/Views.h"

/// The base of views that are expensive to draw. The content is drawn once into an image of the view's size,
/// and Draw copies that until the view is invalidated or IsContentDirty says so. When there can be no image,
/// the content is drawn directly, every time.
class GIZMOTRAY_EXPORT DoubleBufferedControlView : public KSControlView {
public:
    explicit DoubleBufferedControlView(ILXUnknown* boss);
    /// A copy makes an image of its own when it is first drawn.
    DoubleBufferedControlView(const DoubleBufferedControlView& other);
    DoubleBufferedControlView& operator=(const DoubleBufferedControlView& other);
    ~DoubleBufferedControlView() override;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    /// However small the area, all of the content is drawn again.
    void Invalidate(const LXRect* area = nullptr) override;
    /// Also frees the image.
    void Hide() override;

    /// Draws all of the view, its background too, in view coordinates.
    virtual void DrawContent(IGraphicsPort* port) = 0;
    /// Whether the content has changed without a call of Invalidate. Asked before the image is copied.
    virtual bool16 IsContentDirty() = 0;

protected:
    /// Frees the image. The next Draw makes another.
    void PurgeCachedData();

private:
    bool RenderOffscreen();
    IGraphicsPort* PrepareOffscreen(const LXRect& frame);
    void BlitOffscreen(IGraphicsPort* port) const;

    OffscreenRecord fOffscreen;
    bool16 fIsDirty = true;
};
