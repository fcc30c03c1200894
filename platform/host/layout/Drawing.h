#pragma once

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/PageItems.h"

class GraphicsData;
class IBaseVisitor;
class IVisitorHelper;

// The events that plug-ins hear in a hit test, before and after the children of a node.
inline constexpr ClassID kBeforeSpreadHitEvent{0x291F};
inline constexpr ClassID kAfterSpreadHitEvent{0x2920};
inline constexpr ClassID kBeforeLayerHitEvent{0x2921};
inline constexpr ClassID kAfterLayerHitEvent{0x2922};

// Their flags.
inline constexpr int32 kNoHitFlags = 0;
inline constexpr int32 kHitOnlyMasterItems = 0x8;
inline constexpr int32 kHitMasterItemsToo = 0x10;
inline constexpr int32 kHitOnlyOverridable = 0x200;

/// Where a plug-in that handles an event of a hit test says what it hit.
struct HitRecord {
    int32 kind = 0;
    UID uid{};
};

/// Draws the nodes of a layout. It stands on the boss of every port.
class IDrawMgr : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x161C};

    /// Draws the node and all that it holds, where the context's transform puts them.
    virtual void Draw(const ILXUnknown* node, IGraphicsContext* context, int32 flags) = 0;
    /// Switches the drawing of an item, and of its handles, off or on again: in every port.
    virtual void SetItemDisabled(UID item, bool16 disabled) = 0;
    virtual bool16 IsItemDisabled(UID item) const = 0;
    /// Whether nothing at all is to be drawn just now.
    virtual bool16 IsDrawingOff() const = 0;
    /// Between these two the port is clipped to the region, which is in device coordinates.
    virtual void PushClip(HRGN region) = 0;
    virtual void PopClip() = 0;

    /// Whether a walk passes over the node.
    virtual bool16 FiltersOut(const IShape* shape, GraphicsData* graphics, int32 flags = 0) const = 0;
    /// Offers an event of a hit test to the plug-ins, and answers whether one handled it.
    virtual bool16 DispatchHitEvent(ClassID event, IShape* shape, GraphicsData* graphics, const LXRect& hitRect,
                                    HitRecord& record, int32 flags, bool16& hit, IVisitorHelper* node,
                                    IBaseVisitor* visitor) = 0;
};

/// A draw manager that belongs to no port, and serves only walks.
inline constexpr ClassID kDrawMgrBoss{0x1611};

/// Hears of each node in a walk of IShape::IterateDrawOrder.
class ICallback {
public:
    /// The matrix leads from the node's own spread to where it shows on the one that is walked.
    virtual void ExecuteCallback(const LXMatrix* matrix, ILXUnknown* node, int32 flags) = 0;
    virtual IDrawMgr* GetCallbackDrawManager() const = 0;

protected:
    ~ICallback() = default;
};

/// All that one drawing or one hit test works with. The context must outlive it.
class GraphicsData {
public:
    explicit GraphicsData(IGraphicsContext* context)
        : fContext(context), fDrawMgr(context->GetViewPort()), fTransform(context->GetTransform())
    {
    }

    IGraphicsContext* GetContext() const { return fContext; }
    IGraphicsPort* GetPort() const { return fContext->GetPort(); }
    IPortExtension* GetPortExtension() const { return fContext->GetPortExtension(); }
    IDrawMgr* GetDrawMgr() const { return fDrawMgr; }
    /// May be null.
    IControlView* GetView() const { return fContext->GetView(); }
    /// Null unless it is for a layout view.
    IViewInvalidation* GetInvalidation() const;

    /// From the pasteboard to device coordinates.
    const LXMatrix& GetTransform() const { return fTransform; }
    LXMatrix GetInverseTransform() const { return fTransform.Inverse().value_or(LXMatrix{}); }

private:
    IGraphicsContext* fContext;
    InterfacePtr<IDrawMgr> fDrawMgr;
    LXMatrix fTransform;
};

/// The graphics data of a context, on the stack.
class GraphicsDataPtr {
public:
    explicit GraphicsDataPtr(IGraphicsContext* context) : fData(context) {}

    GraphicsData* operator->() { return &fData; }
    operator GraphicsData*() { return &fData; }

private:
    GraphicsData fData;
};
