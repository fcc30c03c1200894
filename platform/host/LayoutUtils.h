#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Session.h"

class IControlView;
class IDocument;
class IDocumentPresentation;
class IGraphicsContext;
class IPointAdjuster;
class UIDList;
class IWindow;
struct UIDRef;

/// Utilities around the layout views and what stands in front.
class ILayoutUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D03E};

    /// The parent of widgets that are made without one; its subject carries the changes of
    /// measurement unit to the whole application. May be null.
    virtual InterfacePtr<IControlView> QueryDefaultParent() const = 0;
    virtual bool IsLayoutPresentation(IDocumentPresentation* presentation) const = 0;
    /// The workspace of the active context; without one, that of the session.
    virtual InterfacePtr<IWorkspaceObject> QueryCurrentWorkspace() const = 0;

    // Both may answer null.
    virtual IDocument* GetFrontDocument() const = 0;
    virtual InterfacePtr<IControlView> QueryFrontView() const = 0;

    /// These bracket a drag, during which panels need not follow every change. They nest, and a call of the
    /// second too many does no harm.
    virtual void DisableUpdates() = 0;
    virtual void EnableUpdates() = 0;

    /// Without a view, the point as it is.
    virtual LXPoint GlobalToPasteboard(POINT globalPoint, const IControlView* view) const = 0;
    /// The view's adjusters of x and of y; null when it has none.
    virtual InterfacePtr<IPointAdjuster> QueryFirstAdjuster(const IControlView* view) const = 0;
    virtual InterfacePtr<IPointAdjuster> QuerySecondAdjuster(const IControlView* view) const = 0;
    /// A null adjuster leaves its coordinate alone.
    virtual LXPoint AdjustPoint(const LXPoint& point, const IPointAdjuster* first, const IPointAdjuster* second,
                                const LXMatrix& contentToWindow) const = 0;

    /// The view's spreads that reach into an area of the pasteboard.
    virtual UIDList GetSpreadsIn(const IControlView* view, const LXRect& area) const = 0;
    virtual UIDList GetVisibleSpreads(const IControlView* view) const = 0;
    /// Draws what lies under those spreads.
    virtual void DrawPasteboard(IGraphicsContext* context, IDocument* document, const LXRect& area,
                                const UIDList& spreads) const = 0;
    /// Adds the objects with ITextFrame whose text, as the view shows it, may be out of date.
    virtual void CollectFramesToRefresh(const IControlView* view, int32 options, UIDList& frames) const = 0;

    /// Whether the view, or with null the front view, shows the document as it will be printed.
    virtual bool16 TestViewMode(const ILXUnknown* view) const = 0;
    virtual bool16 IsPathEditMode() const = 0;
    virtual void SetPathEditMode(bool16 on) = 0;

    // Each may answer null.
    /// The view whose IPanorama zooms the front view.
    virtual InterfacePtr<IControlView> QueryFrontPanoramaView() const = 0;
    virtual InterfacePtr<IWindow> QueryWindowOfView(const IControlView* view) const = 0;
    /// The layout view that the window shows.
    virtual InterfacePtr<IControlView> QueryViewInWindow(const IWindow* window) const = 0;
    /// The locked item at a point of the pasteboard, or only the one whose lock badge is there; else invalid.
    virtual UIDRef QueryItemAtPoint(const IControlView* view, const LXPoint& point, bool16 onBadge) const = 0;

    /// How a list of items is hit-tested.
    struct HitTestSettings {
        /// In pixels.
        int32 tolerance = 2;
        int32 flags = 0;
        /// Whether the test ends at the first hit.
        int32 firstHitOnly = 1;
        int32 options = 0;
        int32 extraOptions = 0;
    };
    /// What the handler of that boss class hits of the items at a point of the context's device, each item or
    /// the item around it that the handler takes; the first hit first.
    virtual UIDList QueryHitResult(IGraphicsContext* context, const UIDList& items, const LXPoint& devicePoint,
                                   ClassID handlerClass, const HitTestSettings& settings) const = 0;
};
