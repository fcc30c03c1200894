/*
 * Carries out the commands that create, reshape, transform, reparent and duplicate page items. A
 * caller fills a command's item list and the data that sits beside it on the same boss or in the
 * command itself; Do reads both and answers kSuccess or kFailure. Changes to existing nodes are
 * recorded for undo just before they are made, and that order matters, because the record copies
 * the state as it stands. InstallItemCommands ties the commands to their data and adds small
 * utilities that read or change the shared EditState and EditVetoes.
 */
#include "standin/host/layout/ItemCommands.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Commands.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutView.h"

namespace standin {

namespace {

Node* NodeOf(const UIDRef& item)
{
    return Instantiate<Node>(item);
}

LXPathPoint Transformed(LXPathPoint point, const LXMatrix& matrix)
{
    point.TransformPoints(matrix);
    return point;
}

/// One path's points, and whether it is open.
struct SavedPath {
    std::vector<LXPathPoint> points;
    bool16 isOpen = true;
};

SavedPath CopyOfPath(const IPathGeometry* paths, int32 path)
{
    SavedPath copy{{}, paths->IsPathOpen(path)};
    for (int32 point = 0; point < paths->GetPointCount(path); ++point)
        copy.points.push_back(paths->GetPoint(path, point));
    return copy;
}

SavedPath TransformedPath(const IPathGeometry* paths, int32 path, const LXMatrix& matrix)
{
    SavedPath copy = CopyOfPath(paths, path);
    for (LXPathPoint& point : copy.points)
        point.TransformPoints(matrix);
    return copy;
}

/// The paths become just those.
void ReplacePaths(IPathGeometry* paths, const std::vector<SavedPath>& saved)
{
    // The saved paths must be copies, not views of this geometry, as it is emptied first. An empty
    // list leaves the item without paths.
    paths->RemoveAllPaths();
    for (const SavedPath& each : saved) {
        const int32 path = paths->AddPath(LengthOf(each.points));
        for (const LXPathPoint& point : each.points)
            paths->AppendPoint(path, point);
        paths->SetPathOpen(path, each.isOpen);
    }
}

/// A node's paths, or its box, as they stand, to be put back.
class Outline {
public:
    explicit Outline(const Node* node)
    {
        if (const InterfacePtr<IPathGeometry> paths{node}) {
            for (int32 path = 0; path < paths->GetPathCount(); ++path)
                fPaths.push_back(CopyOfPath(paths, path));
        }
        if (const NodeBounds* bounds = As<NodeBounds>(node))
            fBox = bounds->Box();
    }

    void PutBack(Node* node) const
    {
        if (const InterfacePtr<IPathGeometry> paths{node})
            ReplacePaths(paths, fPaths);
        // The box is optional, but a node that gets one back must have NodeBounds too. This holds
        // for the original itself and for a copy of the same class.
        if (fBox)
            As<NodeBounds>(node)->SetBox(*fBox);
    }

