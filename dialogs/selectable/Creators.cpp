#include "dialogs/selectable/Creators.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/Session.h"
#include "platform/host/Stream.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/NodeTheme.h"

namespace {

/// Lists of IDs are the same in every language, and are filed under this locale.
constexpr LXLocaleId kIDListLocale{0, LXLocaleId::kEnglish};

struct PanelViewRecord {
    ServiceID service;
    RsrcID viewID = 0;
    PluginID viewPlugIn;
};

/// Empty when there is no such resource.
template <class Element>
R8Vector<Element> ReadList(const RsrcSpec& resource, auto readOne)
{
    R8Vector<Element> list;
    if (const auto stream = StreamUtil::CreateResourceStreamRead(resource, /*mayBeAbsent=*/true))
        stream->XferList(list, [&](Element& element) { readOne(stream, element); });
    return list;
}

template <class ID>
R8Vector<ID> ReadIDs(PluginID plugIn, RsrcID listID)
{
    return ReadList<ID>({kIDListLocale, plugIn, kIDListRsrcType, listID},
                        [](ILXStream* stream, ID& id) { stream->XferID(id); });
}

R8Vector<PanelViewRecord> ReadPanelViews(PluginID plugIn, RsrcID tableID)
{
    return ReadList<PanelViewRecord>({WLocaleSetting::GetLocale(), plugIn, kPanelViewTableRsrcType, tableID},
                                     [](ILXStream* stream, PanelViewRecord& record) {
                                         stream->XferID(record.service);
                                         stream->XferUInt32(record.viewID);
                                         stream->XferID(record.viewPlugIn);
                                     });
}

PluginID PlugInOfClass(const ILXUnknown* object)
{
    const auto lookup = QuerySessionService<IClassPlugInLookup>();
    const auto description = lookup ? lookup->QueryClassDescription(GetClass(object)) : nullptr;
    return description ? description->GetPluginID(kAnyInterfaceIID) : kInvalidPlugin;
}

} // namespace

InterfacePtr<IDialog> CDialogCreator::CreateDialog()
{
    return nullptr;
}

void CDialogCreator::GetOrderedPanelIDs(R8Vector<ClassID>& panelClasses)
{
    GetOrderedPanelIDs(GetPluginID(this), panelClasses);
}

void CDialogCreator::GetOrderedPanelIDs(PluginID plugIn, R8Vector<ClassID>& panelClasses)
{
    panelClasses.clear();
    if (const RsrcID listID = GetOrderedPanelsRsrcID())
        panelClasses = ReadIDs<ClassID>(plugIn, listID);
}

InterfacePtr<IControlView> CPanelCreator::CreatePanel(ServiceID service, bool16 forDialog)
{
    RsrcSpec view{WLocaleSetting::GetLocale(), kInvalidPlugin, kViewRsrcType};
    GetPanelViewRsrcID(service, view.id, view.plugIn);

    const auto application = GetExecutionContextSession()->QueryApplication();
    auto panel = CreateObjectNoInit<IControlView>(GetDataBase(application), view);
    if (panel) {
        ks_utils::SetThemeForView(panel, forDialog ? kDialogTheme : kPaletteTheme);
        panel->DoPostCreate();
    }
    return panel;
}

InterfacePtr<IControlView> CPanelCreator::CreatePanelForDialog(ServiceID service)
{
    return CreatePanel(service, /*forDialog=*/true);
}

void CPanelCreator::GetServiceIDs(R8Vector<ServiceID>& services)
{
    services = ReadIDs<ServiceID>(PlugInOfClass(this), GetPanelRsrcID());
}

void CPanelCreator::GetPanelViewRsrcID(ServiceID service, RsrcID& viewID, PluginID& viewPlugIn)
{
    const auto table = ReadPanelViews(PlugInOfClass(this), GetPanelRsrcID());
    if (const auto record = std::ranges::find(table, service, &PanelViewRecord::service);
        record != table.end()) {
        viewID = record->viewID;
        viewPlugIn = record->viewPlugIn;
    }
}
