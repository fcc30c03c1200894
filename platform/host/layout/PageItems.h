#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/MatrixRecord.h"

class ICallback;
class IGraphicsPort;
class ITextFrameList;

// A layout is a tree: spreads hold layers, layers hold page items, and items may hold items. Each node has
// inner coordinates of its own; those of the root's parent are the pasteboard's.

/// Marks a page item, as opposed to a spread or a layer.
inline constexpr LXIID kPageItemMarkerIID{0x16CB};
/// Marks an item that select-through passes over when it is hit.
inline constexpr LXIID kSelectThroughExemptIID{0x513};
/// Marks the holder of an item that stands in text, which moves by a tracker of its own.
inline constexpr LXIID kSpecialMoveParentMarkerIID{0x254};

inline constexpr ClassID kPageBoss{0x50F};

/// A node's place in the tree. Later children lie on top.
class IHierarchy : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C04};

    /// Null for a spread, and for an item that is in no layout yet.
    virtual InterfacePtr<IHierarchy> QueryParent() const = 0;
    virtual int32 GetChildCount() const = 0;
    /// Null for an index of no child.
    virtual InterfacePtr<IHierarchy> QueryChild(int32 index) const = 0;
    virtual UID GetSpreadUID() const = 0;

    UID GetParentUID() const { return GetUID(QueryParent()); }
};

/// Where a node's inner coordinates lie.
class IGeometry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C07};

    virtual LXMatrix GetInnerToParentMatrix() const = 0;
    virtual LXMatrix GetInnerToPasteboardMatrix() const = 0;
    /// The identity when the node is flat.
    virtual LXMatrix GetPasteboardToInnerMatrix() const = 0;
};

/// How far a node reaches, without its stroke.
class IItemGeometry : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16C8};

    /// The matrix leads on from inner coordinates.
    virtual LXRect GetBoundingBox(const LXMatrix& matrix = {}) const = 0;
};

// Each takes any interface of a node. One without IGeometry lies where its parent does.
LXMatrix InnerToPasteboardMatrix(const ILXUnknown* node);
LXMatrix ParentToPasteboardMatrix(const ILXUnknown* node);
[[nodiscard]] LXPoint TransformInnerPointToPasteboard(const ILXUnknown* node, const LXPoint& point);
[[nodiscard]] LXPoint TransformPasteboardPointToInner(const ILXUnknown* node, const LXPoint& point);
/// Takes a port from pasteboard coordinates to the node's. False for a node that is in no spread.
bool TransformFromRoot(const ILXUnknown* node, IGraphicsPort* port);

/// A node as it is drawn.
class IShape : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16CA};
    static constexpr int32 kWalkWithMasterItems = 0x16;

    /// Stroke included. The matrix leads on from the coordinates that the record asks for.
    virtual LXRect GetPaintedBounds(const LXMatrix& matrix, const MatrixRecord& coordinates) const = 0;
    /// Hands the node and all that it holds to the callback, in the order in which they are drawn.
    virtual void IterateDrawOrder(const LXMatrix& matrix, ICallback* callback, int32 flags) = 0;
};

class ILayerInfo : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x303};

    /// The colour of its items' handles.
    virtual UID GetColorUID() const = 0;
    virtual bool16 IsShown() const = 0;
    /// Whether it is left out while a view shows the document as it will be printed.
    virtual bool16 IsNonPrinting() const = 0;
    virtual bool16 IsLocked() const = 0;
};

class IItemLock : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C19};

    virtual bool16 IsLocked(bool16 orInLockedItem) const = 0;
};

/// Whether the item is locked, or lies in a locked item; false for one without an IItemLock.
inline bool IsItemLocked(const ILXUnknown* item)
{
    const InterfacePtr<IItemLock> lock{item};
    return lock && lock->IsLocked(/*orInLockedItem=*/true);
}

inline bool IsItemLocked(const UIDRef& item)
{
    const auto lock = Instantiate<IItemLock>(item);
    return lock && lock->IsLocked(/*orInLockedItem=*/true);
}

/// What a frame holds.
class IFrameData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16CD};

    virtual bool16 HasContent() const = 0;
    /// The object with ITextFrame; invalid in a frame without text.
    virtual UID GetTextContentUID() const = 0;
    virtual UID GetParentUID() const = 0;
};

/// The text content of a frame.
class ITextFrame : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xCA12};

    /// May be null.
    virtual InterfacePtr<ILXUnknown> QueryStory() const = 0;
    /// The text index at a point of the frame's inner coordinates, -1 for none, and the index that ends the
    /// frame's text. With nearest, a point beside the text finds its nearest character.
    virtual LXReal FindIndexAtPoint(const LXPoint& point, bool16 nearest, int32* endIndex,
                                    bool16 inFrame) const = 0;
    /// The frames of its story; null without one.
    virtual InterfacePtr<ITextFrameList> QueryFrameList() const = 0;
};

/// On a path that can carry text.
class ITextOnPathData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xB301};

    /// Invalid while it carries none.
    virtual UID GetTextUID() const = 0;
    /// The point is in the path's inner coordinates.
    virtual bool16 HitTest(const LXPoint& point, LXReal tolerance, int32 options = 0) const = 0;
};

/// Marks the one child through which text on a path is a text frame.
inline constexpr LXIID kChildTextFrameMarkerIID{0xCA13};

class IGuideThresholdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x3301};

    /// The zoom below which the guide is not shown.
    virtual LXReal GetViewThreshold() const = 0;
};

/// What other plug-ins have attached to an item.
class IAdornmentList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C25};
    using Adornments = R8Vector<InterfacePtr<ILXUnknown>>;

    virtual int32 GetCount() const = 0;
    /// The order is an AdornmentDrawOrder of IAdornmentShape or of IAdornmentHandleShape.
    virtual Adornments QueryAdornments(int32 drawOrder, int32 options = 0) const = 0;
};
