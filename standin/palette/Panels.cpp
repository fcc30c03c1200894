/*
 * Keeps the application's panels by widget ID, shows them in palette widgets and makes such
 * widgets on request. A panel has to be registered before it can be moved into a container; after
 * the move its record and the container's content field point at each other. Containers are
 * remembered as handles and looked up again when needed, so a widget that has died reads as an
 * empty reference. InstallPanels has to run before the rest, since it puts the manager, the
 * utilities and the factory where the other functions query them.
 */
#include "standin/palette/Panels.h"

#include "platform/host/palettes/PaletteFactory.h"
#include "platform/host/xml/XMLGenerator.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/host/DataBase.h"
#include "standin/host/ServiceRegistry.h"
#include "standin/host/Session.h"
#include "standin/palette/PaletteTree.h"

#include <unordered_map>

namespace standin {

namespace {

ZEPSize ToZEP(const LXPoint& size)
{
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

PaletteRef RefOf(HWND handle)
{
    // The handle may outlive its widget; the lookup then finds nothing and the caller gets an
    // empty reference, not a stale one.
    const zep::Widget* widget = zep::Find(handle);
    return widget ? widget->Ref() : PaletteRef{};
}

/// The application's database holds the panels; each palette, toolbar or control bar knows the one it shows.
class PanelManager : public CLXUnknown<IPanelManager> {
public:
    using CLXUnknown::CLXUnknown;

    void Register(IControlView* panel, const PanelTraits& traits)
    {
        const WidgetID id = panel->GetWidgetID();
        // emplace leaves an existing entry alone and reports false, so a duplicate ID fails here
        // before fOrder is touched, and both containers keep naming the same panels.
        Require(fPanels.emplace(id, Panel{panel, traits}).second, "each panel has an ID of its own");
        fOrder.push_back({GetUID(panel), id});
    }

    int32 GetPanelCount() const override { return LengthOf(fOrder); }
    PanelInfo GetNthPanelInfo(int32 index) const override
    {
        return IsIndexIn(fOrder, index) ? fOrder[index] : PanelInfo{};
    }

    IControlView* GetPanelWithID(const WidgetID& id) const override
    {
        // The record holds the view weakly, so a registered ID can still answer null once its view
        // is gone.
        return fPanels.contains(id) ? fPanels.at(id).view.Get() : nullptr;
    }

    bool16 IsPanelResizable(const WidgetID& id) const override
    {
        return fPanels.contains(id) && fPanels.at(id).traits.resizable;
    }

    IControlView* GetPanelShownIn(const PaletteRef& container) const override
    {
        const zep::Widget* widget = zep::Find(container.handle);
        return widget ? widget->content.Get() : nullptr;
    }

    PaletteRef GetPaletteRefOfPanel(const IControlView* panel) const override
    {
        return Knows(panel) ? RefOf(fPanels.at(panel->GetWidgetID()).container) : PaletteRef{};
    }

    void MovePanelInto(IControlView* view, const PaletteRef& parent) override
    {
        zep::Widget* container = zep::Find(parent.handle);
        // Both checks come before the eviction, so a dead parent or an unregistered view leaves
        // everything as it was.
        if (!container || !Knows(view))
            return;

        Panel& panel = fPanels.at(view->GetWidgetID());
        Evict(panel);
        // A tab group does not show a panel itself: a new palette is added to it as a tab and
        // takes the view. Other containers, such as a toolbar, hold the view directly.
        if (container->type == kTabGroupPaletteType)
            container = &Wrap(panel, container->handle);
        // The two sides have to change together, because GetPanelShownIn reads the widget's
        // content while GetPaletteRefOfPanel reads the panel's container.
        container->content = view;
        panel.container = container->handle;
    }

    void FixUpContentOrigin(IControlView* panel, const PaletteRef&) override { panel->MoveTo(kZeroPoint); }

private:
    struct Panel {
        WeakPtr<IControlView> view;
        PanelTraits traits;
        // The widget that shows the panel, null until it is first moved into one.
        HWND container = nullptr;
    };

    bool Knows(const IControlView* panel) const
    {
        // Comparing the pointers as well turns away a view that merely has the same ID as a
        // registered panel.
        return panel && GetPanelWithID(panel->GetWidgetID()) == panel;
    }

    static void Evict(const Panel& panel)
    {
        // A palette goes away with its panel's departure, whereas a toolbar or control bar stays
        // and is only emptied.
        if (ZEPIsPalette(panel.container))
            ZEPWidgetDestroy(panel.container);
        else if (zep::Widget* bar = zep::Find(panel.container))
            bar->content = nullptr;
    }

    static zep::Palette& Wrap(const Panel& panel, HWND tabGroup)
    {
        auto& palette = zep::Add<zep::Palette>(tabGroup);
        palette.labels[kZEPTitleLabel] = TextOf(panel.view.Get());
        palette.minimumSize = ToZEP(panel.traits.minimumSize);
        // The palette starts at the panel's present size, so a panel of 200 by 300 gets a palette
        // of 200 by 300.
        palette.Place({}, ToZEP(panel.view.Get()->GetFrame().Dimensions()));
        return palette;
    }

    std::unordered_map<WidgetID, Panel> fPanels;
    // The map has no order of its own, so this keeps the order of registration that
    // GetNthPanelInfo counts by.
    std::vector<PanelInfo> fOrder;
};

class PaletteUtils : public CLXUnknown<IPaletteUtils> {
public:
    using CLXUnknown::CLXUnknown;

    void GrowPalette(IControlView* panel, const LXPoint& offset) override
    {
        const PaletteRef palette = QueryApplicationService<IPanelManager>()->GetPaletteRefOfPanel(panel);
        // The offset is added to the panel's frame, not to the palette's size: 200 by 300 with an
        // offset of (0, 50) asks for 200 by 350.
        ZEPPaletteChangePreferredSizes(palette.handle, ToZEP(panel->GetFrame().Dimensions() + offset));
    }
};

class PaletteFactory : public CLXUnknown<IPaletteFactory> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 CanCreate(PaletteRefType type) const override
    {
        // The test relies on the numeric order of the types. Tab panel containers are left out;
        // here they come into being when a panel moves into a tab group.
        return type >= kFloatingTabGroupContainerPaletteType && type <= kControlBarPanePaletteType &&
               type != kTabPanelContainerPaletteType;
    }

    bool16 CanWriteXML(PaletteRefType type) const override
    {
        return type == kTabGroupPaletteType && HasInterface(this, IXMLGenerator::kIID);
    }

    PaletteRef CreatePalette(PaletteRefType type, const PaletteRef& parent,
                             const PaletteCreationRecord* record) override
    {
        // Without a record the parameter counts as 0.
        return RefOf(Create(type, parent.handle, record ? record->parameter : 0));
    }

private:
    static HWND Create(PaletteRefType type, HWND parent, int32 parameter)
    {
        const HWND workspace = The<zep::PaletteSystem>().workspace;
        // Stays null for a type that the switch does not handle, which RefOf turns into an empty
        // reference.
        HWND made = nullptr;
        switch (type) {
        case kFloatingTabGroupContainerPaletteType: return zep::NewFloatingTabPane(kZEPContentTabbedPalettes);
        case kToolbarPaletteType: return zep::Add<zep::Toolbar>(workspace).handle;
        case kControlBarPaletteType: return zep::Add<zep::ControlBar>(workspace).handle;
        case kControlBarPanePaletteType:
            return ZEPIsDock(parent) ? zep::Add<zep::ControlBarPane>(parent).handle : nullptr;
        case kTabGroupPaletteType: ZEPTabGroupCreate(parent, nullptr, &made); break;
        case kTabPanePaletteType: ZEPTabPaneCreate(parent, nullptr, ZEPTabPaneMode{parameter}, &made); break;
        // Locations count from 1, and anchors from 0.
        case kDockPaletteType:
            // Location 1 thus becomes anchor 0, and location 3 anchor 2.
            ZEPDockCreate(ZEPDockAnchor{parameter - 1}, kZEPContentTabbedPalettes, &made);
            break;
        default: break;
        }
        return made;
    }
};

} // namespace

IControlView* RegisterPanel(const Widget& tree, const PanelTraits& traits)
{
    return RegisterPanel(Build(tree, GetDataBase(Application())), traits);
}

IControlView* RegisterPanel(IControlView* panel, const PanelTraits& traits)
{
    // This has to come before Register, which records the panel's UID.
    if (!GetDataBase(panel))
        static_cast<DataBase*>(GetDataBase(Application()))->Add(panel);
    As<PanelManager>(Application())->Register(panel, traits);
    return panel;
}

PaletteRef FloatInPalette(IControlView* panel)
{
    const auto manager = QueryApplicationService<IPanelManager>();
    // The manager is handed a tab group, so it wraps the panel in a palette of its own, and that
    // palette is the one answered below.
    manager->MovePanelInto(panel,
                           zep::Add<zep::TabGroup>(zep::NewFloatingTabPane(kZEPContentTabbedPalettes)).Ref());
    return manager->GetPaletteRefOfPanel(panel);
}

int32 ControlSets::GetControlSetCount() const
{
    return Peek<IPanelControlData>(this)->Length();
}

IControlView* ControlSets::GetNthControlSet(int32 index) const
{
    return Peek<IPanelControlData>(this)->GetWidget(index);
}

IControlSets::Indexes ControlSets::GetVisibleIndexes() const
{
    // Indexes that were set win even when the list is empty.
    if (fVisible)
        return *fVisible;

    Indexes showing;
    for (int32 index = 0; index < GetControlSetCount(); ++index) {
        if (GetNthControlSet(index)->GetVisibleState())
            showing.push_back(index);
    }
    return showing;
}

void ControlSets::ApplyVisibleIndexes()
{
    // The list has to be read before the sets are hidden: unless indexes were set, it is made from
    // the visible states and would come out empty.
    const Indexes visible = GetVisibleIndexes();
    for (const auto& set : ChildrenOf(this))
        set->Hide();

    // Each set starts where the one before ends: heights of 20 and 30 put the first at 0, the
    // second at 20 and a third at 50. The order is that of the indexes, and the left edge is kept.
    LXReal top = 0;
    for (const int32 index : visible) {
        IControlView* set = GetNthControlSet(index);
        Require(set, "a visible index names a control set");
        set->MoveTo({set->GetFrame().left, top});
        set->Show();
        top = set->GetFrame().bottom;
    }
}

void InstallPanels()
{
    // The bosses are defined first, because NewBoss below can only make a palette factory from a
    // definition that exists.
    DefineBoss(kApplicationBoss).With<PanelManager>();
    DefineBoss(kUtilsBoss).With<PaletteUtils>();
    DefineBoss(kPaletteFactoryBoss).With<PaletteFactory>();
    RegisterProvider(kPaletteFactoryService, NewBoss(kPaletteFactoryBoss));
}

} // namespace standin
