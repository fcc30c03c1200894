/*
 * Follows the pointer during a drag and tells targets when it enters, moves within, leaves or
 * drops on them. While it lives, the tracker filters keyboard and pointer events, and Run loops
 * until a release or Escape sets fIsOver. Each drag event finds the target under the pointer and
 * switches if it changed. A target is called for entering, moving, leaving or dropping only if it
 * accepted the data, which fResponse records.
 */
#include "standin/host/dragdrop/DragTracker.h"

#include "standin/host/EventLoop.h"
#include "standin/toolkit/Desktop.h"

using namespace ksaui::ui;

namespace standin {

DragTracker::DragTracker(IDragDropController* controller, IDragDropSource* source, DataObjectIterator* data,
                         bool staysInFrontWindow)
    : fController(controller), fSource(Hold(source)), fData(data), fStaysInFrontWindow(staysInFrontWindow)
{
    if (HRGN outline = source->DoMakeDragOutlineRegion(); outline != DragDrop::kNoRegion)
        fOutline.reset(outline);

    UI_NodeManager* filters = UI_NodeManager::Get(/*mayBeAbsent=*/false);
    filters->AddKeyboardEventFilterNode(this);
    filters->AddMouseEventFilterNode(this);
}

DragTracker::~DragTracker()
{
    // Must match the constructor, or the manager would keep calling a tracker that is gone.
    UI_NodeManager* filters = UI_NodeManager::Get(/*mayBeAbsent=*/false);
    filters->RemoveKeyboardEventFilterNode(this);
    filters->RemoveMouseEventFilterNode(this);
}

void DragTracker::Run()
{
    // A target draws over the pixels, so nothing may be left to paint when it does.
    The<Desktop>().Paint();
    The<EventLoop>().RunUntil([this] { return fIsOver; });
}

bool DragTracker::UI_DoPreKeyboardEvent(UI_Node*, const UI_KeyboardEvent& event)
{
    // Once the drag is over events pass through, so a dialog opened by the drop gets its input.
    // Until then every key is swallowed.
    if (fIsOver)
        return false;

    if (event.key == kVirtualEscapeKey) {
        RemoveNextKeyCmd();
        fIsOver = true;
        Leave();
    }
    return true;
}

bool DragTracker::UI_DoPreMouseEvent(UI_Node*, const UI_PointerEvent& event)
{
    if (fIsOver)
        return false;

    if (event.kind == UI_PointerEvent::kDrag) {
        MoveTo(event.globalPoint);
    } else if (event.kind == UI_PointerEvent::kUp) {
        // First, since the drop may open a dialog that wants input of its own.
        fIsOver = true;
        // The drop goes to the target that the last drag event entered, and Leave comes after it
        // because it forgets that target.
        Drop();
        Leave();
    }
    The<Desktop>().Paint();
    return true;
}

InterfacePtr<IDragDropTarget> DragTracker::QueryTargetAt(const POINT& globalPoint) const
{
    // The current target may claim points outside its own view, so it is asked before the widget
    // under the pointer. Inside its view the normal search applies, and a target nested in it can
    // take over.
    if (InterfacePtr<IControlView> view{fTarget}; view && fResponse.accepts) {
        const POINT point = ToSys(view->GlobalToWindow(LXPoint{globalPoint}));
        if (!view->HitTest(point) && fTarget->HitTest_OutsideBounds(point))
            return fTarget;
    }

    const Desktop& desktop = The<Desktop>();
    const IControlView* widget = desktop.WidgetAt(globalPoint);
    if (fStaysInFrontWindow && QueryOwnOrEnclosing<IWindow>(widget) != desktop.FrontWindow())
        return nullptr;
    return QueryOwnOrEnclosing<IDragDropTarget>(widget);
}

void DragTracker::MoveTo(const POINT& globalPoint)
{
    if (const auto target = QueryTargetAt(globalPoint); target != fTarget) {
        // Has to come before Enter, which overwrites fTarget and relies on a cleared fResponse
        // when there is no new target.
        Leave();
        Enter(target);
    }
    if (fResponse.accepts) {
        const InterfacePtr<IControlView> view{fTarget};
        fTarget->HandleDoDragWithin(view->GlobalToContentTransform(LXPoint{globalPoint}));
    }
    fCursor.ChangeCursor(fSource->GetDragCursor(fResponse.kind, fTarget != nullptr));
}

void DragTracker::Enter(IDragDropTarget* target)
{
    // A target that refuses is remembered too, so it isn't asked again while the pointer stays on
    // it.
    fTarget = Hold(target);
    if (target)
        fResponse = target->HandleCouldAcceptTypes(fData, fSource, fController);
    if (fResponse.accepts)
        target->HandleDoDragEnter();
}

void DragTracker::Leave()
{
    // The response is cleared as it is read, so a second Leave does nothing.
    if (std::exchange(fResponse, {}).accepts)
        fTarget->HandleDoDragLeave();
    fTarget = nullptr;
}

void DragTracker::Drop()
{
    // The source does its part only after the target has succeeded.
    if (fResponse.accepts &&
        fTarget->HandleProcessDragDropCommand(fController, DragDrop::kAtTarget) == kSuccess)
        fSource->ProcessDragDropCommand(fController, DragDrop::kAtSource);
}

} // namespace standin
