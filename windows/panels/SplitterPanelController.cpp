/*
 * Divides a panel between two children with a splitter between them, along the axis that the
 * settings choose. The position, snap state and remembered position live in the panel's
 * ISplitterPanelControlData. Moves, clicks and resizes work out a position, and SetSplitterEdge
 * applies the snap distances before it is stored. SyncPanelsToSplitter turns the stored position
 * into frames, or shows a single child or none. Before a child shrinks, the widgets inside it are
 * widened where they would otherwise lose more than they have.
 */
#include "windows/panels/SplitterPanelController.h"

#include "platform/host/ObjectModel.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

// Counted from zero, so an existing third child is taken for the splitter before a new one is
// made.
constexpr int32 kSplitterChildIndex = 2;

LXReal ExtentOf(const LXRect& rect, const SplitterSettings& settings)
{
    // In a horizontal splitter the two children lie side by side and positions are x coordinates;
    // otherwise they are y coordinates.
    return settings.horizontal ? rect.Width() : rect.Height();
}

/// The part of the frame between two positions on the splitter's axis.
LXRect SliceOf(const LXRect& frame, LXReal from, LXReal to, const SplitterSettings& settings)
{
    return settings.horizontal ? LXRect{from, frame.top, to, frame.bottom}
                               : LXRect{frame.left, from, frame.right, to};
}

void Conceal(std::initializer_list<IControlView*> widgets)
{
    for (IControlView* widget : widgets) {
        if (widget)
            widget->Show(/*show=*/false);
    }
}

void ShowIn(IControlView* widget, const LXRect& frame, bool16 invalidate)
{
    if (!widget)
        return;

    widget->SetFrameBinding(kBindAll);
    widget->SetFrame(frame, invalidate);
    widget->Show();
}

bool IsBoundTo(const IControlView* view, FrameBinding edges)
{
    // All the given edges must be bound; one out of two is not enough.
    return (view->GetFrameBinding() & edges) == edges;
}

} // namespace

void SplitterPanelController::SyncPanelsToSplitter(bool16 /*notify*/, bool16 invalidate)
{
    const InterfacePtr<IPanelControlData> panel{this};
    // Comes first because each branch below shows or hides fSplitterWidget.
    FindOrMakeSplitterWidget(panel);

    const ISplitterPanelControlData* data = Data();
    if (!View()->IsVisible()) {
        Conceal(
            {panel->GetWidget(data->GetTopIndex()), panel->GetWidget(data->GetBottomIndex()), fSplitterWidget});
    } else if (data->ShowsSinglePanel()) {
        // A single panel gets the whole local frame, with no room set aside for the splitter.
        ShowIn(panel->GetWidget(data->GetShownIndex()), View()->GetLocalFrame(), invalidate);
        Conceal({panel->GetWidget(data->GetHiddenIndex()), fSplitterWidget});
    } else {
        LayOutBothPanels(panel);
        // LayOutBothPanels sets its frames without invalidating, so the whole view is invalidated
        // once here.
        if (invalidate)
            View()->Invalidate();
    }
}

bool16 SplitterPanelController::SetSplitterEdge(int32 position)
{
    return SetSplitterEdge(position, /*notify=*/true);
}

void SplitterPanelController::SingleClickSplitterPosition()
{
    const int32 flags = Settings().clickFlags;
    if (flags == 0)
        return;

    const bool mayGoToTop = flags & SplitterSettings::kClickToTop;
    const bool mayGoToBottom = flags & SplitterSettings::kClickToBottom;
    const bool mayGoBack = flags & SplitterSettings::kClickBack;
    // The last leading edge at which the splitter still fits: a size of 300 and a thickness of 5
    // give 295.
    const LXReal bottom = LXReal(GetPanelSize()) - Settings().thickness;
    // At the top, going back is preferred to going to the bottom; at the bottom, going to the top
    // is preferred to going back. With all three flags set, clicks lead from the middle to the
    // bottom, then to the top, then back to the remembered position.
    if (IsSplitterTop() && mayGoToTop) {
        if (mayGoBack)
            BringBack();
        else if (mayGoToBottom)
            SendToEnd(bottom);
    } else if (IsSplitterBottom() && mayGoToBottom) {
        if (mayGoToTop)
            SendToEnd(0);
        else if (mayGoBack)
            BringBack();
    } else {
        // Kept for BringBack before the splitter moves. This branch also takes a splitter that
        // rests at an end which the flags do not allow a click to go to.
        Data()->SetRememberedPosition(Data()->GetPosition());
        if (mayGoToBottom)
            SendToEnd(bottom);
        else if (mayGoToTop)
            SendToEnd(0);
    }
}