    /// Notes how to undo what is about to change.
    static void RecordFor(Node* node)
    {
        // The outline is copied here and now, so this must be called before the change, not after
        // it.
        RecordUndo([outline = Outline{node}, held = Hold(node)] { outline.PutBack(held); });
    }

private:
    std::vector<SavedPath> fPaths;
    std::optional<LXRect> fBox;
};

void SetInnerToParentUndoably(Node* node, const LXMatrix& matrix)
{
    RecordUndo([old = node->InnerToParent(), held = Hold(node)] { held->SetInnerToParent(old); });
    node->SetInnerToParent(matrix);
}

void InsertUndoably(Node* child, Node* parent, int32 index)
{
    Node* oldParent = child->Parent();
    int32 oldIndex = Node::kOnTop;
    if (oldParent) {
        const auto& siblings = oldParent->Children();
        // The place is looked up before Insert moves the child. The second of three siblings, say,
        // has index 1 and goes back there on undo; a child that had no parent is taken out again
        // instead.
        oldIndex =
            static_cast<int32>(std::ranges::find(siblings, child, &InterfacePtr<Node>::Get) - siblings.begin());
    }
    RecordUndo([held = Hold(child), oldParent = oldParent ? Hold(oldParent) : nullptr, oldIndex] {
        if (oldParent)
            oldParent->Insert(held, oldIndex);
        else
            held->RemoveFromParent();
    });
    parent->Insert(child, index);
}

/// The node and all that it holds, with the same paths, box, looks and matrix, on top of the parent.
Node* CopyNode(const Node* original, Node* parent)
{
    const auto copy = CreateObject<Node>(GetDataBase(original), GetClass(original));
    copy->SetInnerToParent(original->InnerToParent());
    // A temporary outline carries the paths and the box across. Nothing is recorded for undo, as
    // the copy is new and leaves the tree as a whole when the insertion of its topmost node is
    // undone.
    Outline{original}.PutBack(copy);
    // Looks are copied field by field, so a new field in Looks has to be added here as well.
    if (const Looks* looks = Peek<Looks>(original); looks && Peek<Looks>(copy.Get())) {
        Looks* copied = Peek<Looks>(copy.Get());
        copied->fill = looks->fill;
        copied->stroke = looks->stroke;
        copied->strokeWidth = looks->strokeWidth;
    }
    // Without a parent the topmost copy stays loose and the caller has to insert it, as
    // DuplicateItemsCmd does. The copies of its children go in through the recursion below.
    if (parent)
        parent->Insert(copy);
    for (const auto& child : original->Children())
        CopyNode(child, copy);
    return copy;
}

struct ShowSpreadCmd : Command {
    using Command::Command;

    /// Only the front view shows a document here.
    ErrorCode Do() override
    {
        const auto view = UtilsBoss::QueryUtils<ILayoutUtils>()->QueryFrontView();
        const Node* spread = GetItemList() ? NodeOf(GetItemList()->GetRef(0)) : nullptr;
        const UIDRef document = Peek<IUIDRefData>(this)->Get();
        // The document has to be the one on view: the spread shown now must come from the same
        // database as the document reference. The first item in the list is the spread to show,
        // and any others are ignored.
        if (!view || !spread || SpreadShownIn(view).dataBase != document.dataBase)
            return kFailure;

        RecordUndo([view, old = SpreadShownIn(view)] { ShowSpread(view, NodeOf(old)); });
        ShowSpread(view, spread);
        return kSuccess;
    }
};

struct NewItemData : CLXUnknown<INewItemCmdData> {
    using CLXUnknown::CLXUnknown;

    void Set(IDataBase* newDataBase, ClassID newClass, int32 newKind) override
    {
        dataBase = newDataBase;
        itemClass = newClass;
        kind = newKind;
    }
    IDataBase* GetDataBase() const override { return dataBase; }
    ClassID GetItemClass() const override { return itemClass; }
    int32 GetKind() const override { return kind; }

    IDataBase* dataBase = nullptr;
    ClassID itemClass;
    int32 kind = INewItemCmdData::kPlainPath;
};

/// A graphic frame is filled, a plain path is not. Either has no paths yet.
struct NewPageItemCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto* data = As<NewItemData>(this);
        if (!data->dataBase || data->itemClass != kSplineItemBoss)
            return kFailure;

        const auto item = CreateObject<Node>(data->dataBase, kSplineBoss);
        if (data->kind != INewItemCmdData::kGraphicFrame)
            Peek<Looks>(item.Get())->fill.reset();
        // The item has no parent yet. The caller finds it in the item list and can pass it on to
        // AddToHierarchyCmd.
        SetItemList(UIDList{GetUIDRef(item)});
        return kSuccess;
    }
};

struct PathPointCmdData : CLXUnknown<IPathPointCmdData> {
    using CLXUnknown::CLXUnknown;

    void SetPathIndex(int32 path) override { pathIndex = path; }
    void SetPointIndex(int32 point) override { pointIndex = point; }
    void SetFlag(int32 newFlag) override { flag = newFlag; }
    void SetMatrix(const LXMatrix& newMatrix) override { matrix = newMatrix; }
    int32 GetPathIndex() const override { return pathIndex; }
    int32 GetPointIndex() const override { return pointIndex; }
    int32 GetFlag() const override { return flag; }
    const LXMatrix& GetMatrix() const override { return matrix; }

