#pragma once

#include "platform/host/layout/ItemCommands.h"

namespace sample {

/// Makes a rectangle item on top of the parent's others, with the host's commands in the order that a new item
/// needs: the item, its path, the path from the pasteboard into the parent's coordinates, and the parent. The
/// rectangle is on the pasteboard. Each command is a step to undo of its own, unless a sequence is open.
///
/// Answers the item; an invalid reference when a command has failed, which has set the global error code.
UIDRef MakeRectangleItem(const UIDRef& parent, const LXRect& rect, INewItemCmdData::ItemKind kind);

} // namespace sample