void SplitterPanelController::ResizeSplitter(const LXRect& previousFrame)
{
    const SplitterSettings& settings = Settings();
    // Only a change along the splitter's axis can affect the position.
    if (RealsEqual(ExtentOf(View()->GetFrame(), settings), ExtentOf(previousFrame, settings)))
        return;

    const LXReal room = LXReal(GetPanelSize()) - settings.thickness;
    const int32 position = GetPositionAfterResize(room);
    // Without snap distances the position is stored as it is, and the snap state stays untouched.
    if (settings.topSnap == 0 && settings.bottomSnap == 0)
        return StorePosition(position, /*notify=*/false);

    if (SetSplitterEdge(position, /*notify=*/false) &&
        Data()->GetSnapState() != ISplitterPanelControlData::kSnappedByClick)
        Uncollapse(position, room, /*notify=*/false);
}

void SplitterPanelController::InitSplitterPosition()
{
    const int32 size = GetPanelSize();
    // The proportion is taken of the whole panel size: 0.5 of 300 gives 150.
    const int32 position = Saturate(Settings().initialProportion * size);
    if (SetSplitterEdge(position))
        Uncollapse(position, size, /*notify=*/true);
}

bool16 SplitterPanelController::IsSplitterBottom() const
{
    // A collapsible bottom is reached at the panel's far edge, any other where its snap distance
    // begins.
    const int32 end = Settings().bottomCollapsible ? GetPanelSize() : GetSplitterSnapBottom(View(), Data());
    // Widened to 64 bits, so that a position near the int32 limit does not overflow the sum.
    return int64{Data()->GetPosition()} + Settings().thickness >= end;
}

bool16 SplitterPanelController::IsSplitterTop() const
{
    const int32 position = Data()->GetPosition();
    // A top panel that cannot collapse rests at the snap distance, so with a topSnap of 40 the
    // position 40 is already the top. If it can collapse, only 0 is.
    return position == 0 || (!Settings().topCollapsible && position <= Settings().topSnap);
}

void SplitterPanelController::SetTopWidgetIndex(int32 index)
{
    if (index == Data()->GetTopIndex())
        return;

    Data()->SetTopIndex(index, /*notify=*/false);
    SyncPanelsToSplitter();
}

void SplitterPanelController::SetSplitterDrawWidgetClassID(ClassID bossClass)
{
    // Cleared so that the sync below makes a widget of the new class. If there was no widget yet,
    // the class is simply kept for the first sync.
    IControlView* oldWidget = std::exchange(fSplitterWidget, nullptr);
    fSplitterDrawWidgetClass = bossClass;
    if (!oldWidget)
        return;

    // The old widget has to leave the panel before the sync, or FindOrMakeSplitterWidget could
    // pick it up again as the third child.
    Peek<IPanelControlData>(this)->RemoveWidget(oldWidget);
    SyncPanelsToSplitter();
}

IControlView* SplitterPanelController::View() const
{
    return Peek<IControlView>(this);
}

int32 SplitterPanelController::GetPanelSize() const
{
    return Saturate(ExtentOf(View()->GetFrame(), Settings()));
}

int32 SplitterPanelController::GetSplitterSnapBottom(const IControlView* view,
                                                     const ISplitterPanelControlData* data)
{
    // This is a limit for the splitter's trailing edge; callers that need the leading edge
    // subtract the thickness. An extent of 300 with a bottomSnap of 50 gives 250.
    return Saturate(ExtentOf(LXRect{view->GetBBox()}, data->GetSettings()) - data->GetSettings().bottomSnap);
}

