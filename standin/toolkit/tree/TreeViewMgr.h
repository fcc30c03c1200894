#pragma once

#include "platform/toolkit/tree/TreeView.h"

#include <map>
#include <set>
#include <vector>

namespace standin {

/// Lists the rows that the adapter and the expansion give, and keeps a widget in the node panel for each of
/// them that is in view. It notices by itself when the root gains or loses children.
class TreeViewMgr : public CLXUnknown<ITreeViewMgr> {
public:
    using CLXUnknown::CLXUnknown;
    ~TreeViewMgr();

    /// Brings the rows up to date, if they are known not to be.
    void CatchUp();
    /// Takes the offset from the scroll bars, which the user has moved.
    void FollowScrollBars();
    /// The tree's own type-ahead, when its boss has an ITreeViewTypeAhead. A character typed without Command,
    /// Option or Control selects the first row whose string begins with the characters typed so far, in any
    /// case, and brings it into view. A character with which no row begins is dropped, and a pause of more than
    /// two seconds begins a new prefix. Answers whether the tree took the event.
    bool TypeAhead(const IEvent* event);

    void RebuildTree(bool16 collapseAll) override;
    void ClearTree(bool16 collapseAll) override;
    void NodeChanged(const NodeID& node, bool16 childrenChanged = true, bool16 redrawNow = false) override;
    InterfacePtr<IControlView> QueryWidgetFromNode(const NodeID& node) override;

    void ExpandNode(const NodeID& node, bool16 withDescendants) override;
    void CollapseNode(const NodeID& node, bool16 withDescendants) override;
    bool16 IsNodeExpanded(const NodeID& node) const override;

    LXRect GetVisibleContentBounds() override;
    void ScrollBy(int32 amount, bool16 vertical) override;
    void ScrollToNode(const NodeID& node, Placement placement) override;
    void ScrollPageUp() override { ScrollBy(PageHeight(), /*vertical=*/true); }
    void ScrollPageDown() override { ScrollBy(-PageHeight(), /*vertical=*/true); }

private:
    struct Row {
        NodeID node;
        LXReal top;
        LXReal bottom;
    };
    struct RowWidget {
        NodeID node;
        WidgetID type;
        InterfacePtr<IControlView> view;
    };
    /// Whether a widget that goes on showing the same node is filled again.
    enum Refill { kKeepContents, kRefill };

    NodeID_rv FindRowBeginningWith(const LXString& prefix);

    void ReadRows();
    void AppendRows(const NodeID& node, bool hasRow);
    void DeselectLostNodes();
    void SetExpanded(const NodeID& node, bool expanded, bool withDescendants);

    using RowIterator = std::vector<Row>::const_iterator;

    void ScrollTo(const LXPoint& offset);
    void LayOut(Refill refill);
    /// How wide the widgets of these rows are together, from the panel's left edge.
    LXReal WidthOf(RowIterator first, RowIterator end) const;
    /// Of the widgets in view, keeps those of these rows, and takes the others out of the panel and answers
    /// them.
    std::vector<RowWidget> TakeWidgetsOfRowsOutside(RowIterator first, RowIterator end);
    void Place(int32 rowIndex, int32 position, std::vector<RowWidget>& spares, Refill refill);
    InterfacePtr<IControlView> TakeOrMakeWidget(const NodeID& node, WidgetID type,
                                                std::vector<RowWidget>& spares);
    void Discard(IControlView* row);
    void UpdateScrollBar(WidgetID id, ITreeViewAttributes::Axis axis, LXReal extent, LXReal page,
                         LXReal offset);

    IControlView* NodePanel() const;
    int32 CountRootChildren() const;
    int32 PageHeight();
    LXReal ContentHeight() const { return fRows.empty() ? 0 : fRows.back().bottom; }

    std::vector<Row> fRows;
    std::map<NodeID, int32> fRowIndexes;
    std::set<NodeID> fExpanded;
    /// From the top down.
    std::vector<RowWidget> fInView;

    LXPoint fOffset;
    /// As they were when the rows were last read and laid out.
    int32 fRootChildCount = 0;
    LXPoint fPanelSize;
    bool fMustRead = true;
    /// The adapter and the widget manager may call back while the rows are changing.
    bool fIsBusy = false;

    LXString fTypedPrefix;
    uint32 fTimeOfLastKey = 0;
};

} // namespace standin
