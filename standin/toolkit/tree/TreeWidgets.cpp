/*
 * Draws the parts of a tree view or list box and turns clicks on them into expansion and
 * selection. Painting starts in TreeView::Draw, which has the manager settle the rows, lets the
 * base class paint, and then adds the frames on top. The parts of a row keep no node of their own:
 * they ask NodeOfRow for it and look outwards for the adapter, manager or list controller that
 * they need.
 */
#include "standin/toolkit/tree/TreeWidgets.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/tree/TreeViewMgr.h"

using ksaui::inkrig::Inkrig;

namespace standin {

namespace {

// Serves the horizontal axis, and both axes of a tree that has no list attributes.
constexpr int32 kUsualScrollStep = 20;
constexpr LXReal kRowTextMargins = 12;

bool RowHasChildren(const ILXUnknown* widget)
{
    const auto adapter = QueryEnclosing<ITreeViewHierarchyAdapter>(widget);
    return adapter && adapter->GetNumChildren(NodeOfRow(widget)) > 0;
}

} // namespace

bool16 TreeViewAttributes::HasScrollBar(Axis axis) const
{
    const WidgetID bar = axis == kVertical ? kVerticalScrollBarWidgetID : kHorizontalScrollBarWidgetID;
    return FindDescendant(this, bar) != nullptr;
}

int32 TreeViewAttributes::GetScrollStep(Axis axis) const
{
    const InterfacePtr<IListBoxAttributes> list{this};
    return list && axis == kVertical ? list->GetCellHeight() : kUsualScrollStep;
}

void TreeView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    if (!GetVisibleState())
        return;

    // Catching up can add, move and drop row widgets, so it has to be over before the base class
    // paints them.
    if (auto* rows = As<TreeViewMgr>(this))
        rows->CatchUp();
    KSPanelView::Draw(viewPort, updateRegion);

    // The rows reach the very edge, so the border goes over them.
    ViewGraphicsContext context{viewPort, this, updateRegion};
    Inkrig canvas{&context};
    canvas.FrameRect(ColorOf(kPanelBorderColor), GetLocalFrame());
    if (HasKeyFocus(this))
        canvas.FrameRect(ColorOf(kFocusRingColor), FindDescendant(this, kNodePanelWidgetID)->GetFrame());
}

void TreeView::KS_Draw(Inkrig* canvas) const
{
    canvas->FillRect(ColorOf(kFieldFillColor), GetLocalFrame());
}

void NodePanelView::KS_Draw(Inkrig* canvas) const
{
    // Just the direct children are rows; the widgets inside a row are not looked at.
    for (const auto& row : ChildrenOf(this)) {
        if (row->IsHilited())
            canvas->FillRect(ColorOf(kHiliteFillColor), row->GetFrame());
    }
}

bool16 NodePanelEH::BaseHandlePointerEvent(IEvent* event)
{
    const POINT point = ToSys(Peek<IControlView>(this)->GlobalToWindow(LXPoint{event->GetGlobalPoint()}));
    // Looking one level down finds a row rather than something inside it. A press on the empty
    // space beside or below the rows answers false and goes on.
    return IsPress(event) && Peek<IPanelControlData>(this)->FindWidget(point, /*levels=*/1);
}

void ExpanderView::KS_Draw(Inkrig* canvas) const
{
    if (!RowHasChildren(this))
        return;

    const bool isExpanded = QueryEnclosing<ITreeViewMgr>(this)->IsNodeExpanded(NodeOfRow(this));
    IGraphicsPort* port = canvas->GetContext()->GetPort();
    const SavedPortState saved{port};
    port->Translate(GetLocalFrame().Center());
    // The path below points right, with its tip at (3.5, 0), and a quarter turn makes it the sign
    // for an expanded node. The turn comes after the move to the centre, so that it goes round the
    // middle of the view.
    port->Concat(LXMatrix::Rotation(isExpanded ? 90 : 0));
    port->SetRGBColor(ColorOf(kControlColor));
    port->NewPath();
    port->MoveTo({-2.5, -4});
    port->LineTo({3.5, 0});
    port->LineTo({-2.5, 4});
    port->Fill();
}

bool16 ExpanderEH::LButtonDn(IEvent* event)
{
    // Without children no triangle is drawn, so the press is left for others to handle.
    if (!RowHasChildren(this))
        return false;

    const auto tree = QueryEnclosing<ITreeViewMgr>(this);
    const NodeID node = NodeOfRow(this);
    if (tree->IsNodeExpanded(node))
        tree->CollapseNode(node, event->OptionAltKeyDown());
    else
        tree->ExpandNode(node, event->OptionAltKeyDown());
    return true;
}

bool16 ListRowPreChildEH::LButtonDn(IEvent* event)
{
    if (const auto list = QueryEnclosing<IListBoxController>(this)) {
        const InterfacePtr<ITreeViewHierarchyAdapter> adapter{list};
        // A list is one level deep: its items are the root's children, so a node's child index is
        // also its item index.
        const int32 index = adapter->GetChildIndex(adapter->GetRootNode(), NodeOfRow(this));
        list->SetClickItem(index);
        list->ProcessSelectionRules(event, index);
    }
    // False even after the list was told, so that the press still goes on to the row's children.
    return false;
}

void StringWidthTracker::StringAdded(const LXString& string, int32 index)
{
    // Inserting keeps the widths in step with the strings, since StringReplaced and StringRemoved
    // use the same indexes.
    fWidths.insert(index == IListControlData::kEnd ? fWidths.end() : fWidths.begin() + index, WidthOf(string));
}

LXReal StringWidthTracker::GetRowWidth() const
{
    // Taking the maximum of an empty range is undefined, so a list without strings counts as 0. A
    // widest string of 100 gives 112 in a panel of 90, but 150 in a panel of 150.
    const LXReal widest = fWidths.empty() ? 0 : std::ranges::max(fWidths);
    return std::max(widest + kRowTextMargins, FindDescendant(this, kNodePanelWidgetID)->GetFrame().Width());
}

LXReal StringWidthTracker::WidthOf(const LXString& string) const
{
    return MeasureText(Translated(string), WidgetUtils::FontOf(this)).x;
}

void EditScheduler::Schedule(uint32 milliseconds)
{
    // The node is captured by value now and compared when the timer ends, because scrolling can
    // hand the row's widget to another node in between.
    fTimer.Start(milliseconds, [this, node = NodeOfRow(this)] {
        if (InterfacePtr<IInLineEditController> editor{this}; editor && NodeOfRow(this) == node)
            editor->BeginEditing();
    });
}

NodeID NodeOfRow(const ILXUnknown* widget)
{
    const auto row = QueryOwnOrEnclosing<IRowWidgetNode>(widget);
    return row ? row->Get() : kInvalidNodeID;
}

} // namespace standin