bool16 SplitterPanelController::SetSplitterEdge(int32 position, bool16 notify)
{
    const SplitterSettings& settings = Settings();
    LXReal edge = position;
    // With a topSnap of 40, a position of 30 goes to 0 if the top can collapse and to 40 if not.
    // Exactly 40 does not snap.
    const bool snapsToTop = position < settings.topSnap;
    if (snapsToTop)
        edge = settings.topCollapsible ? 0 : settings.topSnap;

    const LXReal lastEdge = LXReal(GetSplitterSnapBottom(View(), Data())) - settings.thickness;
    // Tests the edge after the top snap, so in a panel too small for both distances the bottom
    // wins. With a size of 80, a thickness of 5, a topSnap of 40 and a bottomSnap of 50, lastEdge
    // is 25; a wanted 30 becomes 40 at a fixed top, and then snaps to the bottom.
    const bool snapsToBottom = lastEdge < edge;
    if (snapsToBottom) {
        // Collapsed to the right the splitter leaves the panel; collapsed downward it stays in sight.
        const LXReal collapsedEdge = LXReal(GetPanelSize()) - (settings.horizontal ? 0 : settings.thickness);
        edge = settings.bottomCollapsible ? collapsedEdge : lastEdge;
    }

    const bool snapped = snapsToTop || snapsToBottom;
    StorePosition(edge, notify);
    Data()->SetSnapState(snapped ? ISplitterPanelControlData::kSnappedByMove
                                 : ISplitterPanelControlData::kNotSnapped);
    return snapped;
}

/// A negative position could be taken for kNoPosition.
void SplitterPanelController::StorePosition(LXReal position, bool16 notify)
{
    Data()->SetPosition(Saturate(std::max(position, 0.0)), notify);
}

/// Takes a splitter that has snapped, without the user's doing, to the nearer snap distance.
void SplitterPanelController::Uncollapse(int32 wanted, LXReal room, bool16 notify)
{
    const SplitterSettings& settings = Settings();
    // Applies only if both snap distances fit with more than the thickness to spare; otherwise the
    // splitter stays where it snapped. With a room of 295 and distances of 40 and 50, a wanted 30
    // leads to 40 and a wanted 280 to 245.
    if (room - settings.topSnap - settings.bottomSnap > settings.thickness)
        StorePosition(wanted < settings.topSnap ? settings.topSnap : room - settings.bottomSnap, notify);
}

int32 SplitterPanelController::GetPositionAfterResize(LXReal room) const
{
    const WidgetID fixedID = Settings().fixedPanel;
    const IControlView* fixed = fixedID.IsValid() ? FindDescendant(this, fixedID) : nullptr;
    // With no fixed panel, both children share the change in proportion.
    if (!fixed)
        return Saturate(Data()->GetResizeProportion() * room);
    // A fixed panel other than the top one keeps its extent at the far end: a room of 295 less an
    // extent of 100 puts the splitter at 195. If the panel is too small for it, the position is 0.
    if (fixed != Peek<IPanelControlData>(this)->GetWidget(Data()->GetTopIndex()))
        return std::max(Saturate(room - std::trunc(ExtentOf(fixed->GetFrame(), Settings()))), 0);

    // A fixed top panel keeps the position, unless the panel has become smaller than that; the
    // splitter then goes to the last place where it fits. The lower bound covers a position that
    // has not been set.
    const int32 position = std::max(Data()->GetPosition(), 0);
    return RealLess(ExtentOf(View()->GetFrame(), Settings()), position) ? Saturate(room) : position;
}

void SplitterPanelController::SendToEnd(LXReal position)
{
    Data()->SetSnapState(ISplitterPanelControlData::kSnappedByClick);
    SetSplitterEdge(Saturate(position));
}

void SplitterPanelController::BringBack()
{
    const int32 position = Data()->GetRememberedPosition();
    // A remembered position may lie beyond the snap limit once the panel has shrunk, and the
    // initial position then serves instead.
    if (position == ISplitterPanelControlData::kNoPosition || position >= GetSplitterSnapBottom(View(), Data()))
        InitSplitterPosition();
    else
        SetSplitterEdge(position);
}