    // Left at kNone, the path index stands for all paths in SetPathCmd; a path index without a
    // point index stands for that whole path.
    int32 pathIndex = PointSelector::kNone;
    int32 pointIndex = PointSelector::kNone;
    int32 flag = 0;
    LXMatrix matrix;
};

/// The one item of a path command, with its paths.
InterfacePtr<IPathGeometry> PathsOfOnlyItem(const ICommand* command)
{
    const UIDList* items = command->GetItemList();
    // No list, an empty one or several items all give null, which the commands answer with
    // kFailure.
    return items && items->Length() == 1 ? Instantiate<IPathGeometry>(items->GetRef(0)) : nullptr;
}

/// The point of the target that the data names becomes the command's own first point, transformed.
ErrorCode SetNamedPoint(IPathGeometry* target, const PathPointCmdData* data, const IPathGeometry* own)
{
    // Both points are checked before anything is recorded, so a failure leaves neither a change
    // nor an undo record behind.
    if (!target || !HasPoint(target, data->pathIndex, data->pointIndex) || !HasPoint(own, 0, 0))
        return kFailure;

    Outline::RecordFor(As<Node>(target));
    target->SetPoint(data->pathIndex, data->pointIndex, Transformed(own->GetPoint(0, 0), data->matrix));
    return kSuccess;
}

struct EditPathPointCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto target = PathsOfOnlyItem(this);
        const auto* data = As<PathPointCmdData>(this);
        // The command carries a path geometry of its own on its boss, and the caller puts the new
        // point there as point 0 of path 0.
        const InterfacePtr<IPathGeometry> own{this};
        return SetNamedPoint(target, data, own);
    }
};

/// Every path, or the one that the data names, becomes the command's own paths; or one point, its first.
struct SetPathCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto target = PathsOfOnlyItem(this);
        const auto* data = As<PathPointCmdData>(this);
        const InterfacePtr<IPathGeometry> own{this};
        const bool all = data->pathIndex == PointSelector::kNone;
        if (!target || own->GetPathCount() == 0 || (!all && data->pathIndex >= target->GetPathCount()))
            return kFailure;
        // A point index counts only along with a path index; with all paths chosen it is ignored
        // and they are replaced whole.
        if (!all && data->pointIndex != PointSelector::kNone)
            return SetNamedPoint(target, data, own);

        // The new list is put together before ReplacePaths empties the target, since it also takes
        // in the target's remaining paths.
        const std::vector<SavedPath> paths = NewPaths(target, own, data);
        Outline::RecordFor(As<Node>(target));
        ReplacePaths(target, paths);
        return kSuccess;
    }

private:
    /// The target's paths, with the command's own in place of the one that the data names, or of them all.
    static std::vector<SavedPath> NewPaths(const IPathGeometry* target, const IPathGeometry* own,
                                           const PathPointCmdData* data)
    {
        const bool all = data->pathIndex == PointSelector::kNone;
        std::vector<SavedPath> paths;
        // With three paths in the target, path index 1 and two paths of the command's own, the
        // result is target 0, own 0, own 1, target 2. With all paths chosen, the own ones go in
        // once, at path 0, and the target's drop out.
        for (int32 path = 0; path < target->GetPathCount(); ++path) {
            if (!all && path != data->pathIndex)
                paths.push_back(TransformedPath(target, path, {}));
            else if (!all || path == 0)
                AppendAll(paths, own, data->matrix);
        }
        // The loop does not run for a target without paths, so the own ones are added here.
        if (target->GetPathCount() == 0)
            AppendAll(paths, own, data->matrix);
        return paths;
    }

    static void AppendAll(std::vector<SavedPath>& paths, const IPathGeometry* own, const LXMatrix& matrix)
    {
        for (int32 path = 0; path < own->GetPathCount(); ++path)
            paths.push_back(TransformedPath(own, path, matrix));
    }
};

struct TransformCmdData : CLXUnknown<ITransformCmdData> {
    using CLXUnknown::CLXUnknown;

