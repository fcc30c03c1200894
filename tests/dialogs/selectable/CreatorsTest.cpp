/*
 * Checks how panel and dialog creators read their resources, with both implementations on one boss
 * that belongs to its own plug-in. One test feeds ID lists, whole and damaged, to both creators.
 * The other looks up a panel in a table of records and builds it from a view kept in a second
 * plug-in.
 */
#include "dialogs/selectable/Creators.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "standin/host/ClassPlugIns.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/NodeTheme.h"
#include "tests/support/HostTest.h"

namespace {

constexpr ClassID kCreatorBoss{0x7001};
constexpr PluginID kOwnPlugIn{70};
constexpr PluginID kViewsPlugIn{71};

struct NumberedDialogCreator : CDialogCreator {
    using CDialogCreator::CDialogCreator;
    RsrcID GetOrderedPanelsRsrcID() const override { return listID; }

    RsrcID listID = 0;
};

struct Creators : HostTest {
    Creators()
    {
        // The class must be defined and assigned to its plug-in before the boss is made, as the
        // resources are looked up in that plug-in.
        DefineBoss(kCreatorBoss).With<CPanelCreator>().With<NumberedDialogCreator>();
        SetPlugInOf(kCreatorBoss, kOwnPlugIn);
        boss = NewBoss(kCreatorBoss);
    }

    InterfacePtr<ILXUnknown> boss;
    Resources& resources = The<Resources>();
};

TEST_F(Creators, ReadTheirListsAsFarAsTheyAreWhole)
{
    // A list is a count followed by its IDs. A negative count gives no IDs. With a count of
    // INT32_MAX, reading ends where the data does: 11 is whole, but the 12 has only two of its
    // four bytes and is dropped.
    const struct {
        Bytes resource;
        std::vector<uint32> ids;
    } cases[] = {
        {BytesOf(3, 11, 12, 13), {11, 12, 13}},
        {BytesOf(0), {}},
        {BytesOf(-1, 11), {}},
        {BytesOf(INT32_MAX, 11, int16{12}), {11}},
    };
    const auto numbers = [](const auto& list) {
        std::vector<uint32> result;
        for (const auto& id : list)
            result.push_back(id.Get());
        return result;
    };
    auto* dialogCreator = As<NumberedDialogCreator>(boss);
    // Both lists are reused from case to case, so IDs left over from an earlier read would fail
    // the comparison.
    R8Vector<ClassID> classes;
    R8Vector<ServiceID> services;

    for (const auto& [resource, ids] : cases) {
        for (RsrcID id : {0, 5})
            resources.Add(kOwnPlugIn, kIDListRsrcType, id, resource, {0, LXLocaleId::kEnglish});
        Peek<IPanelCreator>(boss)->GetServiceIDs(services);
        EXPECT_EQ(numbers(services), ids);

        dialogCreator->listID = 5;
        dialogCreator->GetOrderedPanelIDs(classes);
        EXPECT_EQ(numbers(classes), ids);

        // A resource with ID 0 exists, yet the result is empty: for the dialog creator 0 means
        // that there is no ordered list. The IDs read just before must be cleared too.
        dialogCreator->listID = 0;
        dialogCreator->GetOrderedPanelIDs(classes);
        EXPECT_THAT(classes, IsEmpty());
    }
}

TEST_F(Creators, APanelComesFromTheFirstRecordOfItsService)
{
    // After the count, a record holds a service, a view and the view's plug-in. Service 9 occurs
    // twice, first with view 90 and then with view 80, so it must yield widget 2.
    resources.Add(kOwnPlugIn, kPanelViewTableRsrcType, 0, BytesOf(3, 8, 80, 71, 9, 90, 71, 9, 80, 71),
                  resources.locale);
    resources.AddView(kViewsPlugIn, 80, {kDialogPageBoss, WidgetID{1}});
    resources.AddView(kViewsPlugIn, 90, {kDialogPageBoss, WidgetID{2}});
    const InterfacePtr<IPanelCreator> creator{boss};

    const auto page = creator->CreatePanelForDialog(ServiceID{9});
    EXPECT_EQ(page->GetWidgetID(), WidgetID{2});
    EXPECT_EQ(Peek<IViewTheme>(page)->Get(), kDialogTheme);
    EXPECT_EQ(Peek<IViewTheme>(creator->CreatePanel(ServiceID{8}, /*forDialog=*/false))->Get(), kPaletteTheme);
    EXPECT_FALSE(creator->CreatePanelForDialog(ServiceID{10}));
}

} // namespace
