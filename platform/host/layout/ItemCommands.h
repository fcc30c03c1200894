#pragma once

#include "platform/host/Commands.h"
#include "platform/host/DataHolders.h"
#include "platform/host/MatrixRecord.h"
#include "platform/host/layout/LayoutSelection.h"

class ISelectionManager;

// The commands that edit a layout. Each takes its parameters from the interfaces of its boss that are named
// beside it, and its items from its item list.

/// Has the views of the document in IUIDRefData show the spread that the item list holds.
inline constexpr ClassID kShowSpreadCmdBoss{0x50B};
/// Makes a page item that is in no layout yet (INewItemCmdData); the item list then holds it.
inline constexpr ClassID kNewPageItemCmdBoss{0x2C01};
/// Replaces paths of the item with those of its own IPathGeometry (IPathPointCmdData says which).
inline constexpr ClassID kSetPathCmdBoss{0x6214};
/// Replaces one point of the item with point 0 of path 0 of its own IPathGeometry (IPathPointCmdData).
inline constexpr ClassID kEditPathPointCmdBoss{0x6216};
/// Moves the points that IPathPointData selects by the matrix of ITransformCmdData. Locked items stay.
inline constexpr ClassID kTransformPathPointsCmdBoss{0x6240};
/// Transforms the items by the matrix of ITransformCmdData.
inline constexpr ClassID kTransformItemsCmdBoss{0x2C44};
/// Puts the items into the parent of IHierarchyCmdData.
inline constexpr ClassID kAddToHierarchyCmdBoss{0x2C19};
/// Fits each item into its rectangle of IBoundsCmdData.
inline constexpr ClassID kSetBoundsCmdBoss{0x2C26};
/// Lets the parent of a new item follow its arrival: IBoolData and the target in IUIDData.
inline constexpr ClassID kParentFollowUpCmdBoss{0x6222};

/// The class of a page item with paths, for INewItemCmdData.
inline constexpr ClassID kSplineItemBoss{0x6201};

class INewItemCmdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C0C};

    enum ItemKind : int32 { kPlainPath = 1, kGraphicFrame = 2 };

    virtual void Set(IDataBase* dataBase, ClassID itemClass, int32 kind) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual ClassID GetItemClass() const = 0;
    virtual int32 GetKind() const = 0;
};

class IHierarchyCmdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C12};
    /// An index that puts the item on top of the parent's others.
    static constexpr int32 kAtTheEnd = -1;

    virtual void SetParent(const UIDRef& parent) = 0;
    virtual const UIDRef& GetParent() const = 0;
    /// One for each item, or one for all.
    virtual void SetIndexes(const R8Vector<int32>& indexes) = 0;
    virtual const R8Vector<int32>& GetIndexes() const = 0;
};

/// Which bounds of an item a rectangle stands for.
namespace Geometry {
enum BoundsKind : int32 { kPathBounds = 0, kStrokeBounds = 1, kVisibleBounds = 2 };
}

class IBoundsCmdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C1D};

    /// One rectangle for each item, or one for all, in the coordinates that the record names.
    virtual void SetBounds(const R8Vector<LXRect>& bounds, const MatrixRecord& coordinates,
                           Geometry::BoundsKind kind) = 0;
    virtual const R8Vector<LXRect>& GetBounds() const = 0;
    virtual const MatrixRecord& GetCoordinates() const = 0;
    virtual Geometry::BoundsKind GetBoundsKind() const = 0;
};

/// Which point of the item a path command works on, and how its points reach the item's coordinates.
class IPathPointCmdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6201};

    /// The flag of a command that edits one point.
    static constexpr int32 kOnePointFlag = 1;

    /// kNone as the path: every path. kNone as the point: the whole path.
    virtual void SetPathIndex(int32 path) = 0;
    virtual void SetPointIndex(int32 point) = 0;
    virtual void SetFlag(int32 flag) = 0;
    /// Takes the command's points to the item's inner coordinates.
    virtual void SetMatrix(const LXMatrix& matrix) = 0;
    virtual int32 GetPathIndex() const = 0;
    virtual int32 GetPointIndex() const = 0;
    virtual int32 GetFlag() const = 0;
    virtual const LXMatrix& GetMatrix() const = 0;
};

