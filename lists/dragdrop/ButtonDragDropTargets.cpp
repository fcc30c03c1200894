/*
 * Entering a button sets fHasJustEntered, the first move clears it and lights the button, and
 * leaving darkens the button only if that move came.
 */
#include "lists/dragdrop/ButtonDragDropTargets.h"

#include "platform/toolkit/IControlView.h"

namespace {

void Light(const ILXUnknown* button, bool16 on)
{
    if (InterfacePtr<IControlView> view{button}) {
        view->Hilite(on);
        view->Invalidate();
    }
}

} // namespace

ErrorCode CButtonDragDropTarget::ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType)
{
    controller->ConvertData(kTEXTExternalFlavor, kTEXTFlavor);
    return kFailure;
}

void CButtonDragDropTarget::DoDragWithin(const LXPoint&)
{
    // The exchange clears the flag as it reads it, so later moves within the button do not hilite
    // and redraw it again.
    if (std::exchange(fHasJustEntered, false))
        Light(this, /*on=*/true);
}

void CButtonDragDropTarget::DoDragLeave()
{
    if (!fHasJustEntered)
        Light(this, /*on=*/false);
}

void CButtonDragDropTarget_Extensible::DoDragWithin(const LXPoint&)
{
    if (std::exchange(fHasJustEntered, false))
        Light(this, /*on=*/true);
}

void CButtonDragDropTarget_Extensible::DoDragLeave()
{
    if (!fHasJustEntered)
        Light(this, /*on=*/false);
}
