/*
 * Rebuilds palettes from a workspace file while it is parsed. StartElement and EndElement send
 * each known tag to its Begin or End method, and the fields carry what a start tag said until the
 * end tag applies it. BeginPanel finds the panel, moves it to its parent and notes its state;
 * BeginControlSet adds to those notes; EndPanel uses them. EndTabGroup then selects a tab and sets
 * the closed state, or destroys a group left empty. Elements have to arrive properly nested, since
 * one set of fields serves the current group and panel.
 */
#include "windows/workspace/BasePaletteSAXHandler.h"

#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/host/palettes/WorkspacePanels.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/workspace/PaletteWorkspaceDefs.h"

using namespace PaletteWorkspaceDefs;
using namespace palette_library;

namespace {

constexpr int32 kNoDetailLevel = -1;

// The cast back to unsigned restores IDs above 2147483647, which the file holds as negative
// numbers.
WidgetID ReadWidgetID(const ISAXAttributes* attributes, const char* name, WidgetID defaultID)
{
    return WidgetID{
        static_cast<uint32>(attributes->GetAttributeInt(name, static_cast<int32>(defaultID.Get())))};
}

/// An element says either that it is closed, or that it is not visible.
bool16 ReadClosed(const ISAXAttributes* attributes)
{
    // "closed" wins where both are given. With visible="false" alone the result is closed; with
    // neither attribute it is open.
    const bool16 visible = attributes->GetAttributeBool(kVisibleXMLAttributeName, /*defaultValue=*/true);
    return attributes->GetAttributeBool(kIsClosedXMLAttributeName, !visible);
}

SysSize ReadSize(const ISAXAttributes* attributes, const char* widthName, const char* heightName)
{
    return {attributes->GetAttributeInt(widthName, 0), attributes->GetAttributeInt(heightName, 0)};
}

/// The level, if the controller has it; else kNoDetailLevel.
int32 ReadDetailLevel(const ISAXAttributes* attributes, const char* name,
                      const IPanelDetailController* controller)
{
    const int32 level = attributes->GetAttributeInt(name, kNoDetailLevel);
    // The controller may be null. With three levels, 0 to 2 pass, while 3 or a missing attribute
    // gives kNoDetailLevel.
    return controller && level >= 0 && level < controller->GetNumDetailLevels() ? level : kNoDetailLevel;
}

void ShowListBoxDetailLevel(const ISAXAttributes* attributes, const IControlView* panel)
{
    const InterfacePtr<IPanelDetailController> controller{panel, kListBoxDetailControllerIID};
    const int32 level = ReadDetailLevel(attributes, kListBoxDetailLevelXMLAttributeName, controller);
    // ReadDetailLevel gives kNoDetailLevel for a null controller, so any other level proves that
    // there is one to call.
    if (level != kNoDetailLevel)
        controller->ShowDetailLevel(static_cast<int16>(level));
}

/// The panel that the element names, which its owner is first asked to make if it is a dynamic one.
IControlView* FindPanel(const ISAXAttributes* attributes, const IPanelManager* panels)
{
    WidgetID id = ReadWidgetID(attributes, kIDXMLAttributeName, kUnnamedWidgetID);
    if (attributes->HasAttribute(kDynamicPanelAttributeName)) {
        DynamicPanelRequest request{id, attributes};
        // The request is a local read right after this call, so an answer counts only if it is
        // given during the broadcast. Without one, the ID from the file stays in use.
        Broadcast(panels, kDynamicPanelRequestMsg, IPanelManager::kIID, &request);
        if (request.resultID.IsValid())
            id = request.resultID;
    }
    return id.IsValid() ? panels->GetPanelWithID(id) : nullptr;
}

void ShowControlSets(const IControlView* panel, IControlSets::Indexes visible)
{
    const InterfacePtr<IKit> kit{panel};
    const InterfacePtr<IControlSets> sets{kit ? kit->GetControlSetHolder() : nullptr};
    if (!sets)
        return;

    // The file may come from a time when the panel had more sets.
    const int32 count = sets->GetControlSetCount();
    // remove_if moves the kept indexes to the front in their order, and erase cuts off the rest:
    // with a count of 3, {0, 2, 4} becomes {0, 2}.
    visible.erase(std::remove_if(visible.begin(), visible.end(), [=](int32 index) { return index >= count; }),
                  visible.end());
    sets->SetVisibleIndexes(visible);
    sets->ApplyVisibleIndexes();
}

/// Where the limits contradict each other, the maximum holds.
ZEPSize Limited(const SysSize& wanted, const ZEPSize& minimum, const ZEPSize& maximum)
{
    const ZEPSize size = ToZEP(wanted);
    // The order of the two steps decides conflicts: a width of 0 with limits 120 and 400 gives
    // 120, but with limits 300 and 200 it gives 200. std::clamp would be undefined for the second
    // case.
    return {std::min(std::max(size.width, minimum.width), maximum.width),
            std::min(std::max(size.height, minimum.height), maximum.height)};
}

void SelectTab(const PaletteRef& tabGroup, WidgetID panelID)
{
    const auto panels = QueryApplicationService<IPanelManager>();
    const int32 count = panels ? panels->GetPanelCount() : 0;
    for (int32 index = 0; index < count; ++index) {
        const IPanelManager::PanelInfo info = panels->GetNthPanelInfo(index);
        if (info.widgetID != panelID)
            continue;
        // The manager's list gives only a UID, so the panel is instantiated from it. What gets
        // selected is the palette around the panel, as the tab group's items are palettes.
        if (const auto panel = Instantiate<IControlView>({GetDataBase(panels), info.uid}))
            ZEPTabGroupChangeSelectedTabItem(tabGroup.handle, panels->GetPaletteRefOfPanel(panel).handle);
        return;
    }
}

void FinishTabGroup(const PaletteRef& tabGroup, WidgetID activeTab, bool16 closed)
{
    if (PaletteRefUtils::GetChildCountOfPalette(tabGroup) == 0) {
        ZEPWidgetDestroy(tabGroup.handle);
        // The handle is gone now, so neither the tab nor the closed state may be applied to it.
        return;
    }

    if (activeTab.IsValid())
        SelectTab(tabGroup, activeTab);
    if (closed != PaletteRefUtils::GetIsClosed(tabGroup))
        PaletteRefUtils::ChangeIsClosed(tabGroup, closed);
}

} // namespace