/// Points of items: those that a command works on, or those that a tracker shows as selected.
class IPathPointData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x816};

    virtual void SetPathSelection(const PathSelectionList& points) = 0;
    virtual const PathSelectionList& GetPathSelection() const = 0;
    /// Those of the item; empty when it has none here.
    virtual R8Vector<PointSelector> GetPointSelectors(const UIDRef& item) const = 0;
    virtual void AddPointSelector(const UIDRef& item, const PointSelector& point) = 0;
    virtual void Clear() = 0;
};

/// Where a transformation is anchored.
struct TransformReference {
    int32 kind = 0;
    MatrixRecord space{2, {}};
    int32 pointKind = 1;
    LXPoint point;
    LXPoint offset;
    int32 first = 1;
    int32 second = 0;
};

class ITransformCmdData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C28};

    // How the transformation is applied.
    static constexpr int32 kNoTransformOptions = 0;
    /// The transformation takes the items from the pasteboard into their parent's coordinates.
    static constexpr int32 kIntoParentOptions = 2;

    /// The transformation is the third record's matrix, in the coordinates of the first.
    virtual void SetTransform(const MatrixRecord& coordinates, const TransformReference& reference,
                              const MatrixRecord& transformation, int32 options = kNoTransformOptions) = 0;
    virtual const LXMatrix& GetTransformMatrix() const = 0;
    virtual void SetTransformMatrix(const LXMatrix& matrix) = 0;
    virtual const MatrixRecord& GetCoordinates() const = 0;
    virtual const TransformReference& GetReference() const = 0;
};

/// How a command that changes the geometry of items treats them.
class ITransformOptionsData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x830};

    /// What the command changes: where the items are, or their bounds and points.
    enum TransformKind : int32 { kTransformItems = 0, kReshapeItems = 3 };
    static constexpr int32 kNoTransformOptions = 0;

    /// The record names the coordinates in which the items are treated.
    virtual void Set(int32 kind, int32 options, const MatrixRecord& coordinates) = 0;
    virtual int32 GetKind() const = 0;
    virtual int32 GetOptions() const = 0;
    virtual const MatrixRecord& GetCoordinates() const = 0;
};

/// On a command: whether it would succeed as it is set up now.
class ICommandCheck : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C1C};

    static constexpr int32 kNoCheckOptions = 0;

    virtual ErrorCode Check(int32 options) const = 0;
};

/// Makes the commands that duplicate items. Each answers null when it cannot.
class IDuplicateCmdUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C41};

    /// The duplicates go into the target, moved by the offset; the command's item list then holds them.
    virtual InterfacePtr<ICommand> CreateDuplicateItemsCmd(const UIDList& items, const LXPoint& offset,
                                                           const UIDRef& target, bool16 select) const = 0;
    /// Likewise for items that are being edited by their points: each entry of the points is that of the item
    /// at the same place of the list.
    virtual InterfacePtr<ICommand> CreateDuplicatePointsCmd(const UIDList& items,
                                                            const PathSelectionList& selection,
                                                            const R8Vector<R8Vector<PointSelector>>& points,
                                                            const LXPoint& offset, const UIDRef& target,
                                                            bool16 select) const = 0;
};

/// Brackets changes of a selection that are to be announced once.
class ISelectionChangeUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C59};

    virtual void BeginChange(ISelectionManager* selection) = 0;
    virtual void EndChange(ISelectionManager* selection) = 0;
};

class IResizeVetoUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6E49};

    virtual bool16 PreventsResize(const UIDRef& item) const = 0;
};

/// Whether every item is locked; false for none.
bool16 AreItemsAllLocked(const UIDList& items);
/// Leaves the items that are not locked.
void FilterLockedItems(UIDList& items);

/// On a tracker's boss: whether the drag has begun.
using IDragStartedFlag = IValueHolder<bool16, 0x901>;
