#pragma once

#include "platform/toolkit/tree/TreeView.h"

// Announced on the protocol IListControlData::kIID, as is kListSelectionChangedMsg.
inline constexpr ClassID kListItemsAddedMsg{0x76E};
inline constexpr ClassID kListItemsRemovedMsg{0x76F};
inline constexpr ClassID kListItemReplacedMsg{0x770};

/// The plug-in that has the row resources of list boxes, which are panels.
inline constexpr PluginID kListRowsPlugIn{0x602};
inline constexpr RsrcID kLargeStringRowRsrcID = 3000;
inline constexpr RsrcID kSmallStringRowRsrcID = 3010;
inline constexpr RsrcID kViewRowRsrcID = 4000;
/// The text in a string row, and the name in a tree's row.
inline constexpr WidgetID kRowTextWidgetID{0x631};
/// The picture in a row that has one.
inline constexpr WidgetID kRowIconWidgetID = WidgetID::Named("RowIcon");

/// The plain widget that stands for the root of a list of views.
inline constexpr ClassID kListRootViewBoss{0x6E3};
inline constexpr WidgetID kListRootViewWidgetID{0x633};

/// The items of a list box. Its ID serves both kinds of list below: the caller knows which it has.
class IListControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x604};
    /// The index at which Add appends.
    static constexpr int32 kEnd = -2;

    virtual void Remove(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Clear(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 Length() const = 0;
    /// Brings the rows up to date with the items.
    virtual void Refresh() const = 0;
    /// For a list that a control of the system shows.
    virtual void Synchronize(HWND control) const = 0;
};

class IStringListBoxControlData : public IListControlData {
public:
    static constexpr int32 kNoItemID = -1;

    virtual void Add(const R8Vector<LXString>& strings, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Add(const LXString& string, int32 index = kEnd, bool16 invalidate = true,
                     bool16 notify = true) = 0;
    virtual void Replace(const LXString& string, int32 index, bool16 invalidate = true,
                         bool16 notify = true) = 0;
    virtual LXString operator[](int32 index) const = 0;
    /// The number that the item, and no other, has for as long as it lives.
    virtual int32 GetIDAt(int32 index) const = 0;
};

class IViewListBoxControlData : public IListControlData {
public:
    virtual void Add(const R8Vector<IControlView*>& views, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Add(IControlView* view, int32 index = kEnd, bool16 invalidate = true,
                     bool16 notify = true) = 0;
    /// Takes over the reference that it is given.
    virtual void Replace(InterfacePtr<IControlView> view, int32 index, bool16 invalidate = true,
                         bool16 notify = true) = 0;
    /// Not counted.
    virtual IControlView* operator[](int32 index) const = 0;
};

/// Follows the strings of a list that scrolls sideways, and knows how wide its rows must be.
class IStringWidthTracker : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6CC};

    /// The index may be IListControlData::kEnd.
    virtual void StringAdded(const LXString& string, int32 index) = 0;
    virtual void StringReplaced(const LXString& string, int32 index) = 0;
    virtual void StringRemoved(int32 index) = 0;
    virtual void Clear() = 0;
    virtual LXReal GetRowWidth() const = 0;
};

/// Selects, finds and scrolls the items of a list box by index. Points are in the list's view coordinates.
class IListBoxController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x630};
    static constexpr int32 kNoItem = -1;

    enum eScrollDirection : int32 {
        kNoScroll = 0,
        kScrollPageUp = 1,
        kScrollUp = 2,
        kScrollPageDown = 3,
        kScrollDown = 4,
        kScrollPageLeft = 5,
        kScrollLeft = 6,
        kScrollPageRight = 7,
        kScrollRight = 8,
        kScrollPageBack = 9, ///< Does what kScrollPageUp does.
    };
    enum eListBoxPart : int32 {
        kOutsidePart = 0,
        kScrollBarPart = 1,
        kItemPart = 2,
        kEmptyPart = 3, ///< Below the last item.
        kTopBandPart = 4,
    };

    virtual void Select(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void SelectAll(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Deselect(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void DeselectAll(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual bool16 IsSelected(int32 index) const = 0;
    /// In ascending order, but with the master item first.
    virtual void GetSelected(R8Vector<int32>& indexes) const = 0;
    /// The lowest selected index, or kNoItem.
    virtual int32 GetSelected() const = 0;
    virtual void SetMasterItem(int32 index) = 0;
    virtual int32 GetMasterItem() const = 0;
    /// The item on which the user last pressed.
    virtual void SetClickItem(int32 index) = 0;
    virtual int32 GetClickItem() const = 0;

    /// Negative where there is no item.
    virtual int32 FindRowHit(const LXPoint& point) const = 0;
    virtual eListBoxPart ClickedWhichPart(const LXPoint& point) const = 0;
    virtual void ScrollList(eScrollDirection direction) = 0;
    virtual void ScrollItemIntoView(int32 index) = 0;
    /// The first item whose top is in view, or kNoItem.
    virtual int32 GetFirstVisibleItem() const = 0;
    /// How many whole rows fit.
    virtual int32 GetMaximumVisibleItems() const = 0;
    /// The first item that starts with the text, in any case; failing that, the first that has it inside.
    virtual int32 Search(const LXString& text) const = 0;
    virtual LXString GetNthItemString(int32 index) const = 0;
    /// An empty list leaves the rectangle alone.
    virtual void GetVisibleItemBounds(int32 index, LXRect& bounds) const = 0;
    /// The direction if the list can scroll that way, else kNoScroll.
    virtual eScrollDirection CheckScrollDirection(eScrollDirection direction) const = 0;
    /// How the list should scroll while something is dragged at the point.
    virtual eScrollDirection CheckDragScroll(const LXPoint& point) const = 0;
    /// Adds the items to the selection.
    virtual void SetSelected(const R8Vector<int32>& indexes, bool16 invalidate = true,
                             bool16 notify = true) = 0;
    /// Changes the selection as a press on the item asks.
    virtual void ProcessSelectionRules(IEvent* event, int32 index) = 0;
};
