#pragma once

#include "platform/host/layout/PageItems.h"

class IControlView;
class ISpread;

/// Tells kinds of page item apart. An item may be null or invalid.
class IPageItemUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C38};

    enum ItemKind : int32 { kOtherItemKind = 0, kTextItemKind = 1 };

    /// Whether the item is a special one, which stands in text.
    virtual bool16 TestItem(const UIDRef& item) const = 0;
    /// Whether it is the shape around which text wraps beside another item.
    virtual bool16 IsStandOff(const UIDRef& item) const = 0;
    /// Whether it is a frame or a group.
    virtual bool16 IsContainer(const UIDRef& item) const = 0;
    virtual ItemKind GetItemKind(const UIDRef& item) const = 0;
    /// Whether the frame's ports can be neither hit nor dragged.
    virtual bool16 BarsTextFramePorts(const IFrameData* frame) const = 0;
    /// Whether a leaf item is hit by its path, and not by its box.
    virtual bool16 IsTestedByPath(const ILXUnknown* item) const = 0;
    virtual bool16 CanBePlacedIntoFrame(const UIDRef& item) const = 0;
    virtual bool16 IsGuide(const ILXUnknown* item) const = 0;
    /// Whether it is a picture, as opposed to the frame around one.
    virtual bool16 IsGraphic(const ILXUnknown* item) const = 0;
    /// Whether the item may not be transformed.
    virtual bool16 PreventsTransform(const UIDRef& item) const = 0;

    bool IsSpecialTextItem(const UIDRef& item) const
    {
        return TestItem(item) && GetItemKind(item) == kTextItemKind;
    }
};

class IItemModelUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C2F};

    struct PortPoints {
        LXPoint in;
        LXPoint out;
    };

    /// Announces a change through the subject of the database's document.
    virtual void NotifyChange(IDataBase* dataBase, ClassID change, LXIID protocol, void* changedBy = nullptr,
                              void* lazyData = nullptr) = 0;
    /// In the frame's inner coordinates.
    virtual PortPoints GetPortPoints(const ILXUnknown* frame) const = 0;
    /// Puts each item that stands for its holder, such as a picture in a frame, in the holder's stead.
    virtual void AdjustItemList(UIDList& items) const = 0;
};

class IItemBoundsUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C5A};

    /// On the pasteboard, under the record's matrix. Those of a spread take in the pasteboard around its pages.
    virtual LXRect GetBounds(const UIDRef& node, const MatrixRecord& coordinates) const = 0;
    virtual LXRect GetBounds(const UIDList& nodes, const MatrixRecord& coordinates) const = 0;
};

class ILayerOfItemUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x30C};

    /// The object with ILayerInfo; invalid for null, and for an item on no layer.
    virtual UID GetLayerUID(const IHierarchy* item) const = 0;
};

class ISpreadUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C3B};

    /// The spread at a point of the pasteboard, or null.
    virtual InterfacePtr<ISpread> QuerySpreadAt(const IControlView* view, const LXPoint& point) const = 0;
};
