#pragma once

#include "platform/host/layout/Drawing.h"

class IBaseVisitor;

/// A node, as a walk of the layout meets it.
class IVisitorHelper : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IVisitorHelper");

    /// Calls the operation for its kind of node on the visitor's handler, and answers what that does.
    virtual bool16 Accept(IBaseVisitor* visitor) = 0;
};

/// What a walk does at each kind of node. Each operation answers whether something was hit.
class IBaseHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IBaseHandler");

    /// These two bracket a walk. The port comes in pasteboard coordinates.
    virtual void InitHandler(GraphicsData* graphics, IShape* start) = 0;
    virtual void TerminateHandler() = 0;
    /// On the pasteboard. The walk may pass over items that lie outside it.
    virtual LXRect GetHandlerIntersectionRect() const = 0;
    virtual const GraphicsData* GetHandlerGraphicsDataPtr() const = 0;

    virtual bool16 HandleSpread(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleInlineItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleFrameItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleGroupItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleMultiColumnFrameItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleGuideItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleEPSItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleEPSTextItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleHTMLItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleImageItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandlePDFItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandlePICTItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandlePage(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleWMFItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleTOPItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleOwnedItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleWaxAnchoredElementItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleParcelItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
    virtual bool16 HandleUnknownItem(IVisitorHelper* node, IBaseVisitor* visitor) = 0;
};

/// One walk of the layout, topmost first.
class IBaseVisitor {
public:
    virtual IBaseHandler* GetHandler() const = 0;
    /// Otherwise the walk ends at its first hit.
    virtual bool16 WantsEveryHit() const = 0;
    /// Answers whether any of them was hit.
    virtual bool16 VisitChildren(IVisitorHelper* node) = 0;

protected:
    ~IBaseVisitor() = default;
};

/// On a handler's boss, beside the IUIDListData that receives the hits.
class IHitRectData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C2D};

    /// In device coordinates.
    virtual void SetHitRect(const LXRect& rect) = 0;
    virtual LXRect GetHitRect() const = 0;
};

/// The hit tests of an item with a path. The port is in its inner coordinates.
class IShapeHitTests : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1620};

    /// The test of what lies over the item's content.
    virtual bool16 HitTestStroke(IGraphicsPort* port, const LXRect& hitRect) const = 0;
    virtual void AddPath(IGraphicsPort* port) const = 0;
    /// The test of what lies under it.
    virtual bool16 HitTestFill(IGraphicsPort* port, const LXRect& hitRect) const = 0;
};

class IBoundsTestSwitch : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C1A};

    /// Whether nothing of the item can be hit outside its painted bounds.
    virtual bool16 IsOn() const = 0;
};

/// An adornment that is drawn with its item.
class IAdornmentShape : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C2E};

    enum AdornmentDrawOrder : int32 { kOverShape = 0x100, kAnyOrder = 0x1FFF };

    virtual bool16 Accept(IBaseVisitor* visitor) = 0;
};

/// Something in text that holds nodes outside the hierarchy. It speaks in its inner coordinates.
class IOwnedItemData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x282};

    virtual LXRect GetBounds() const = 0;
    virtual R8Vector<InterfacePtr<IVisitorHelper>> QueryChildrenIn(const LXRect& area,
                                                                   bool16 withOwnedItems) const = 0;
};

/// The ID under which an element that is anchored in a line of text has an IOwnedItemData.
inline constexpr LXIID kAnchoredElementDataIID{0x262};

/// Marks a parcel: a stretch of a frame into which text flows.
inline constexpr LXIID kParcelMarkerIID{0x18F};

class IParcelBounds : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x190};

    virtual LXRect GetBounds() const = 0;
};

// The boss classes of the handlers with which a view is hit-tested.
inline constexpr ClassID kSelectionHitTestBoss{0x1D078};
inline constexpr ClassID kDirectSelectionHitTestBoss{0x1D07A};
inline constexpr ClassID kPlaceTargetHitTestBoss{0x1D07E};
inline constexpr ClassID kPlaceBehaviorHitTestBoss{0x1D088};
inline constexpr ClassID kTableHitTestBoss{0x1D329};
/// Finds the frames of tables.
inline constexpr ClassID kTableFrameHitTestBoss{0x10530};
/// Finds the frames that hold text.
inline constexpr ClassID kTextHitTestBoss{0x1D07C};

/// On a layout view.
class IPageItemHitTest : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D011};

    // Tolerances, in pixels.
    static constexpr int32 kExactly = 0;
    static constexpr int32 kUsualTolerance = 2;

    /// That interface of the topmost item at a point of the pasteboard, or of the nearest item around it that
    /// has one; or null.
    virtual InterfacePtr<ILXUnknown> QueryItemAt(const LXPoint& point, ClassID handlerClass, LXIID iid,
                                                 int32 tolerance) const = 0;
};
