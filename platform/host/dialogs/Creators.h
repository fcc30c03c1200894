#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Resources.h"
#include "platform/win32/Types.h"

// Windows has a macro of this name, which would swallow the operation below.
#undef CreateDialog

class IControlView;
class IDialog;

/// A 32-bit count, and that many IDs.
inline constexpr RsrcType kIDListRsrcType = MakeRsrcType("ILST");
/// A 32-bit count, and that many records of a service, the ID of a view resource and that view's plug-in.
inline constexpr RsrcType kPanelViewTableRsrcType = MakeRsrcType("ILTP");

/// Makes a dialog. On the boss of a selectable dialog's panel, it says in which order the panels appear.
class IDialogCreator : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62E};

    virtual InterfacePtr<IDialog> CreateDialog() = 0;
    virtual RsrcID GetOrderedPanelsRsrcID() const = 0;
    /// Replaces the list by the boss classes of the panels.
    virtual void GetOrderedPanelIDs(R8Vector<ClassID>& panelClasses) = 0;
};

/// Makes one panel. The service registry lists it under the service of each dialog that has the panel.
class IPanelCreator : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62D};

    /// Null when there is no panel for the service.
    virtual InterfacePtr<IControlView> CreatePanel(ServiceID service, bool16 forDialog) = 0;
    virtual InterfacePtr<IControlView> CreatePanelForDialog(ServiceID service) = 0;
    /// Replaces the list by the services under which the creator is to be registered.
    virtual void GetServiceIDs(R8Vector<ServiceID>& services) = 0;
    virtual RsrcID GetPanelRsrcID() const = 0;
    /// With false, the panel has no row until the dialog asks for it.
    virtual bool16 AutoShowPanel() const = 0;
};
