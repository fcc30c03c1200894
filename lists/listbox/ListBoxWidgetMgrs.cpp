/*
 * Makes and fills the rows of list boxes on top of CTreeViewWidgetMgr. For a string row, the
 * boss's hierarchy adapter turns the node into an index, and the control data turns the index into
 * a text. For a view row, the node itself carries the view, which is put into the row and has to
 * be taken out again before the row is refilled or deleted. Sizes are read from the boss's
 * interfaces on each call and not kept here.
 */
#include "lists/listbox/ListBoxWidgetMgrs.h"

#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/ListBoxAttributes.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/tree/ListNodeIDs.h"

namespace {

LXReal CellHeightOf(const ILXUnknown* list)
{
    const InterfacePtr<IListBoxAttributes> attributes{list};
    return attributes ? attributes->GetCellHeight() : 0;
}

void SetHeight(IControlView* widget, LXReal height)
{
    if (widget)
        widget->Resize({widget->GetFrame().Width(), height});
}

// A view row holds its item at index 0, or nothing yet. The view is only taken out and not
// deleted, because it belongs to the list's data.
void DetachItemView(IPanelControlData* row)
{
    if (row && row->Length() > 0)
        row->RemoveWidget(0, /*invalidate=*/false, /*deletePersistent=*/false);
}

} // namespace

StringListBoxWidgetMgr::StringListBoxWidgetMgr(ILXUnknown* boss) : CTreeViewWidgetMgr(boss, kNoOptions) {}

InterfacePtr<IControlView> StringListBoxWidgetMgr::CreateWidgetForNode(const NodeID& node) const
{
    auto row = CTreeViewWidgetMgr::CreateWidgetForNode(node);
    // Of the bindings, only the left one survives below, if it is set: left with any other becomes
    // left alone.
    if (!row || !ScrollsSideways() || !HasInterface(this, ITreeViewAttributes::kIID))
        return row;

    // Its width comes from the strings, and must not follow the list's.
    if (const FrameBinding binding = row->GetFrameBinding(); binding > kBindLeft)
        row->SetFrameBinding(binding & kBindLeft);
    return row;
}

bool16 StringListBoxWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const
{
    CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, row, rowIndex);
    // Comes after the base class has done its part, so that the tracked width is the one that
    // stays.
    if (const auto width = GetTrackedRowWidth())
        row->Resize({*width, row->GetFrame().Height()});
    return true;
}

LXReal StringListBoxWidgetMgr::GetNodeWidgetHeight(const NodeID&) const
{
    return CellHeightOf(this);
}

LXReal StringListBoxWidgetMgr::GetNodeWidgetWidth(const NodeID& node) const
{
    // The base class is asked even when there is a tracked width, since value_or evaluates its
    // argument first.
    return GetTrackedRowWidth().value_or(CTreeViewWidgetMgr::GetNodeWidgetWidth(node));
}

bool16 StringListBoxWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const
{
    // Without IListBoxAttributes the row keeps its height, whereas GetNodeWidgetHeight then
    // answers 0.
    if (InterfacePtr<IListBoxAttributes> attributes{this}) {
        SetHeight(Peek<IControlView>(row), attributes->GetCellHeight());
        SetHeight(row->GetWidget(0), attributes->GetCellHeight());
    }

    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{this};
    // The place is looked up anew each time, so it stays right after items were added or removed
    // further up. Without an adapter, or for a node that is no item, it is kNotFound, for which
    // GetStringFromControlData answers kNullString.
    const int32 index = adapter ? adapter->GetChildIndex(adapter->GetRootNode(), node) : kNotFound;
    LXString text = GetStringFromControlData(index);
    if (InterfacePtr<ITextControlData> label{row->FindWidget(kRowTextWidgetID)}) {
        // Changes only this copy; the list keeps the untranslated string.
        text.Translate();
        label->SetString(text);
    }
    return true;
}

