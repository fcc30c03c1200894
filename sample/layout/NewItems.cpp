/*
 * Creates a rectangle item by processing four commands in turn. The first makes the bare item, and
 * its reference becomes the item list of the other three. These set the path in pasteboard
 * coordinates, bring it into those of the parent, and add the item to the parent.
 */
#include "sample/layout/NewItems.h"

#include "platform/host/layout/HandleUtils.h"
#include "platform/host/layout/PageItems.h"
#include "platform/host/layout/PathGeometry.h"

namespace {

InterfacePtr<ICommand> SetPathCommand(const LXRect& rect)
{
    auto command = CmdUtils::CreateCommand(kSetPathCmdBoss);
    UtilsBoss::QueryUtils<IHandleShapeUtils>()->MakeRectPath(Peek<IPathGeometry>(command), rect);
    return command;
}

InterfacePtr<ICommand> IntoParentCommand(const UIDRef& parent)
{
    const auto geometry = Instantiate<IGeometry>(parent);
    // A parent without a geometry gets the default matrix. For a parent whose origin is at (100,
    // 50) on the pasteboard, unscaled, a corner at (120, 60) becomes (20, 10).
    const LXMatrix pasteboardToParent = geometry ? geometry->GetPasteboardToInnerMatrix() : LXMatrix{};
    auto command = CmdUtils::CreateCommand(kTransformItemsCmdBoss);
    Peek<ITransformCmdData>(command)->SetTransform({MatrixRecord::kParentMatrix, {}}, TransformReference{},
                                                   {MatrixRecord::kPlainMatrix, pasteboardToParent},
                                                   ITransformCmdData::kIntoParentOptions);
    return command;
}

InterfacePtr<ICommand> AddToParentCommand(const UIDRef& parent)
{
    auto command = CmdUtils::CreateCommand(kAddToHierarchyCmdBoss);
    const InterfacePtr<IHierarchyCmdData> data{command};
    data->SetParent(parent);
    data->SetIndexes({IHierarchyCmdData::kAtTheEnd});
    return command;
}

} // namespace

UIDRef sample::MakeRectangleItem(const UIDRef& parent, const LXRect& rect, INewItemCmdData::ItemKind kind)
{
    const auto create = CmdUtils::CreateCommand(kNewPageItemCmdBoss);
    Peek<INewItemCmdData>(create)->Set(parent.dataBase, kSplineItemBoss, kind);
    if (CmdUtils::ProcessCommand(create) != kSuccess)
        return kInvalidUIDRef;

    // The reference can be read only now, as the item is made when the command is processed.
    const UIDRef item = create->GetItemListReference().GetRef(0);
    // The list is built as a whole before the loop starts, so none of the three commands can use a
    // result of another while it is being made.
    for (const auto& command : {SetPathCommand(rect), IntoParentCommand(parent), AddToParentCommand(parent)}) {
        command->SetItemList(UIDList{item});
        if (CmdUtils::ProcessCommand(command) != kSuccess)
            return kInvalidUIDRef;
    }
    return item;
}
