#pragma once

#include "platform/host/Cursors.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/layout/Spread.h"

/// How an item takes part in placing: as what is placed, or as where it goes.
class IPlaceBehavior : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C1E};

    enum TargetKind : int32 { kOtherTarget = 0, kGraphicTarget = 1 };
    /// What is to happen to an item once it has been made or placed.
    enum eAfterPlace : int32 { kNothingAfterPlace = 0 };

    /// Whether it takes the other, which may be null, without being made to.
    virtual bool16 Accepts(const IPlaceBehavior* placed, bool16 replacing) const = 0;
    virtual TargetKind GetTargetKind() const = 0;
    /// Whether it cannot be made to, as it shows on that spread. Either may be null.
    virtual bool16 IsOutOfReach(const IHierarchy* target, const ISpread* spread) const = 0;
};

/// On an item that is waiting to be placed: what the user sees meanwhile.
class IPlaceBehaviorUI : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IPlaceBehaviorUI");

    virtual CursorSpec GetCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers) const = 0;
    /// That of the item at a point of the front view's pasteboard, or null.
    virtual InterfacePtr<IPlaceBehavior> QueryPlaceBehaviorAt(const LXPoint& point) const = 0;
    /// The cursor while the item is dragged.
    virtual CursorSpec GetDropCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers) const = 0;
};

/// On a document.
class IDocumentPlaceData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7302};

    virtual UID GetItemToPlace() const = 0;
    /// Whether new frames are never drawn from their centre.
    virtual bool16 ForbidsDrawingFromCenter() const = 0;
};

class IDraggedItemsUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x22300};

    virtual UIDList GetDraggedItems() const = 0;
};

class IDropModeUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x22400};
    /// What is dropped never goes into anything.
    static constexpr int32 kPlainPlacing = 1;

    virtual int32 GetDropMode() const = 0;
};
