/*
 * Builds dialogs that switch between pages, and files the pages that they offer. OfferPage files a
 * page's resources and registers a creator for its service, and OrderPages files the order of that
 * service's pages. When a dialog's fields are initialized, PagesController has the switcher load
 * the panels of the service and shows one of them. The classes must be defined, and the pages
 * offered and ordered, before such a dialog opens.
 */
#include "sample/dialogs/SelectableDialogs.h"

#include "dialogs/selectable/CSelectableDialogController.h"
#include "dialogs/selectable/Creators.h"
#include "dialogs/selectable/DropDownSelDlgSwitcher.h"
#include "dialogs/selectable/SelectableDialogObservers.h"
#include "sample/controls/Controls.h"
#include "sample/lists/Lists.h"
#include "standin/host/Bosses.h"
#include "standin/host/ClassPlugIns.h"
#include "standin/host/Resources.h"
#include "standin/host/ServiceRegistry.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kPageCreatorBoss = ClassID::Named("PageCreatorBoss");

// Describes one page by the ID under which OfferPage filed its resources, and says whether it is
// to show by itself.
class PageCreator : public CPanelCreator {
public:
    PageCreator(ILXUnknown* boss, RsrcID resources, bool autoShow)
        : CPanelCreator(boss), fResources(resources), fAutoShow(autoShow)
    {
    }

    RsrcID GetPanelRsrcID() const override { return fResources; }
    bool16 AutoShowPanel() const override { return fAutoShow; }

private:
    RsrcID fResources;
    bool fAutoShow;
};

/// The order of the pages is filed under the number of their service.
class PageOrder : public CDialogCreator {
public:
    using CDialogCreator::CDialogCreator;

    RsrcID GetOrderedPanelsRsrcID() const override
    {
        // OrderPages files its list under this same number; the two must agree or the order is not
        // found.
        return Peek<ISelectableDialogSwitcher>(this)->GetDialogServiceID().Get();
    }
};

class PagesController : public CSelectableDialogController {
public:
    using CSelectableDialogController::CSelectableDialogController;

protected:
    void InitializeDialogFields(IActiveContext*) override
    {
        const InterfacePtr<ISelectableDialogSwitcher> switcher{this};
        // The panels are loaded first, because the next call looks one up by its index.
        switcher->LoadDialogPanels();
        // A negative index, when no page is current, becomes 0 and opens the first page; an index
        // of 2 stays 2.
        switcher->SwitchDialogPanelByID(
            switcher->GetPanelWidgetID(std::max(switcher->GetCurrentPanelIndex(), 0)));
    }
};

// Writes the list to a stream in memory and files the bytes as a resource, so the layout is
// whatever xferOne writes for each element. The list is taken by value because the transfer
// functions need elements they can modify.
void AddList(RsrcType type, RsrcID id, auto list, auto xferOne)
{
    MemoryStream stream;
    stream.XferList(list, [&](auto& element) { xferOne(stream, element); });
    The<Resources>().Add(kSamplePlugIn, type, id, stream.GetBytes());
}

void AddIDList(RsrcID id, auto ids)
{
    AddList(kIDListRsrcType, id, std::move(ids), [](ILXStream& stream, auto& each) { stream.XferID(each); });
}

Widget PagesPanel(ClassID boss, const LXString& title, ServiceID service, std::vector<Widget> widgets)
{
    widgets.insert(
        widgets.end(),
        {{kPanelBoss, kPageGroupID, {148, 44, 368, 260}}, OKButton({380, 16}), CancelButton({380, 48})});
    // Captures by value, since it runs on the finished panel after this function has returned. The
    // service has to be set here, before PagesController asks the switcher to load its panels.
    const auto setUp = [=](IControlView* panel) {
        const InterfacePtr<ISelectableDialogSwitcher> switcher{panel};
        switcher->SetDialogServiceID(service, kPageGroupID, kPageListID, kPageTitleID);
        switcher->SetAutoResizable(boss == kSelectableDialogPanelBoss);
    };
    return {.boss = boss,
            .frame = {0, 0, 484, 272},
            .text = title,
            .binding = kBindAll,
            .setUp = setUp,
            .children = std::move(widgets)};
}

} // namespace

void DefineSelectableDialogs()
{
    DefineBoss(kSelectableDialogPanelBoss)
        .Like(kDialogPanelBoss)
        .With<CSelectableDialogSwitcher>()
        .With<PagesController>()
        .With<CSelectableDialogObserver>()
        .With<PageOrder>()
        .With<ClassIDList>();
    // Only the switcher and the observer differ from the list box form; the controller and the
    // page order are inherited.
    DefineBoss(kDropDownDialogPanelBoss)
        .Like(kSelectableDialogPanelBoss)
        .With<DropDownSelDlgSwitcher>()
        .With<DropDownSelDlgObserver>();
    // A page works inside a dialog whose panel has an observer already, so it goes without one.
    DefineBoss(kDialogPageBoss).Like(kDialogPanelBoss).Without(IObserver::kIID);
    DefineBoss(kPageCreatorBoss);

    // The page resources are filed under kSamplePlugIn, and the classes that name them by a bare
    // ID are tied to that same plug-in.
    for (ClassID bossClass : {kSelectableDialogPanelBoss, kDropDownDialogPanelBoss, kPageCreatorBoss})
        SetPlugInOf(bossClass, kSamplePlugIn);
}

void OfferPage(ServiceID service, const Widget& page, bool autoShow)
{
    // The page's widget ID also numbers its view, its list of services and its panel table. Their
    // resource types differ, so they do not collide, but the ID must differ from the service
    // numbers that OrderPages uses for its own ID lists.
    RsrcID id = page.id.Get();
    PluginID plugIn = kSamplePlugIn;
    The<Resources>().AddView(plugIn, id, page);
    AddIDList(id, std::vector{service});
    // An entry consists of the service, the ID of the view and the plug-in that has it, in this
    // order.
    AddList(kPanelViewTableRsrcType, id, std::vector{service}, [&](ILXStream& stream, ServiceID& each) {
        stream.XferID(each);
        stream.XferUInt32(id);
        stream.XferID(plugIn);
    });

    const auto creator = NewBoss(kPageCreatorBoss);
    R8Vector<ServiceID> services;
    // The creator is registered for the services that it reports itself, which is why its
    // resources are filed before it is asked.
    Put<PageCreator>(creator, IPanelCreator::kIID, id, autoShow)->GetServiceIDs(services);
    for (ServiceID each : services)
        RegisterProvider(each, creator);
}

void OrderPages(ServiceID service, const std::vector<ClassID>& pageClasses)
{
    // The list holds the classes of the pages, not their widget IDs, in the order wanted.
    AddIDList(service.Get(), pageClasses);
}

Widget SelectableDialogPanel(const LXString& title, ServiceID service)
{
    return PagesPanel(kSelectableDialogPanelBoss, title, service,
                      {Tree(kStringListBoxBoss, kPageListID, {16, 16, 136, 260}),
                       {kStaticTextBoss, kPageTitleID, {164, 16, 368, 40}}});
}

// Previous and Next stand below OK and Cancel in the same column, at 96 and 128, so the user can
// step through the pages without opening the list.
Widget DropDownDialogPanel(const LXString& title, ServiceID service)
{
    return PagesPanel(kDropDownDialogPanelBoss, title, service,
                      {DropDown(kPageListID, {16, 16, 136, 40}, {" "}),
                       DialogButton(kPreviousPanelButtonWidgetID, {380, 96}, "Previous"),
                       DialogButton(kNextPanelButtonWidgetID, {380, 128}, "Next")});
}

} // namespace sample