void BasePaletteSAXHandler::StartElement(const WideString&, const WideString&, const WideString& qualifiedName,
                                         ISAXAttributes* attributes)
{
    if (qualifiedName == kTabGroupXMLTag)
        BeginTabGroup(attributes);
    else if (qualifiedName == kPanelXMLTag)
        BeginPanel(attributes);
    else if (qualifiedName == kControlSetXMLTag)
        BeginControlSet(attributes);
}

void BasePaletteSAXHandler::EndElement(const WideString&, const WideString&, const WideString& qualifiedName)
{
    if (qualifiedName == kTabGroupXMLTag)
        EndTabGroup();
    else if (qualifiedName == kPanelXMLTag)
        EndPanel();
    else if (qualifiedName == kControlSetXMLTag)
        EndControlSet();
}

void BasePaletteSAXHandler::BeginTabGroup(ISAXAttributes* attributes)
{
    SetTabGroupInProgress(true);
    // Both values have to wait for EndTabGroup, because there is no palette yet to apply them to.
    fActiveTab = ReadWidgetID(attributes, kActiveTabXMLAttributeName, kInvalidWidgetID);
    fTabGroupClosed = ReadClosed(attributes);
}

void BasePaletteSAXHandler::EndTabGroup()
{
    if (const PaletteRef tabGroup = GetActiveTabGroup(); tabGroup.IsValid())
        FinishTabGroup(tabGroup, fActiveTab, fTabGroupClosed);

    SetTabGroupInProgress(false);
    // Without this, the first panel of the next group would find this group as its parent and join
    // it, and no new group would be made.
    SetActiveTabGroup({});
    fActiveTab = kInvalidWidgetID;
}

void BasePaletteSAXHandler::BeginPanel(ISAXAttributes* attributes)
{
    // Cleared before the lookup, so that a panel that isn't found leaves none active: its control
    // sets and its end tag are then ignored instead of changing the panel before it.
    SetActivePanel(nullptr);
    SetActiveControlSet(kNone);
    fVisibleControlSets.clear();
    fPanelClosed = ReadClosed(attributes);

    const auto panels = QueryApplicationService<IPanelManager>();
    IControlView* panel = panels ? FindPanel(attributes, panels) : nullptr;
    if (!panel)
        return;

    SetActivePanel(panel);
    const PaletteRef parent = FindOrMakeParent(panel);
    panels->MovePanelInto(panel, parent);

    // EndPanel doesn't reset this field. It needn't, since each panel that is found overwrites it
    // here, with kNoDetailLevel if need be.
    fDetailLevel =
        ReadDetailLevel(attributes, kDetailLevelXMLAttributeName, Peek<IPanelDetailController>(panel));
    if (PaletteRefUtils::IsTabGroup(parent))
        ShowListBoxDetailLevel(attributes, panel);
    ReadSizes(attributes);

    if (InterfacePtr<INeverShownFlag> neverShown{panel})
        neverShown->Set(attributes->GetAttributeBool(kNeverShownXMLAttributeName, /*defaultValue=*/false));
    if (InterfacePtr<IHeldInterfaceReceiver> receiver{panel})
        receiver->ReceiveHeldInterface(fHeldInterface, /*options=*/0);
}