    void SetTransform(const MatrixRecord& newCoordinates, const TransformReference& newReference,
                      const MatrixRecord& transformation, int32 newOptions) override
    {
        coordinates = newCoordinates;
        reference = newReference;
        matrix = transformation.matrix;
        options = newOptions;
    }
    const LXMatrix& GetTransformMatrix() const override { return matrix; }
    void SetTransformMatrix(const LXMatrix& newMatrix) override { matrix = newMatrix; }
    const MatrixRecord& GetCoordinates() const override { return coordinates; }
    const TransformReference& GetReference() const override { return reference; }

    /// The transformation in the coordinates of the node's parent: the record may name those, or else it is in
    /// the pasteboard's.
    LXMatrix InParentCoordinatesOf(const Node* node) const
    {
        if (coordinates.kind == MatrixRecord::kParentMatrix)
            return matrix;
        const LXMatrix parentToPasteboard =
            node->Parent() ? InnerToPasteboardMatrix(node->Parent()) : LXMatrix{};
        // Read from left to right: out to the pasteboard, transform there, and back. If the parent
        // scales by 2, a move by 10 on the pasteboard becomes one by 5 in the parent, as x goes to
        // 2x, 2x + 10 and x + 5. If the parent's matrix has no inverse, the way back is left out.
        return parentToPasteboard * matrix * parentToPasteboard.Inverse().value_or(LXMatrix{});
    }

    MatrixRecord coordinates;
    TransformReference reference;
    LXMatrix matrix;
    int32 options = kNoTransformOptions;
};

struct TransformOptionsData : CLXUnknown<ITransformOptionsData> {
    using CLXUnknown::CLXUnknown;

    void Set(int32 newKind, int32 newOptions, const MatrixRecord& newCoordinates) override
    {
        kind = newKind;
        options = newOptions;
        coordinates = newCoordinates;
    }
    int32 GetKind() const override { return kind; }
    int32 GetOptions() const override { return options; }
    const MatrixRecord& GetCoordinates() const override { return coordinates; }

    int32 kind = kTransformItems;
    int32 options = kNoTransformOptions;
    MatrixRecord coordinates;
};

/// The items that the command may change: locked ones stay as they are.
std::vector<Node*> UnlockedItemsOf(const ICommand* command)
{
    std::vector<Node*> nodes;
    for (int32 i = 0; command->GetItemList() && i < command->GetItemList()->Length(); ++i) {
        Node* node = NodeOf(command->GetItemList()->GetRef(i));
        if (node && !IsItemLocked(node))
            nodes.push_back(node);
    }
    return nodes;
}

/// The matrix is on the pasteboard.
struct TransformPathPointsCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        // The check covers all items before the first one changes, so a refusal leaves everything
        // as it was.
        if (Peek<ICommandCheck>(this)->Check(ICommandCheck::kNoCheckOptions) != kSuccess)
            return kFailure;
        for (Node* node : UnlockedItemsOf(this)) {
            const auto points = Peek<IPathPointData>(this)->GetPointSelectors(GetUIDRef(node));
            const InterfacePtr<IPathGeometry> paths{node};
            if (points.empty() || !paths)
                continue;
            Outline::RecordFor(node);
            // Paths are stored in inner coordinates, so the pasteboard matrix is wrapped afresh
            // for each node, whose own matrix may differ from the next one's.
            const LXMatrix inInner = InnerToPasteboardMatrix(node) *
                                     Peek<ITransformCmdData>(this)->GetTransformMatrix() *
                                     PasteboardToInnerMatrix(node);
            paths->TransformPoints(points, inInner, points.size() > 1);
        }
        return kSuccess;
    }
};

/// Refuses a transformation that takes an anchor off its spread.
struct TransformPathPointsCheck : CLXUnknown<ICommandCheck> {
    using CLXUnknown::CLXUnknown;

