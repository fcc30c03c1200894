#pragma once

#include "lists/dragdrop/CDragDropTarget_Extensible.h"

// The targets of buttons. The button lights up at the first move of an accepted drag over it, and goes dark
// when the drag leaves.

/// A subclass says what the button takes in CouldAcceptTypes, and acts in ProcessDragDropCommand.
class GIZMOTRAY_EXPORT CButtonDragDropTarget : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

    /// Has dragged text brought into the handler of kTEXTFlavor, and fails: nothing has been done with it.
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType type) override;

protected:
    void DoDragEnter() override { fHasJustEntered = true; }
    void DoDragWithin(const LXPoint& point) override;
    void DoDragLeave() override;

private:
    bool16 fHasJustEntered = false;
};

/// Leaves acceptance and the drop to flavor helpers.
class GIZMOTRAY_EXPORT CButtonDragDropTarget_Extensible : public CDragDropTarget_Extensible {
public:
    using CDragDropTarget_Extensible::CDragDropTarget_Extensible;

protected:
    void DoDragEnter() override { fHasJustEntered = true; }
    void DoDragWithin(const LXPoint& point) override;
    void DoDragLeave() override;

private:
    bool16 fHasJustEntered = false;
};
