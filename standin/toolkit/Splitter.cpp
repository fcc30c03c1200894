/*
 * Keeps the state of a splitter panel, draws its bar, and turns drags and clicks on the bar into
 * calls to the ISplitterPanelController of the panel's boss. That controller places the children;
 * the code here just tells it when sizes, position or order have changed. The bar is a child
 * widget and finds controller and data by searching outwards.
 */
#include "standin/toolkit/Splitter.h"

#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"
#include "standin/toolkit/Widgets.h"

namespace standin {

namespace {

void LayOut(const ILXUnknown* splitterPanel)
{
    Peek<ISplitterPanelController>(splitterPanel)->SyncPanelsToSplitter();
}

LXReal AlongAxis(const LXPoint& point, const ISplitterPanelControlData* data)
{
    // In a horizontal splitter the bar moves along x, so positions and sizes are widths.
    return data->GetSettings().horizontal ? point.x : point.y;
}

class SplitterBarView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override
    {
        const LXRect frame = GetLocalFrame();
        // Half the size of the grip mark, which is 24 by 2 and runs along the bar.
        const LXPoint reach = frame.Width() > frame.Height() ? LXPoint{12, 1} : LXPoint{1, 12};
        canvas->FillRect(ColorOf(kSplitterFillColor), frame);
        canvas->FillRect(ColorOf(kPanelBorderColor), {frame.Center() - reach, frame.Center() + reach});
    }
};

class SplitterBarEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 BaseHandlePointerEvent(IEvent* event) override
    {
        const auto controller = QueryEnclosing<ISplitterPanelController>(this);
        const InterfacePtr<ISplitterPanelControlData> data{controller};
        const LXReal place = AlongAxis(LXPoint{event->GetGlobalPoint()}, data);
        if (IsPress(event)) {
            // Pressed at 205 with the bar at 200, the grip is 5, so a drag to 255 asks for the
            // edge 250 and the bar does not jump.
            fGrip = place - data->GetPosition();
            fHasMoved = false;
        } else if (event->GetType() == IEvent::kMouseDrag) {
            fHasMoved = true;
            controller->SetSplitterEdge(Saturate(place - fGrip));
        } else if (event->GetType() != IEvent::kLButtonUp) {
            return false;
        } else if (!fHasMoved) {
            // A release is a click only when no drag has come since the press.
            controller->SingleClickSplitterPosition();
        }
        return true;
    }

private:
    LXReal fGrip = 0;
    bool fHasMoved = false;
};

} // namespace

void SplitterData::SetPosition(int32 position, bool16 notify)
{
    fPosition = position;
    if (!notify)
        return;

    // The room is what the bar can move in: a frame of 406 and a bar of 6 leave 400, so position
    // 100 gives the proportion 0.25. Without room the former proportion stays, which also avoids
    // dividing by zero.
    const LXReal room = AlongAxis(Peek<IControlView>(this)->GetFrame().Dimensions(), this) - settings.thickness;
    if (room > 0)
        fProportion = position / room;
    LayOut(this);
}

void SplitterData::SetTopIndex(int32 index, bool16 notify)
{
    fTopIndex = index;
    if (notify)
        LayOut(this);
}

void SplitterPanelView::DoPostCreate()
{
    KSErasablePanelView::DoPostCreate();
    LayOut(this);
}

void SplitterPanelView::WindowShown()
{
    LayOut(this);
    KSErasablePanelView::WindowShown();
}

void SplitterPanelView::SetFrame(const LXRect& frame, bool16 invalidate)
{
    // The controller goes by the sizes that the children had before, and binds them again.
    for (const auto& child : ChildrenOf(this))
        child->SetFrameBinding(kBindNone);

    // Must be read before the base class replaces the frame, because ResizeSplitter needs the old
    // one.
    const LXRect previous = GetFrame();
    KSErasablePanelView::SetFrame(frame, invalidate);
    Peek<ISplitterPanelController>(this)->ResizeSplitter(previous);
    LayOut(this);
}

void InstallSplitters()
{
    DefineBoss(kSplitterDrawWidgetBoss).Like(kWidgetBoss).With<SplitterBarView>().With<SplitterBarEH>();
}

} // namespace standin
