/*
 * Checks that a layout view's panorama scales and centres to fit a spread with its margins, and
 * that lazy observers get the resulting changes as one list at idle time.
 */
#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/layout/ModelMargins.h"
#include "sample/windows/ScrolledView.h"
#include "standin/host/Documents.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/LayoutView.h"
#include "tests/support/HostTest.h"

namespace {

// Uneven on purpose: only the widest side, 20, must count, and on all four sides.
struct UnevenMargins : CLXUnknown<IModelMargins> {
    using CLXUnknown::CLXUnknown;

    LXRect GetMargins() const override { return {5, 0, 20, 10}; }
};

struct LazyListener : CObserver {
    using CObserver::CObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
    void LazyUpdate(ISubject*, const LXIID&, const LazyNotificationData* data) override
    {
        // The cast holds only for a subject that sends its lazy changes as a list of long. Each
        // delivery replaces the previous list.
        changes = static_cast<const ListLazyNotificationData<long>*>(data)->GetChangedItems();
    }

    R8Vector<long> changes;
};

using LayoutPanorama = HostTest;

TEST_F(LayoutPanorama, FitsTheSpreadWithItsWidestMarginAndTellsLazyObservers)
{
    const IControlView* view = ShowInWindow({.boss = kChartBoss, .frame = {0, 0, 500, 300}});
    const InterfacePtr<IPanorama> panorama{view};
    auto* layout = Put<LayoutData>(view);
    auto* listener = Put<LazyListener>(view);
    Peek<ISubject>(view)->AttachObserver(ISubject::kLazy, listener, IPanorama::kIID);

    panorama->FitInView();
    EXPECT_EQ(panorama->GetXScaleFactor(), 1) << "it shows no spread yet";

    const IDocument* document = NewDocument();
    layout->spread = GetUIDRef(AddSpread(document, {0, 0, 400, 560}));
    Put<UnevenMargins>(Instantiate<ILXUnknown>(document->GetWorkspace()));
    panorama->FitInView();
    // The height decides: 560 + 2 * 20 = 600, and 300 / 600 = 0.5, while the width would allow
    // more. The centre is the spread's own, as equal margins do not shift it.
    EXPECT_EQ(panorama->GetXScaleFactor(), 0.5);
    EXPECT_EQ(panorama->GetViewCenter(), LXPoint(200, 280));

    // Lazy changes are held back until idle, so before this the list is empty. The first call,
    // without a spread, has added nothing to it.
    user.Idle();
    EXPECT_THAT(listener->changes, ElementsAre(kScaledToMsg.Get(), kScrolledToMsg.Get()));
}

} // namespace