    ErrorCode Check(int32) const override
    {
        // The check sits on the same boss as the command, so it finds the items, points and matrix
        // through itself.
        const ICommand* command = Peek<ICommand>(this);
        const LXMatrix& matrix = Peek<ITransformCmdData>(this)->GetTransformMatrix();
        for (const Node* node : UnlockedItemsOf(command)) {
            const InterfacePtr<IPathGeometry> paths{node};
            const Node* spread = Instantiate<Node>({GetDataBase(node), node->GetSpreadUID()});
            if (!paths || !spread)
                continue;
            const LXRect reach = UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(spread), {});
            for (const PointSelector& point : Peek<IPathPointData>(this)->GetPointSelectors(GetUIDRef(node))) {
                if (!HasPoint(paths, point.path, point.point))
                    continue;
                // Only the anchor is tested, not the rest of the path point. It is transformed on
                // the pasteboard while the paths are still unchanged, and a single one outside
                // refuses the whole command.
                const LXPoint anchor =
                    TransformInnerPointToPasteboard(node, paths->GetPoint(point.path, point.point).anchor);
                if (!reach.PointIn(matrix.Transform(anchor)))
                    return kFailure;
            }
        }
        return kSuccess;
    }
};

struct TransformItemsCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto* data = As<TransformCmdData>(this);
        // The change goes after the node's own matrix, in the parent's coordinates. The paths are
        // not touched, and what the node holds moves along with it.
        for (Node* node : UnlockedItemsOf(this))
            SetInnerToParentUndoably(node, node->InnerToParent() * data->InParentCoordinatesOf(node));
        return kSuccess;
    }
};

struct HierarchyCmdData : CLXUnknown<IHierarchyCmdData> {
    using CLXUnknown::CLXUnknown;

    void SetParent(const UIDRef& newParent) override { parent = newParent; }
    const UIDRef& GetParent() const override { return parent; }
    void SetIndexes(const R8Vector<int32>& newIndexes) override { indexes = newIndexes; }
    const R8Vector<int32>& GetIndexes() const override { return indexes; }

    UIDRef parent;
    R8Vector<int32> indexes;
};

struct AddToHierarchyCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto* data = As<HierarchyCmdData>(this);
        Node* parent = NodeOf(data->parent);
        if (!parent || !GetItemList())
            return kFailure;
        for (int32 i = 0; i < GetItemList()->Length(); ++i) {
            Node* item = NodeOf(GetItemList()->GetRef(i));
            if (!item)
                return kFailure;
            // Indexes {2, 5} for four items give 2, 5, 5, 5: the last one serves all further
            // items. With no indexes each item goes on top of those before it.
            const int32 index = data->indexes.empty()         ? Node::kOnTop
                                : i < LengthOf(data->indexes) ? data->indexes[i]
                                                              : data->indexes.back();
            InsertUndoably(item, parent, index);
        }
        return kSuccess;
    }
};

struct BoundsCmdData : CLXUnknown<IBoundsCmdData> {
    using CLXUnknown::CLXUnknown;

    void SetBounds(const R8Vector<LXRect>& newBounds, const MatrixRecord& newCoordinates,
                   Geometry::BoundsKind newKind) override
    {
        bounds = newBounds;
        coordinates = newCoordinates;
        kind = newKind;
    }
    const R8Vector<LXRect>& GetBounds() const override { return bounds; }
    const MatrixRecord& GetCoordinates() const override { return coordinates; }
    Geometry::BoundsKind GetBoundsKind() const override { return kind; }

    R8Vector<LXRect> bounds;
    MatrixRecord coordinates;
    Geometry::BoundsKind kind = Geometry::kPathBounds;
};

/// Scales and moves the paths, or the box, so that they fill the rectangle, which is on the pasteboard.
struct SetBoundsCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        const auto* data = As<BoundsCmdData>(this);
        const std::vector<Node*> items = UnlockedItemsOf(this);
        if (data->bounds.empty())
            return kFailure;
        for (int32 i = 0; i < LengthOf(items); ++i) {
            Node* node = items[i];
            // If there are fewer rectangles than items, the last one is used again: with one
            // rectangle and three items, i = 0, 1 and 2 all lead to bounds[0]. This is why an
            // empty list is refused above.
            LXRect wanted =
                PasteboardToInnerMatrix(node).Transform(data->bounds[std::min(i, LengthOf(data->bounds) - 1)]);
            // A matrix that mirrors can swap the edges. Putting them in order keeps the width and
            // height from being negative, which would mirror the paths in FitInto.
            wanted.Normalize();
            Outline::RecordFor(node);
            FitInto(node, wanted);
        }
        return kSuccess;
    }

