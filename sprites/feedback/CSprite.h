#pragma once

#include "core/plugin/Export.h"
#include "platform/graphics/Offscreens.h"
#include "platform/host/tracking/Sprite.h"
#include "platform/win32/Regions.h"

class IDrawMgr;
class IPathGeometry;
class IShape;

/// The feedback of a drag over a layout view: the outlines of the dragged items at their dragged place, the
/// rest of the selection, the path on the tracker's boss if there is one, and the smart guides.
///
/// Each frame is composed in two offscreens of the view, and reaches the screen in one copy. The shapes
/// offscreen holds the view's own drawing; the composite offscreen receives that, and the feedback on top.
/// When the view has none to give, the sprite is in low-memory mode: Show draws nothing, and each Erase draws
/// or removes the feedback by exclusive-or.
///
/// Only DestroySprite gives back what CreateSprite took. The destructor does not, and a copy takes nothing.
///
/// A tracker hands each call a context on its view, made for the call; the library's trackers make a
/// NonMarkingRVXGraphicsContext of their fControlView. The sprite takes from it the view and the transform from
/// the pasteboard to the view's pixels. In offscreen mode it composes each frame in its offscreens and copies
/// it to the view itself, so a context that marks nothing is enough. Erase and the low-memory drawing go into
/// the context's own port, and show only through a context that draws on the view.
///
/// To add feedback of your own, override DrawTrackerExtra to draw it, in pasteboard coordinates, and
/// GetTrackerBounds to answer what it covers, in the view's pixels. Draw nothing beyond those bounds: it may
/// not show, or may stay behind. In offscreen mode each Show asks both, and the drawing goes into the
/// composite offscreen through a context with the tracker's transform. In low-memory mode each Erase asks for
/// the drawing with kXorFlag, at which the drawing switches the port extension to exclusive-or, so that a
/// second Erase takes it away. Hide and DestroySprite ask for the bounds, to redraw what the feedback covered.
class GIZMOTRAY_EXPORT CSprite : public CLXUnknown<ISprite> {
public:
    // The flags of a show, which are also those with which items and handles are drawn.
    static constexpr int32 kNoFlags = 0;
    static constexpr int32 kXorFlag = 0x2;
    /// Means something only to the host's drawing of items.
    static constexpr int32 kItemDrawingFlag = 0x4;
    /// Guides are those of the spread that the view shows, not of the one under the point.
    static constexpr int32 kSpreadFromViewFlag = 0x40;
    /// The drag rests: what lies behind it is drawn afresh.
    static constexpr int32 kLiveFlag = 0x80;
    /// With kLiveFlag: refresh that now, however recent the last refresh is.
    static constexpr int32 kAtOnceFlag = 0x100;
    // CreateSprite sets at most one of these, for the host's drawing of items.
    static constexpr int32 kPreferredModeFlag = 0x800;
    static constexpr int32 kViewModeFlag = 0x1000;

    explicit CSprite(ILXUnknown* boss) : CLXUnknown(boss) {}
    CSprite(const CSprite&) = default;
    CSprite& operator=(const CSprite&) = default;

    /// True with both offscreens in the front view. After false the sprite is valid all the same, unless the
    /// context has no view.
    ///
    /// The start is the tracker's to choose, and is not used here: fAnchorPoint stays as it was. A sprite
    /// with a fixed point sets fAnchorPoint itself. With a tracker that hands the press as the start, it
    /// overrides this, sets fAnchorPoint from the start, and calls this one; CPathCreationTracker and
    /// CTransformTracker hand (0, 0).
    bool16 CreateSprite(IGraphicsContext* context, std::unique_ptr<UIDList> items, const LXPoint& start,
                        bool16 drawHandles) override;
    /// The context may be null; then nothing is invalidated.
    void DestroySprite(IGraphicsContext* context) override;
    void DisableShapes(IGraphicsContext* context, bool16 disable) override;
    /// False in low-memory mode, as is Scroll.
    bool16 Show(IGraphicsContext* context, const LXPoint& point, int32 flags, const LXMatrix* matrix) override;
    /// Unless it is live, shows the sprite again: at the origin, with the matrix of the last show.
    bool16 Scroll(IGraphicsContext* context, const LXPoint& delta, int32 flags,
                  const LXMatrix* matrix) override;
    void Erase(IGraphicsContext* context, const LXPoint& point, int32 flags, const LXMatrix* matrix) override;
    void Hide(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix) override;
    RECT GetDeviceBounds(IGraphicsContext* context, int32 flags, const LXMatrix* matrix) override;
    void InvalidateBBox() override { fBBoxValid = false; }
    bool16 ValidSprite() const override { return fValid; }
    bool16 NeedsUpdate(const LXPoint& point, int32 flags) const override;
    virtual ~CSprite() = default;