void BasePaletteSAXHandler::EndPanel()
{
    IControlView* panel = GetActivePanel();
    if (!panel)
        return;

    ShowControlSetsOrDetailLevel(panel);
    SizeAndClosePalette(panel);

    // ReadSizes leaves these alone for some parents, so a later panel could otherwise take over
    // the size of this one.
    fMinimized = false;
    fSize = fConstrainedSize = {};
    SetActiveControlSet(kNone);
    fVisibleControlSets.clear();
    SetActivePanel(nullptr);
}

void BasePaletteSAXHandler::BeginControlSet(ISAXAttributes* attributes)
{
    if (!GetActivePanel())
        return;

    // Sets are numbered by position, not by their ID: the first goes from kNone to 0. Three
    // elements of which the second is hidden leave {0, 2} in fVisibleControlSets.
    SetActiveControlSet(GetActiveControlSet() + 1);
    if (attributes->GetAttributeBool(kVisibleXMLAttributeName, /*defaultValue=*/true))
        fVisibleControlSets.push_back(GetActiveControlSet());
}

PaletteRef BasePaletteSAXHandler::FindOrMakeParent(IControlView* panel)
{
    // The parent is asked for first, so that only the first panel of a group gets past the next
    // test; later ones find the group stored below.
    const PaletteRef parent = GetParentForPanel(panel);
    if (parent.IsValid() || !IsTabGroupInProgress())
        return parent;
    const PaletteRef container = GetActiveTabGroupContainer();
    if (!container.IsValid())
        return parent;

    const PaletteRef tabGroup = PaletteRefUtils::NewTabGroupPalette(container);
    SetActiveTabGroup(tabGroup);
    return tabGroup;
}

void BasePaletteSAXHandler::ReadSizes(const ISAXAttributes* attributes)
{
    const SysSize size = ReadSize(attributes, kWidthXMLAttributeName, kHeightXMLAttributeName);
    if (!IsTabGroupInProgress()) {
        if (PaletteRefUtils::IsControlBar(GetActivePanelParent()))
            fSize = size;
        return;
    }

    fMinimized = attributes->GetAttributeBool(kMinimizedXMLAttributeName, /*defaultValue=*/false);
    fSize = fConstrainedSize = size;
    // The width speaks for the pair: a constrained height without it is not read, and the normal
    // size serves for both.
    if (attributes->HasAttribute(kConstrainedWidthXMLAttributeName))
        fConstrainedSize =
            ReadSize(attributes, kConstrainedWidthXMLAttributeName, kConstrainedHeightXMLAttributeName);
}

void BasePaletteSAXHandler::ShowControlSetsOrDetailLevel(IControlView* panel)
{
    // One "ControlSet" element is enough to rule out the detail level, even if it is hidden. In
    // that case an empty list is applied, and no set is asked to show.
    if (GetActiveControlSet() >= 0)
        ShowControlSets(panel, fVisibleControlSets);
    else if (InterfacePtr<IPanelDetailController> controller{panel}; controller && fDetailLevel >= 0)
        controller->ShowDetailLevel(static_cast<int16>(fDetailLevel));
}

void BasePaletteSAXHandler::SizeAndClosePalette(IControlView* panel)
{
    const PaletteRef parent = GetActivePanelParent();
    if (PaletteRefUtils::IsToolbar(parent) || PaletteRefUtils::IsControlBar(parent))
        return PaletteRefUtils::ChangeIsClosed(parent, fPanelClosed);

    const auto panels = QueryApplicationService<IPanelManager>();
    if (!panels || !PaletteRefUtils::IsTabGroup(parent))
        return;
    // Within a tab group, the size and the closed state go to the panel's own palette. The group's
    // closed state is separate, and EndTabGroup sets it.
    if (const PaletteRef palette = panels->GetPaletteRefOfPanel(panel); palette.IsValid()) {
        ResizePalette(palette, panel);
        PaletteRefUtils::ChangeIsClosed(palette, fPanelClosed);
    }
}

void BasePaletteSAXHandler::ResizePalette(const PaletteRef& palette, IControlView* panel)
{
    const ZEPSize minimum = Ask(ZEPPaletteGetMinimumSize, palette.handle);
    const ZEPSize maximum = Ask(ZEPPaletteGetMaximumSize, palette.handle);
    const ZEPSize size = Limited(fSize, minimum, maximum);

    // The limits go back as they were read; only the two sizes between them change. The panel
    // itself then gets the normal size, not the constrained one.
    ZEPPaletteChangeSizes(palette.handle, minimum, size, Limited(fConstrainedSize, minimum, maximum), maximum);
    panel->Resize({size.width, size.height}, /*invalidate=*/false);
    ZEPPaletteChangeIsMinimized(palette.handle, fMinimized);
}

void BasePanelSAXHandler::Register(ISAXServices* services, ILXUnknown*)
{
    // The importer is not kept. An override that needs it must also call this method, or fServices
    // stays null.
    fServices = Hold(services);
}
