#pragma once

#include "platform/host/Cursors.h"
#include "platform/host/DragDrop.h"
#include "platform/toolkit/Nodes.h"
#include "platform/win32/Regions.h"

namespace standin {

/// One drag. As a filter it takes all input until the drag is over, and tells the targets on the way.
class DragTracker : private ksaui::ui::UI_Node {
public:
    DragTracker(IDragDropController* controller, IDragDropSource* source, DataObjectIterator* data,
                bool staysInFrontWindow);
    ~DragTracker() override;

    void Run();

private:
    bool UI_DoPreKeyboardEvent(UI_Node*, const ksaui::ui::UI_KeyboardEvent& event) override;
    bool UI_DoPreMouseEvent(UI_Node*, const ksaui::ui::UI_PointerEvent& event) override;

    InterfacePtr<IDragDropTarget> QueryTargetAt(const POINT& globalPoint) const;
    void MoveTo(const POINT& globalPoint);
    void Enter(IDragDropTarget* target);
    void Leave();
    void Drop();

    IDragDropController* fController;
    InterfacePtr<IDragDropSource> fSource;
    DataObjectIterator* fData;
    bool fStaysInFrontWindow;
    /// Only kept: the stand-in draws no outline.
    ScopedRegion fOutline;
    AcquireModalCursor fCursor{kCursorForAction};
    /// The target under the pointer, whether or not it accepts.
    InterfacePtr<IDragDropTarget> fTarget;
    DragDrop::TargetResponse fResponse;
    bool fIsOver = false;
};

} // namespace standin
