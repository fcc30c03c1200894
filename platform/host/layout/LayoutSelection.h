#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/layout/PathGeometry.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/win32/Regions.h"

#include <vector>

class IControlView;
class IItemGeometry;
class ITracker;

/// Items of one database, each with some of its points.
using PathSelectionList = std::vector<KeyValuePair<UIDRef, R8Vector<PointSelector>>>;

/// A suite of the selection: the page items in it.
class ILayoutSelectionSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D02E};

    enum ListKind : int32 {
        kSelectedItems = 0,
        kOutermostItems = 1, ///< Without those that are inside another selected item.
    };

    /// With a valid filter, only the items that have that interface.
    virtual UIDList GetItemList(const ITracker* asker, ListKind kind, LXIID filter) const = 0;
    virtual bool16 IsItemSelected(const ITracker* asker, UID item) const = 0;
    virtual bool16 IsSelectionEmpty() const = 0;
};

/// A suite of the selection: its page items as a whole.
class IItemSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1CB};

    /// What they cover of the view's window, handles included; none without any.
    virtual ScopedRegion CopySelectionRegion(const IControlView* view) const = 0;
    virtual int32 GetItemCount() const = 0;
    virtual bool16 IsItemSelected(const UIDRef& item) const = 0;
    /// Whether they have a position of their own to show.
    virtual bool16 HasPosition() const = 0;
};

/// On the concrete selection of page items: changes which are selected.
class IItemSelection : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IItemSelection");

    enum Action : int32 { kReplace = 0, kAdd = 1 };

    virtual void Select(const UIDList& items, Action action, int32 options = 0) = 0;
    /// Keeps selected only the items that have the interface.
    virtual void Refresh(LXIID needed) = 0;
    /// Selects the view's items that lie within the rectangle of the pasteboard; with extend, beside those that
    /// are. An empty rectangle selects the topmost item at its point.
    virtual void SelectInRect(IControlView* view, const LXRect& area, bool16 extend, int32 action) = 0;

    // Each answers the selected item at a point of the pasteboard, or null. The tolerances are in pixels.
    /// By its handles, of which the selector then names one.
    virtual InterfacePtr<IItemGeometry> QueryHandleAt(IControlView* view, const LXPoint& point,
                                                      PointSelector* hit, int32 options,
                                                      int32 tolerance) const = 0;
    virtual InterfacePtr<IItemGeometry> QuerySelectedItemAt(IControlView* view, const LXPoint& point,
                                                            int32 tolerance) const = 0;
    /// As a hit-test handler of that boss class finds it.
    virtual InterfacePtr<IItemGeometry> QuerySelectedItemAt(IControlView* view, const LXPoint& point,
                                                            ClassID handlerClass, int32 tolerance) const = 0;
};

/// On the same boss: which points of the selected items' paths are selected.
class IPathPointSelection : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D004};

    /// Whether the user is selecting points, and sees the handles for that.
    virtual bool16 IsPointSelection() const = 0;
    virtual void SetPointSelection(bool16 on) = 0;

    virtual bool16 IsEmpty() const = 0;
    virtual bool16 HasSelectedPoints(const UIDRef& item) const = 0;
    virtual bool16 IsPointSelected(const UIDRef& item, const PointSelector& point) const = 0;
    /// Whether all its anchors are.
    virtual bool16 IsWholeItemSelected(const UIDRef& item) const = 0;
    virtual R8Vector<PointSelector> GetSelectedPoints(const UIDRef& item) const = 0;
    /// Whether all the anchors of that path are.
    virtual bool16 IsPathSelected(const UIDRef& item, int32 path) const = 0;
    /// Whether the user has selected points of the item, as opposed to selecting it whole.
    virtual bool16 IsItemInPointSelection(const UIDRef& item) const = 0;
    /// Whether one anchor alone is selected: of the item, or with an invalid item of any, which it then names.
    /// The selector, which may be null, is set to that point.
    virtual bool16 GetOnlySelectedPoint(UIDRef& item, PointSelector* point) const = 0;
    /// Likewise for a segment alone.
    virtual bool16 GetOnlySelectedSegment(UIDRef& item, PointSelector* segment) const = 0;
    virtual PathSelectionList GetPathSelectionList() const = 0;

    /// Selects these points and no others. Their items become selected: with keepItems, beside those that are.
    virtual void SelectPoints(const PathSelectionList& points, bool16 keepItems) = 0;
    /// Selects no point; the items stay selected.
    virtual void Reset(bool16 notify) = 0;
    // Each also selects the item, beside the others when keepItems is set.
    virtual void AddPoint(const UIDRef& item, const PointSelector& point, bool16 keepItems) = 0;
    virtual void AddPoints(const UIDRef& item, const R8Vector<PointSelector>& points, bool16 keepItems) = 0;
    /// An item left without points is no longer selected.
    virtual void RemovePoint(const UIDRef& item, const PointSelector& point, bool16 keepItems) = 0;
    virtual void RemovePoints(const PathSelectionList& points, bool16 keepItems) = 0;
};

/// The path-point selection of the view's own selection; null without one.
inline InterfacePtr<IPathPointSelection> QueryViewPathPointSelection(const IControlView* view)
{
    return UtilsBoss::QueryUtils<ISelectionUtils>()->QueryPathPointSelection(QueryViewSelection(view));
}