private:
    /// The rectangle is in the node's inner coordinates.
    static void FitInto(Node* node, const LXRect& wanted)
    {
        const InterfacePtr<IPathGeometry> paths{node};
        if (!paths || paths->GetPathCount() == 0) {
            As<NodeBounds>(node)->SetBox(wanted);
            return;
        }

        const LXRect now = paths->GetBoundingBox();
        // A straight upright line has width 0 and cannot be widened by scaling, so it keeps the
        // factor 1 and is only moved across. Dividing by its width would give no usable factor.
        const LXReal sx = RealsEqual(now.Width(), 0) ? 1 : wanted.Width() / now.Width();
        const LXReal sy = RealsEqual(now.Height(), 0) ? 1 : wanted.Height() / now.Height();
        // With left 10 and width 20 now, and left 100 and width 40 wanted, sx is 2: x = 30 goes to
        // 20, 40 and then 140, the wanted right edge.
        const LXMatrix fit = LXMatrix::Translation(-now.LeftTop()) * LXMatrix::Scaling(sx, sy) *
                             LXMatrix::Translation(wanted.LeftTop());
        for (int32 path = 0; path < paths->GetPathCount(); ++path) {
            for (int32 point = 0; point < paths->GetPointCount(path); ++point)
                paths->SetPoint(path, point, Transformed(paths->GetPoint(path, point), fit));
        }
    }
};

/// Duplicates its items into the target, moved by the offset; then its item list holds the duplicates.
struct DuplicateItemsCmd : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        Node* target = NodeOf(targetRef);
        if (!GetItemList() || GetItemList()->empty())
            return kFailure;
        UIDList duplicates{GetItemList()->GetDataBase()};
        for (int32 i = 0; i < GetItemList()->Length(); ++i) {
            const Node* original = NodeOf(GetItemList()->GetRef(i));
            // A target that is given takes all duplicates; otherwise each goes to the parent of
            // its original. An original with neither fails the command.
            Node* parent = target ? target : original ? original->Parent() : nullptr;
            if (!original || !parent)
                return kFailure;
            Node* duplicate = CopyNode(original, nullptr);
            // From the original's inner coordinates to the pasteboard, there by the offset, and
            // back into the new parent's, so the offset means the same distance whatever the
            // parent's matrix. This needs no undo record, since undoing the insertion takes the
            // duplicate out.
            duplicate->SetInnerToParent(InnerToPasteboardMatrix(original) * LXMatrix::Translation(offset) *
                                        PasteboardToInnerMatrix(parent));
            InsertUndoably(duplicate, parent, Node::kOnTop);
            duplicates.push_back(GetUID(duplicate));
        }
        // Only now, because the loop still reads the originals from the item list.
        SetItemList(duplicates);
        return kSuccess;
    }

    LXPoint offset;
    UIDRef targetRef;
};

struct DuplicateCmdUtils : CLXUnknown<IDuplicateCmdUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ICommand> CreateDuplicateItemsCmd(const UIDList& items, const LXPoint& offset,
                                                   const UIDRef& target, bool16) const override
    {
        if (items.empty())
            return nullptr;
        auto command = CmdUtils::CreateCommand(kDuplicateItemsCmdBoss);
        command->SetItemList(items);
        // The offset and the target are fields of the command itself, not of a data class beside
        // it, so they have to be set through DuplicateItemsCmd.
        As<DuplicateItemsCmd>(command)->offset = offset;
        As<DuplicateItemsCmd>(command)->targetRef = target;
        return command;
    }

    /// The items are duplicated whole; which points the duplicates are edited by is their caller's.
    InterfacePtr<ICommand> CreateDuplicatePointsCmd(const UIDList& items, const PathSelectionList& selection,
                                                    const R8Vector<R8Vector<PointSelector>>& points,
                                                    const LXPoint& offset, const UIDRef& target,
                                                    bool16 select) const override
    {
        // For three items there must be exactly three selections and at least three lists of
        // points. Just the counts are looked at; the points themselves go no further.
        if (selection.size() != items.size() || points.size() < items.size())
            return nullptr;
        return CreateDuplicateItemsCmd(items, offset, target, select);
    }
};

