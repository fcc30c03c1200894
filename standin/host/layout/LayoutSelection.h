#pragma once

#include "platform/host/layout/LayoutSelection.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Bosses.h"

#include <unordered_map>
#include <unordered_set>

namespace standin {

// Both stand on kLayoutSelectionBoss, to which a plug-in adds the IConcreteSelection.

class ItemSelection : public CLXUnknown<IItemSelection> {
public:
    using CLXUnknown::CLXUnknown;

    /// In the order in which they were selected.
    const UIDList& Items() const { return fItems; }
    bool Contains(UID item) const { return fSelected.contains(item); }
    /// Has the view drawn again, and the concrete selection announce a change.
    void NoteChange();

    /// Replacing drops the selected points too.
    void Select(const UIDList& items, Action action, int32 options = 0) override;
    void Refresh(LXIID needed) override;
    /// Takes the page items of the view's spread, those on top first, that reach into the area.
    void SelectInRect(IControlView* inView, const LXRect& area, bool16 extend, int32 action) override;
    InterfacePtr<IItemGeometry> QueryHandleAt(IControlView* inView, const LXPoint& point, PointSelector* hit,
                                              int32 options, int32 tolerance) const override;
    InterfacePtr<IItemGeometry> QuerySelectedItemAt(IControlView* inView, const LXPoint& point,
                                                    int32 tolerance) const override;
    InterfacePtr<IItemGeometry> QuerySelectedItemAt(IControlView* inView, const LXPoint& point,
                                                    ClassID handlerClass, int32 tolerance) const override;

    WeakPtr<IControlView> view;

private:
    UIDList fItems;
    std::unordered_set<UID> fSelected;
};

class PathPointSelection : public CLXUnknown<IPathPointSelection> {
public:
    using CLXUnknown::CLXUnknown;

    /// Tells nobody.
    void Clear() { fItems.clear(); }

    bool16 IsPointSelection() const override { return fIsPointSelection; }
    void SetPointSelection(bool16 on) override;
    bool16 IsEmpty() const override { return fItems.empty(); }
    bool16 HasSelectedPoints(const UIDRef& item) const override { return fItems.contains(item.uid); }
    bool16 IsPointSelected(const UIDRef& item, const PointSelector& point) const override;
    bool16 IsWholeItemSelected(const UIDRef& item) const override;
    R8Vector<PointSelector> GetSelectedPoints(const UIDRef& item) const override;
    bool16 IsPathSelected(const UIDRef& item, int32 path) const override;
    bool16 IsItemInPointSelection(const UIDRef& item) const override { return HasSelectedPoints(item); }
    bool16 GetOnlySelectedPoint(UIDRef& item, PointSelector* point) const override;
    bool16 GetOnlySelectedSegment(UIDRef& item, PointSelector* segment) const override;
    PathSelectionList GetPathSelectionList() const override;
    void SelectPoints(const PathSelectionList& points, bool16 keepItems) override;
    void Reset(bool16 notify) override;
    void AddPoint(const UIDRef& item, const PointSelector& point, bool16 keepItems) override;
    void AddPoints(const UIDRef& item, const R8Vector<PointSelector>& points, bool16 keepItems) override;
    void RemovePoint(const UIDRef& item, const PointSelector& point, bool16 keepItems) override;
    void RemovePoints(const PathSelectionList& points, bool16 keepItems) override;

private:
    /// The one selector of the item, or of the only item, whose kind passes the test.
    bool16 GetOnly(UIDRef& item, PointSelector* found, bool (*wanted)(PathPointIndex)) const;
    /// Selects the items of the list, each with its points, and no others but those that keep their selection
    /// without points.
    void Replace(const PathSelectionList& points, bool keepItems);
    /// Adds each point to its item's, unless it is there already. Tells nobody.
    void AddSelectors(const PathSelectionList& points);

    /// Never empty.
    struct Points {
        R8Vector<PointSelector> inOrder;
        std::unordered_set<int64> keys;
    };

    std::unordered_map<UID, Points> fItems;
    bool fIsPointSelection = false;
};

/// That of the view's selection; null when it has none.
ItemSelection* ItemSelectionOf(const IControlView* view);

void InstallLayoutSelection();

} // namespace standin
