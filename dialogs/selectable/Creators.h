#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/Creators.h"

/// Gives a selectable dialog the order of its panels. Put a subclass on the boss of the dialog's panel, and
/// have it name an 'ILST' resource of its own plug-in that lists the panels' boss classes. Without such a
/// list, the panels appear in the order in which their creators were registered.
class GIZMOTRAY_EXPORT CDialogCreator : public CLXUnknown<IDialogCreator> {
public:
    using CLXUnknown::CLXUnknown;

    /// Makes no dialog.
    InterfacePtr<IDialog> CreateDialog() override;
    /// 0 stands for no resource.
    RsrcID GetOrderedPanelsRsrcID() const override { return 0; }
    void GetOrderedPanelIDs(R8Vector<ClassID>& panelClasses) override;
    virtual ~CDialogCreator() = default;

protected:
    /// For a subclass whose list is in another plug-in.
    void GetOrderedPanelIDs(PluginID plugIn, R8Vector<ClassID>& panelClasses);
};

/// Offers one panel to selectable dialogs. A subclass answers, in GetPanelRsrcID, the ID of two resources of
/// its own plug-in: the 'ILST' list of the services that it provides, and the 'ILTP' table that names the
/// panel's view resource for each of them. Nothing is cached.
///
/// A panel's text is its name, and its boss may have a CDialogController of its own.
class GIZMOTRAY_EXPORT CPanelCreator : public CLXUnknown<IPanelCreator> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IControlView> CreatePanel(ServiceID service, bool16 forDialog) override;
    InterfacePtr<IControlView> CreatePanelForDialog(ServiceID service) override;
    void GetServiceIDs(R8Vector<ServiceID>& services) override;
    RsrcID GetPanelRsrcID() const override { return 0; }
    bool16 AutoShowPanel() const override { return true; }
    virtual ~CPanelCreator() = default;

protected:
    /// Answers the table's first record for the service. Without one, it leaves both values alone.
    virtual void GetPanelViewRsrcID(ServiceID service, RsrcID& viewID, PluginID& viewPlugIn);
};
