#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ListBox.h"

/// Works a tree view as a list box: item i is child i of the root, as the adapter has it at that moment.
///
/// Its boss is the list, and has the tree's adapter, controller, manager, widget manager and attributes.
/// An index that names no item selects and scrolls nothing.
class GIZMOTRAY_EXPORT CTreeBasedListBoxController : public CLXUnknown<IListBoxController> {
public:
    using CLXUnknown::CLXUnknown;

    /// Takes the place of the selection unless IsMultiselect.
    void Select(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    /// Even in a list without multiple selection, as does SetSelected.
    void SelectAll(bool16 invalidate = true, bool16 notify = true) override;
    void Deselect(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    void DeselectAll(bool16 invalidate = true, bool16 notify = true) override;
    bool16 IsSelected(int32 index) const override;
    void GetSelected(R8Vector<int32>& indexes) const override;
    int32 GetSelected() const override;
    void SetMasterItem(int32 index) override { fMasterItem = index; }
    int32 GetMasterItem() const override { return fMasterItem; }
    void SetClickItem(int32 index) override { fClickItem = index; }
    int32 GetClickItem() const override { return fClickItem; }

    /// A point less than a row above the first item still hits it.
    int32 FindRowHit(const LXPoint& point) const override;
    eListBoxPart ClickedWhichPart(const LXPoint& point) const override;
    void ScrollList(eScrollDirection direction) override;
    void ScrollItemIntoView(int32 index) override;
    int32 GetFirstVisibleItem() const override;
    int32 GetMaximumVisibleItems() const override;
    /// The first item whose GetNthItemString begins with the text, in any case of letters; failing that, the
    /// first that holds the text further in, in the same case; failing both, kNoItem. Empty items are passed
    /// over, and a list whose item 0 is empty finds nothing. Typing in the list doesn't call it: an
    /// ITreeViewTypeAhead on the list's boss gives the list type-ahead.
    int32 Search(const LXString& text) const override;
    /// Empty here. Answer the item's text to make Search work.
    LXString GetNthItemString(int32 index) const override;
    void GetVisibleItemBounds(int32 index, LXRect& bounds) const override;
    eScrollDirection CheckScrollDirection(eScrollDirection direction) const override;
    /// By a step near the list's edge, and by a page from a row's height beyond it.
    eScrollDirection CheckDragScroll(const LXPoint& point) const override;
    void SetSelected(const R8Vector<int32>& indexes, bool16 invalidate = true, bool16 notify = true) override;
    void ProcessSelectionRules(IEvent* event, int32 index) override;
    virtual ~CTreeBasedListBoxController() = default;

protected:
    struct Metrics {
        /// With its top-left corner at zero.
        LXRect frame;
        /// Its top is how far the list is scrolled.
        LXRect visibleContent;
        int32 count = 0;
        int32 visibleRows = 0;
        int32 firstVisible = kNoItem;
        int32 rowWidth = 0;
        int32 rowHeight = 0;

        bool HasRows() const { return count > 0; }
        /// In the list's view coordinates.
        LXReal TopOfRow(LXReal index) const { return index * rowHeight - visibleContent.top; }
    };

    /// Unlike the list's data, it speaks even while drawing is muted.
    virtual void NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message);
    virtual bool16 IsMultiselect() const;
    /// Invalid for an index that names no item.
    virtual NodeID_rv GetNodeID(int32 index) const;
    /// A list whose rows have no height measures as an empty one.
    virtual Metrics GetListBoxMetrics(bool16 countPartialRow = true) const;

private:
    int32 CountItems() const;
    void AddToSelection(int32 index, bool16 notify);
    int32 StepsOf(eScrollDirection direction) const;

    int32 fClickItem = kNoItem;
    int32 fMasterItem = kNoItem;
};