void StringListBoxWidgetMgr::RegisterStyles()
{
    RegisterStyleWidget(kLargeStyle, kLargeStringRowRsrcID, kListRowsPlugIn);
}

LXString StringListBoxWidgetMgr::GetStringFromControlData(int32 index) const
{
    return index >= 0 ? (*Peek<IStringListBoxControlData>(this))[index] : kNullString;
}

bool StringListBoxWidgetMgr::ScrollsSideways() const
{
    const InterfacePtr<IListBoxAttributes> attributes{this};
    return attributes && attributes->HasHorizontalScrollBar();
}

std::optional<LXReal> StringListBoxWidgetMgr::GetTrackedRowWidth() const
{
    const InterfacePtr<IStringWidthTracker> widths{this};
    // No value means that the base class decides on the width.
    if (!widths || !ScrollsSideways())
        return std::nullopt;
    return widths->GetRowWidth();
}

void StringListBoxSmallWidgetMgr::RegisterStyles()
{
    RegisterStyleWidget(kLargeStyle, kSmallStringRowRsrcID, kListRowsPlugIn);
}

void StringListBoxLargeSmallWidgetMgr::RegisterStyles()
{
    RegisterStyleWidget(kLargeStyle, kLargeStringRowRsrcID, kListRowsPlugIn);
    RegisterStyleWidget(kSmallStyle, kSmallStringRowRsrcID, kListRowsPlugIn);
}

ViewListBoxTreeViewWidgetMgr::ViewListBoxTreeViewWidgetMgr(ILXUnknown* boss)
    : CTreeViewWidgetMgr(boss, kNoOptions)
{
}

void ViewListBoxTreeViewWidgetMgr::PreDeleteWidget(IControlView* row) const
{
    DetachItemView(Peek<IPanelControlData>(row));
}

LXReal ViewListBoxTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID&) const
{
    return CellHeightOf(this);
}

LXReal ViewListBoxTreeViewWidgetMgr::GetNodeWidgetWidth(const NodeID&) const
{
    const InterfacePtr<IListBoxAttributes> attributes{this};
    const bool hasScrollBar = attributes && attributes->HasVerticalScrollBar();
    const LXReal listWidth = Peek<IControlView>(this)->GetFrame().Width();
    // A true hasScrollBar also means that attributes isn't null. A list 200 wide with a bar of 16
    // gives rows of 184.
    return hasScrollBar ? listWidth - attributes->GetVerticalScrollBarWidth() : listWidth;
}

bool16 ViewListBoxTreeViewWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const
{
    const auto* item = node.As<ViewNodeID>();
    IControlView* view = item ? item->GetView() : nullptr;
    const InterfacePtr<IControlView> rowView{row};
    // Leaves before the row is touched, so that a row keeps the view it has when the node brings
    // none.
    if (!view || !rowView)
        return true;

    const bool16 isSelected = Peek<ITreeViewController>(this)->IsSelected(node);
    // A row that is used again still holds the view of its earlier node. If that stayed, the row
    // would hold two views, and a later DetachItemView would take out only the first.
    DetachItemView(row);

    // A view 30 high makes its row 30 high. One with no height takes the cell height, say 20, and
    // has that as its own height from then on.
    const LXReal ownHeight = view->GetFrame().Height();
    const LXPoint size{rowView->GetFrame().Width(),
                       RealsEqual(ownHeight, 0) ? GetNodeWidgetHeight(node) : ownHeight};
    rowView->Resize(size);
    view->Resize(size);
    row->AddWidget(view);
    rowView->Hilite(isSelected);
    return true;
}

void ViewListBoxTreeViewWidgetMgr::RegisterStyles()
{
    // The view brings the content, so one row resource can serve both styles.
    RegisterStyleWidget(kLargeStyle, kViewRowRsrcID, kListRowsPlugIn);
    RegisterStyleWidget(kSmallStyle, kViewRowRsrcID, kListRowsPlugIn);
}