struct SelectionChangeUtils : CLXUnknown<ISelectionChangeUtils> {
    using CLXUnknown::CLXUnknown;

    // A count rather than a flag, so that brackets can nest. CheckAtRest notes both a missing
    // EndChange and one too many, as either leaves it other than 0.
    void BeginChange(ISelectionManager*) override { ++The<EditState>().selectionChangeDepth; }
    void EndChange(ISelectionManager*) override { --The<EditState>().selectionChangeDepth; }
};

struct ResizeVetoUtils : CLXUnknown<IResizeVetoUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 PreventsResize(const UIDRef& item) const override
    {
        return The<EditVetoes>().resize.contains(item.uid);
    }
};

struct SnapTargetUtils : CLXUnknown<ISnapTargetUtils> {
    using CLXUnknown::CLXUnknown;

    IReferencePointData::ReferencePointPosition GetReferencePointPosition(int32 target) const override
    {
        const auto& positions = The<EditState>().targetPositions;
        const auto found = positions.find(target);
        // A target without an entry has no position.
        return found == positions.end() ? IReferencePointData::kNoPosition : found->second;
    }
};

} // namespace

void EditState::CheckAtRest()
{
    if (selectionChangeDepth != 0)
        NoteLeftover("an unbalanced bracket of selection changes");
}

// Do uses its data without testing for null, so a command that reads a data class must have it on
// the same boss.
void InstallItemCommands()
{
    DefineBoss(kShowSpreadCmdBoss).With<ShowSpreadCmd>().With<Holder<IUIDRefData>>();
    DefineBoss(kNewPageItemCmdBoss).With<NewPageItemCmd>().With<NewItemData>();
    DefineBoss(kSetPathCmdBoss).With<SetPathCmd>().With<PathPointCmdData>().With<PathGeometry>();
    DefineBoss(kEditPathPointCmdBoss).With<EditPathPointCmd>().With<PathPointCmdData>().With<PathGeometry>();
    // TransformPathPointsCmd calls the check without testing that there is one, so the check has
    // to stay on this boss.
    DefineBoss(kTransformPathPointsCmdBoss)
        .With<TransformPathPointsCmd>()
        .With<PathPointData>()
        .With<TransformCmdData>()
        .With<TransformOptionsData>()
        .With<TransformPathPointsCheck>();
    DefineBoss(kTransformItemsCmdBoss)
        .With<TransformItemsCmd>()
        .With<TransformCmdData>()
        .With<TransformOptionsData>();
    DefineBoss(kAddToHierarchyCmdBoss).With<AddToHierarchyCmd>().With<HierarchyCmdData>();
    DefineBoss(kSetBoundsCmdBoss).With<SetBoundsCmd>().With<BoundsCmdData>().With<TransformOptionsData>();
    // The stand-in's parents have nothing to do when an item arrives.
    DefineBoss(kParentFollowUpCmdBoss).With<EmptyCommand>().With<Holder<IBoolData>>().With<Holder<IUIDData>>();
    DefineBoss(kDuplicateItemsCmdBoss).With<DuplicateItemsCmd>();
    DefineBoss(kUtilsBoss)
        .With<DuplicateCmdUtils>()
        .With<SelectionChangeUtils>()
        .With<ResizeVetoUtils>()
        .With<SnapTargetUtils>();
}

} // namespace standin

bool16 AreItemsAllLocked(const UIDList& items)
{
    // all_of is true for an empty range, so the empty list is ruled out first: no items is not the
    // same as all locked.
    return !items.empty() && std::ranges::all_of(items, [&](UID item) {
        return IsItemLocked(UIDRef{items.GetDataBase(), item});
    });
}

void FilterLockedItems(UIDList& items)
{
    // The caller's own list is shortened and may end up empty.
    standin::RemoveItemsIf(items, [](const UIDRef& item) { return IsItemLocked(item); });
}
