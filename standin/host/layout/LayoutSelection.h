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
    void SelectPoints(const PathSelectionList& points, bool16 keepItems) override;
    void Reset(bool16 notify) override;

private:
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
