/*
 * Pulls points onto the guides of a spread. A caller asks TrackerSetupUtils for the item context
 * at a point, which records the spread there, and then trades that context for the ISnapTo on the
 * spread's boss. SnapPoint gathers the guides afresh at each call and moves the point in place, so
 * a guide added or moved in between counts at once.
 */
#include "standin/host/layout/Snapping.h"

#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/tracking/Snapping.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"

namespace standin {

namespace {

constexpr ClassID kItemContextBoss = ClassID::Named("ItemContextBoss");

/// On the pasteboard.
std::vector<LXRect> GuidesOf(const Node* spread)
{
    std::vector<LXRect> guides;
    for (const auto& layer : spread->Children()) {
        // Only the direct children of a layer are looked at, not items nested deeper. The order of
        // the result matters, since SnapPoint prefers earlier guides.
        for (const auto& item : layer->Children()) {
            if (HasInterface(item, IGuideThresholdData::kIID))
                guides.push_back(Peek<IItemGeometry>(item)->GetBoundingBox(InnerToPasteboardMatrix(item)));
        }
    }
    return guides;
}

/// It stands on its spread's boss, and snaps to the spread's guides whatever the targets are.
class GuideSnap : public CLXUnknown<ISnapTo> {
public:
    using CLXUnknown::CLXUnknown;

    void SetControlView(IControlView* view) override { fView = view; }
    void EnableSnap(bool16 enable) override { fIsEnabled = enable; }
    bool16 IsSnapEnabled() const override { return fIsEnabled; }
    void SetSnapTargets(IControlView* view, int32) override { fView = view; }
    int32 GetSnapMode() const override { return kBothAxes; }

    int32 SnapPoint(IControlView* view, LXPoint& point, int32, int32 mode) override
    {
        view = view ? view : fView.Get();
        // The distance is in pixels but the point is on the pasteboard, hence the division: at a
        // scale of 2 the reach is 4 / 2 = 2 units. The horizontal scale serves both axes.
        const LXReal reach = kSnapDistance / (view ? view->GetContentToWindowMatrix().GetScale().x : 1);
        int32 result = kNotSnapped;
        // A guide has no thickness across its line: zero width makes it pull x, zero height y. The
        // first guide within reach settles an axis, even if a later one is nearer: with a reach of
        // 4 and guides at 10 and then 13, an x of 12 goes to 10.
        const auto snap = [&](int32 axis, LXReal& coordinate, LXReal guide, LXReal guideThickness) {
            if (mode & axis && !(result & axis) && RealsEqual(guideThickness, 0) &&
                std::abs(coordinate - guide) <= reach) {
                coordinate = guide;
                result |= axis;
            }
        };
        fSnappedTarget = kNoTarget;
        for (const LXRect& guide : GuidesOf(As<Node>(this))) {
            const int32 before = result;
            snap(kSnappedX, point.x, guide.left, guide.Width());
            snap(kSnappedY, point.y, guide.top, guide.Height());
            if (result != before)
                fSnappedTarget = kGuideTarget;
        }
        return result;
    }

    /// The spread's guides are all of one kind of target.
    static constexpr int32 kGuideTarget = 0;
    int32 GetSnappedTarget() const override { return fSnappedTarget; }
    /// Guides are never dragged along, so no item needs to be left out.
    void SetExcludedItems(const UIDList&) override {}

private:
    WeakPtr<IControlView> fView;
    int32 fSnappedTarget = kNoTarget;
    bool fIsEnabled = false;
};

struct SpreadSnapSource : CLXUnknown<ISpreadSnapSource> {
    using CLXUnknown::CLXUnknown;

    // Looks on its own boss, where InstallSnapping puts GuideSnap beside it.
    InterfacePtr<ISnapTo> QuerySnapTo() const override { return InterfacePtr<ISnapTo>{this}; }
};

/// The IUIDData beside it names the spread.
struct ItemContext : CLXUnknown<IItemContext> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryTarget(IControlView*) const override { return nullptr; }
};

struct TrackerSetupUtils : CLXUnknown<ITrackerSetupUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IItemContext> QueryItemContext(IControlView* view, const LXPoint& point) const override
    {
        auto context = CreateObject<IItemContext>(kItemContextBoss);
        Peek<IUIDData>(context)->Set(
            GetUIDRef(UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point)));
        return context;
    }

    InterfacePtr<ISnapTo> QuerySnapTo(const IItemContext* context) const override
    {
        const InterfacePtr<IUIDData> spread{context};
        return spread ? Instantiate<ISnapTo>(spread->Get()) : nullptr;
    }
};

} // namespace

void InstallSnapping()
{
    DefineBoss(kSpreadBoss).With<GuideSnap>().With<SpreadSnapSource>();
    DefineBoss(kItemContextBoss).With<ItemContext>().With<Holder<IUIDData>>();
    DefineBoss(kUtilsBoss).With<TrackerSetupUtils>();
}

} // namespace standin