    /// Adds an X of nine pixels to the port's path, for the caller to stroke.
    static void DrawCenterX(IGraphicsPort* port, const LXPoint& center);

protected:
    /// Switches the selection's own handles off after the first frame, and on again in DestroySprite.
    virtual void DisableHandleShapes(IGraphicsContext* context, bool16 disable);

    // What each layer covers, in device coordinates. Nothing that is drawn outside of them shows.
    virtual LXRect GetShapeDeviceBounds(IGraphicsContext* context, int32 flags);
    virtual LXRect GetHandleDeviceBounds(IGraphicsContext* context, int32 flags, const LXMatrix* matrix);
    /// The tracker's layer and the smart guides.
    virtual LXRect GetTrackerBounds(IGraphicsContext* context, int32 flags);
    virtual LXRect GetSelectionBounds(IGraphicsContext* context);

    /// Draws the tracker's layer, in pasteboard coordinates: CreateTrackerPaths and CreateHandlePaths.
    virtual void DrawTrackerExtra(IGraphicsContext* context, int32 flags);

    // Show and Scroll call these in offscreen mode.
    virtual void ShowFirstTime(IGraphicsContext* context, const LXPoint& point, int32 flags,
                               const LXMatrix* matrix);
    virtual void ShowSprite(IGraphicsContext* context, const LXPoint& point, int32 flags,
                            const LXMatrix* matrix);
    virtual void ScrollSprite(IGraphicsContext* context, const LXPoint& delta, int32 flags,
                              const LXMatrix* matrix);

    // Their counterparts that draw straight into the context. Only a subclass calls them.
    virtual void ShowLowMemory(IGraphicsContext* context, const LXPoint& point, int32 flags,
                               const LXMatrix* matrix);
    virtual void ShowLowMemoryFirstTime(IGraphicsContext* context, const LXPoint& point, int32 flags,
                                        const LXMatrix* matrix);
    virtual void ScrollLowMemory(IGraphicsContext* context, const LXPoint& delta, int32 flags,
                                 const LXMatrix* matrix);

    // Hide calls the one for its mode, once the sprite has been shown.
    virtual void HideSprite(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix);
    virtual void HideLowMemory(IGraphicsContext* context, bool16 keep, const LXMatrix* matrix);

    /// Draws what lies under the feedback straight into the context.
    virtual void EraseAndRedrawShapes(IGraphicsContext* context, const LXPoint& point, int32 flags,
                                      const LXMatrix* matrix);
    /// Takes the layer's colour. Without a layer the sprite keeps its colour, at first black.
    virtual void SetHiliteColor(UID layer);
    /// Draws the view's own content; with disable, without the dragged items. The clip may be null.
    virtual void DrawShapes(IGraphicsContext* context, HRGN clip, bool16 disable);
    /// Draws the highlight of the selection, but for the dragged items.
    virtual void DrawSelection(IGraphicsContext* context);
    /// Draws the dragged items themselves. Only a subclass calls it.
    virtual void DrawSpriteShapes(IGraphicsContext* context, int32 flags);
    /// Draws each item's outline and centre mark where the matrix puts them.
    virtual void DrawSpriteHandles(IGraphicsContext* context, int32 flags, const LXMatrix* matrix);
    /// Adds the boss's path, and the direction lines around its dragged point, to the port's path.
    virtual void CreateTrackerPaths(IGraphicsContext* context);
    /// Adds the marks of that point and its neighbours: once to be filled, then with directions to be stroked.
    virtual void CreateHandlePaths(IGraphicsContext* context, bool16 withDirections);

    // What misses the view comes out empty.
    virtual void ClipToView(IGraphicsContext* context, LXRect& rect);
    virtual void ClipToView(IGraphicsContext* context, RECT* rect);

    /// The device bounds of the shape around which text wraps; without one, the given bounds.
    virtual LXRect GetStandOffBBox(IShape* shape, IGraphicsContext* context, int32 flags, const LXRect& bounds);
    /// The flags with which the host draws items for this sprite.
    virtual int32 GetDrawFlags() const;
    /// Asked at the first show; the answer is kept in fUseDisplayList, for subclasses.
    virtual bool16 UseDisplayList(int32 flags) { return !(flags & kLiveFlag); }