void SplitterPanelController::FindOrMakeSplitterWidget(IPanelControlData* panel)
{
    if (!fSplitterWidget)
        fSplitterWidget = panel->GetWidget(kSplitterChildIndex);
    if (fSplitterWidget)
        return;

    // If creation fails the member stays null, which the showing and hiding helpers accept, and
    // the next sync tries again.
    if (const auto widget = CreateObject<IControlView>(fSplitterDrawWidgetClass)) {
        panel->AddWidget(widget, IPanelControlData::kAppend, /*invalidate=*/false);
        fSplitterWidget = widget;
    }
}

void SplitterPanelController::LayOutBothPanels(const IPanelControlData* panel)
{
    // The slices below need a real position, so the first layout sets the initial one.
    if (Data()->GetPosition() == ISplitterPanelControlData::kNoPosition)
        InitSplitterPosition();

    const SplitterSettings& settings = Settings();
    const LXRect frame = View()->GetLocalFrame();
    const LXReal leadingEdge = Data()->GetPosition();
    const LXReal trailingEdge = leadingEdge + settings.thickness;
    // With a size of 300, a position of 120 and a thickness of 5, the top gets 0 to 120, the
    // splitter 120 to 125 and the bottom 125 to 300.
    LayOutPanel(panel->GetWidget(Data()->GetTopIndex()), SliceOf(frame, 0, leadingEdge, settings),
                settings.topCollapsible);
    LayOutPanel(panel->GetWidget(Data()->GetBottomIndex()),
                SliceOf(frame, trailingEdge, ExtentOf(frame, settings), settings), settings.bottomCollapsible);
    ShowIn(fSplitterWidget, SliceOf(frame, leadingEdge, trailingEdge, settings), /*invalidate=*/false);
}

void SplitterPanelController::LayOutPanel(IControlView* child, const LXRect& frame, bool isCollapsible)
{
    if (!child)
        return;

    if (RealLess(0, ExtentOf(frame, Settings()))) {
        child->SetFrameBinding(kBindAll);
        // Must come before SetFrame, since the reduction is measured from the child's old frame
        // and the widgets inside have to be ready when it shrinks.
        LimitChildFrames(child, CalculateReduction(child->GetFrame(), frame));
        child->SetFrame(frame, /*invalidate=*/false);
        child->Show();
    } else if ((IsSplitterTop() || IsSplitterBottom()) && isCollapsible) {
        child->Hide();
    }
}

LXRect SplitterPanelController::CalculateReduction(const LXRect& current, const LXRect& next)
{
    const LXPoint loss = current.Dimensions() - next.Dimensions();
    // Starts out with no width and no height, and an axis that grows stays that way. Going from
    // 200 by 100 to 150 by 120 gives a width of 50 and a height of 0.
    LXRect reduction{current.LeftTop(), current.LeftTop()};
    if (RealLess(0, loss.x))
        reduction = {0, reduction.top, loss.x, reduction.bottom};
    if (RealLess(0, loss.y))
        reduction = {reduction.left, 0, reduction.right, loss.y};
    return reduction;
}

bool SplitterPanelController::LimitFrame(IControlView* view, const LXRect& reduction)
{
    if (!view)
        return false;

    LXRect frame = view->GetFrame();
    // A widget bound at both sides loses as much width as its parent. One that is 30 wide would
    // end at -20 after a loss of 50, so it is first widened to 50 and ends at 0.
    if (RealLess(frame.Width(), reduction.Width()) && IsBoundTo(view, kBindLeft | kBindRight))
        frame.right = frame.left + reduction.Width();
    if (RealLess(frame.Height(), reduction.Height()) && IsBoundTo(view, kBindTop | kBindBottom))
        frame.bottom = frame.top + reduction.Height();
    if (frame == view->GetFrame())
        return false;

    view->SetFrame(frame, /*invalidate=*/false);
    return true;
}

void SplitterPanelController::LimitChildFrames(IControlView* view, const LXRect& reduction)
{
    if (!HasInterface(view, IPanelControlData::kIID))
        LimitFrame(view, reduction);

    for (const auto& child : ChildrenOf(view)) {
        // A nested splitter panel is entered without its own frame being touched. Any other child
        // is entered only if its frame had to change, since otherwise it is large enough to take
        // the loss.
        if (HasInterface(child, ISplitterPanelControlData::kIID) || LimitFrame(child, reduction))
            LimitChildFrames(child, reduction);
    }
}
