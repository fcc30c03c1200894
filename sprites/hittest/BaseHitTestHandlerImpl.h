#pragma once

#include "core/plugin/Export.h"
#include "core/support/Uncopied.h"
#include "platform/host/layout/HitTesting.h"

/// Finds the page items that a small rectangle touches, as the host walks the layout from the top down.
/// The rectangle comes from the boss's IHitRectData, and each item that is hit is added to the boss's
/// IUIDListData; both are fetched once, for the first walk.
///
/// Locked items, locked and hidden layers, and pages are never hit; a subclass can let the locked ones be,
/// through DoHandleSplineItem and DoHandleSpreadLayer. A group is hit only through what it holds.
class GIZMOTRAY_EXPORT BaseHitTestHandlerImpl : public CLXUnknown<IBaseHandler> {
public:
    /// Which items of master pages the plug-ins that hear a layer's events are to test.
    enum MasterPageHandlerTreatment : int32 {
        kIgnoreMasterItems = 0,
        kOnlyMasterItems = 1,
        kIncludeMasterItems = 2,
        kOnlyOverridableMasterItems = 3,
    };
    enum LockedLayerTreatment : int32 { kSkipLockedLayers = 0, kHitLockedLayers = 1 };
    enum LockedItemTreatment : int32 { kSkipLockedItems = 0, kHitLockedItems = 1 };

    explicit BaseHitTestHandlerImpl(ILXUnknown* boss);

    /// The port's state is restored by TerminateHandler or at the handler's end; never by a copy.
    void InitHandler(GraphicsData* graphics, IShape* start) override;
    void TerminateHandler() override;
    LXRect GetHandlerIntersectionRect() const override;
    const GraphicsData* GetHandlerGraphicsDataPtr() const override { return fGraphicsData; }

    bool16 HandleSpread(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleInlineItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleGuideItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleOwnedItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleWaxAnchoredElementItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleParcelItem(IVisitorHelper* node, IBaseVisitor* visitor) override;

    // Each of these is StandardPageItemHandler.
    bool16 HandleFrameItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleGroupItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleMultiColumnFrameItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleTOPItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleUnknownItem(IVisitorHelper* node, IBaseVisitor* visitor) override;

    // Each of these is StandardLeafNodeHandler.
    bool16 HandleEPSItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleEPSTextItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleHTMLItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleImageItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandlePDFItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandlePICTItem(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandlePage(IVisitorHelper* node, IBaseVisitor* visitor) override;
    bool16 HandleWMFItem(IVisitorHelper* node, IBaseVisitor* visitor) override;

protected:
    /// Whether one of the node's adornments of that order is hit. It lists nothing.
    virtual bool16 HandleAdornments(IAdornmentShape::AdornmentDrawOrder order, IVisitorHelper* node,
                                    IBaseVisitor* visitor);
    /// For an item that is hit only through its children and its adornments.
    virtual bool16 StandardPageItemHandler(IVisitorHelper* node, IBaseVisitor* visitor);
    /// For an item that is hit anywhere inside its path or its box.
    virtual bool16 StandardLeafNodeHandler(IVisitorHelper* node, IBaseVisitor* visitor);
    /// Only a rectangle of up to 12 pixels each way can hit such text.
    virtual bool16 HitTestTextOnPath(IShape* shape, IAdornmentShape::AdornmentDrawOrder order,
                                     GraphicsData* graphics, const LXRect& hitRect) const;
    /// As HandleSpread, for the items of master pages only.
    virtual bool16 HandleSpreadOMP(IVisitorHelper* node, IBaseVisitor* visitor);
    virtual bool16 DoHandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor,
                                       MasterPageHandlerTreatment masterItems,
                                       LockedLayerTreatment lockedLayers);
    /// From the top down: adornments, the stroke, the content, and the fill.
    virtual bool16 DoHandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor,
                                      LockedItemTreatment lockedItems);
    virtual bool16 IsItemLocked(ILXUnknown* item);

    void InitAssociatedData();
    /// Each saves the port's state and takes it into a node's coordinates, until CleanupHitTestHandlerPort.
    void SetupHitTestHandlerPort(IShape* shape);
    void SetupHitTestHandlerPort(const LXMatrix& innerToParent);
    void CleanupHitTestHandlerPort();

    /// Null outside a walk.
    GraphicsData* fGraphicsData = nullptr;
    /// In device coordinates.
    LXRect fHitRect;
    /// It belongs to the boss.
    UIDList* fHitList = nullptr;
    /// The shape whose adornments were last asked. It is not counted.
    IShape* fAdornedShape = nullptr;

private:
    class NodeScope;

    InterfacePtr<IShape> QueryShapeToTest(IVisitorHelper* node, LockedItemTreatment lockedItems);
    bool HandleSpreadWith(IVisitorHelper* node, IBaseVisitor* visitor, LockedItemTreatment lockedItems,
                          int32 eventFlags);
    bool Dispatch(ClassID event, int32 flags, bool16& hit, IVisitorHelper* node, IBaseVisitor* visitor);
    bool HitsAdornmentOver(IVisitorHelper* node, IBaseVisitor* visitor);
    bool HitsAnyAdornment(IVisitorHelper* node, IBaseVisitor* visitor);
    bool HitsSpline(const IShapeHitTests& tests, IVisitorHelper* node, IBaseVisitor* visitor);
    bool HitsContentOfSpline(const IShapeHitTests& tests, IVisitorHelper* node, IBaseVisitor* visitor);
    bool HitsInside(const IShapeHitTests& tests) const;
    bool HitsLeaf(const ILXUnknown* item) const;
    bool HitsBox(const LXRect& box) const;
    bool HitTestOwnedChildren(IVisitorHelper* node, IBaseVisitor* visitor, LXIID dataIID);
    bool Append(const ILXUnknown* item);
    void Append(UID uid);

    Uncopied<std::optional<SavedPortState>> fStateBeforeWalk;
};