    /// Adds what is waiting to be drawn of the view.
    void AddInvalidLayoutBounds(IControlView* view, LXRect* bounds);
    /// Adds the whole view, if its offscreen holds another.
    void AddInvalidOffscreenBounds(IControlView* view, LXRect* bounds);
    /// Draws the alignments and equal spacings that the host has found.
    void DrawSmartGuides(IGraphicsContext* context, LXPoint point, const LXMatrix* dragMatrix);

    /// Counted, as both offscreens are; and the list is owned.
    IControlView* fView = nullptr;
    bool16 fBBoxValid = false;
    UIDList* fItemList = nullptr;
    bool16 fFirstShow = true;
    bool16 fValid = false;
    bool16 fNoOffscreen = false;
    bool16 fIsFrontView = false;
    /// A fixed point of the drag, for a subclass to set: nothing here sets or moves it.
    LXPoint fAnchorPoint;
    /// The point of the latest Show. A Scroll that shows again does so at the origin, so after one this is
    /// (0, 0). CreateSprite leaves it as it was.
    LXPoint fCurrentPoint;
    IKSOffscreenPortData* fShapesOffscreen = nullptr;
    IKSOffscreenPortData* fCompositeOffscreen = nullptr;
    int32 fDrawFlags = kNoFlags;
    /// What the last frame covered.
    RECT fDeviceRect{};
    bool16 fDrawHandles = true;
    /// Whether the items show the handles of their points, not those of their boxes.
    bool16 fHandleVariant = false;
    bool16 fHandlesDisabled = false;
    /// Red, green and blue.
    R8Vector<LXReal> fHiliteColor;
    IDataBase* fDataBase = nullptr;
    LXMatrix fDragMatrix;
    /// The one dragged item reaches beyond what its frame shows of it.
    bool fLiveRedrawItem = false;
    bool fGuidesDrawn = false;
    UIDRef fSmartGuideColor;
    UIDRef fPageGuideColor;
    bool16 fUseDisplayList = false;
    LXRect fHandleBoundsCache;
    LXMatrix fHandleBoundsMatrix;
    LXMatrix fLastShowMatrix;
    /// The first live refresh waits for a second after this time, which is for a subclass to set.
    uint32 fStartTicks = 0;
    uint32 fLastRefreshTicks = 0;
    LXPoint fLastRefreshPoint = kInvalidPoint;

private:
    class GuidePainter;
    struct RefreshArea;

    // In ticks.
    static constexpr uint32 kFirstRefreshDelay = 60;
    static constexpr uint32 kRefreshInterval = 30;

    void ChooseHiliteLayer();
    void AcquireOffscreens(IGraphicsContext* context);
    void InvalidateFeedback(IGraphicsContext* context);
    void ReleaseDrag();
    void ResetCaches();
    void DetectLiveRedrawItem();

    bool FindCompositeOffscreen(IGraphicsContext* context);
    void DrawShapesFirstTime(IGraphicsContext* context, int32 flags, HRGN clip);
    void DrawBackgroundFirstTime(IGraphicsContext* context);
    void DrawIntoShapesOffscreen(IGraphicsContext* context, HRGN clip);
    void DrawSpreads(IGraphicsContext* context, IDrawMgr* drawMgr, const LXRect& area);
    void RedrawLive(IGraphicsContext* context, const LXPoint& point, int32 flags, RefreshArea& area);
    bool IsRefreshDue(int32 flags, uint32 now) const;
    void RedrawScrolledShapes(IGraphicsContext* context, int32 flags, HRGN refreshed);
    void DrawFeedback(IGraphicsContext* context, int32 flags, const LXMatrix* matrix, bool withSelection);
    void DrawByXor(IGraphicsContext* context, int32 flags, const LXMatrix* matrix);
    bool CopyShapesToComposite(const RECT& area, HRGN clip, IPortObject::TransferMode mode, const char* label);
    void Blit(const RECT& area, HRGN clip);

    void DrawCenterMarks(IGraphicsContext* context, const UIDRef& item, int32 flags);
    static void MarkLonePoints(IGraphicsPort* port, const IPathGeometry* paths, const LXMatrix& toPort,
                               int32 exceptPath);
    void UseHiliteColor(IGraphicsPort* port) const;
    std::optional<LXRect> FindCachedHandleBounds(const LXMatrix& toDevice, bool isDragged) const;
    std::optional<LXRect> GetDraggedBounds(const LXMatrix& dragMatrix) const;
    UIDRef GetSmartGuideColor();
    UIDRef GetPageGuideColor();

    bool HasItems() const { return fItemList && !fItemList->empty(); }
    bool CanRedrawLive() const { return !fNoOffscreen && fIsFrontView; }
};
