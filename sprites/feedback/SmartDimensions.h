#pragma once

#include "platform/host/DataBase.h"

class IControlView;
class IGraphicsPort;
class IPathGeometry;

// The smart dimensions of NoHandleSprite. Both heed the user's preferences; neither is exported.

/// Whether the view has items as wide or as high as the tracker's frame, in a direction that the drag changes.
bool HasItemsOfEqualSize(const ILXUnknown* tracker, const IControlView* view);

/// Marks those items, and the frame. The paths are those on the tracker's boss; they and the list may be null.
/// Unless the feature is off, notes whether there were any such items.
void DrawSmartDimensions(IGraphicsPort* port, const UIDList* draggedItems, const IPathGeometry* paths,
                         const IControlView* view, int32& shown);
