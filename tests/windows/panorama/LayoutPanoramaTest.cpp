#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/layout/ModelMargins.h"
#include "platform/host/layout/Spread.h"
#include "sample/windows/ScrolledView.h"
#include "standin/host/DataBase.h"
#include "standin/host/Documents.h"
#include "tests/support/HostTest.h"

namespace {

struct OnePageSpread : CLXUnknown<ISpread> {
    using CLXUnknown::CLXUnknown;

    LXRect GetPagesBounds(const MatrixRecord&) const override { return {0, 0, 400, 560}; }
};

struct UnevenMargins : CLXUnknown<IModelMargins> {
    using CLXUnknown::CLXUnknown;

    LXRect GetMargins() const override { return {5, 0, 20, 10}; }
};

struct ShownSpread : CLXUnknown<ILayoutData> {
    using CLXUnknown::CLXUnknown;

    IDocument* GetDocument() const override { return document; }
    UIDRef GetSpreadRef() const override { return spread; }

    IDocument* document = NewDocument();
    UIDRef spread;
};

struct LazyListener : CObserver {
    using CObserver::CObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
    void LazyUpdate(ISubject*, const LXIID&, const LazyNotificationData* data) override
    {
        changes = static_cast<const ListLazyNotificationData<long>*>(data)->GetChangedItems();
    }

    R8Vector<long> changes;
};

using LayoutPanorama = HostTest;

TEST_F(LayoutPanorama, FitsTheSpreadWithItsWidestMarginAndTellsLazyObservers)
{
    const IControlView* view = ShowInWindow({.boss = kChartBoss, .frame = {0, 0, 500, 300}});
    const InterfacePtr<IPanorama> panorama{view};
    auto* layout = Put<ShownSpread>(view);
    auto* listener = Put<LazyListener>(view);
    Peek<ISubject>(view)->AttachObserver(ISubject::kLazy, listener, IPanorama::kIID);

    panorama->FitInView();
    EXPECT_EQ(panorama->GetXScaleFactor(), 1) << "it shows no spread yet";

    auto* dataBase = static_cast<DataBase*>(GetDataBase(layout->document));
    layout->spread = {dataBase, dataBase->Add(Make<OnePageSpread>())};
    Put<UnevenMargins>(Instantiate<ILXUnknown>(layout->document->GetWorkspace()));
    panorama->FitInView();
    EXPECT_EQ(panorama->GetXScaleFactor(), 0.5);
    EXPECT_EQ(panorama->GetViewCenter(), LXPoint(200, 280));

    user.Idle();
    EXPECT_THAT(listener->changes, ElementsAre(kScaledToMsg.Get(), kScrolledToMsg.Get()));
}

} // namespace
