#pragma once

#include "platform/host/Unknown.h"

class IActionManager;
class ISelectionManager;
class ITrackingState;

/// What the user is working on: the document, view, workspace and selection in front.
class IActiveContext : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x122};

    /// The context's object for that interface ID, as that interface; null when it has none.
    virtual ILXUnknown* GetContextInterface(LXIID iid) const = 0;
    /// Makes the selection, which may be null, that of the context. It is not counted.
    virtual void SetContextSelection(ISelectionManager* selection) = 0;
};

/// The running application. Its managers are further interfaces of its boss.
class IApplication : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IApplication");

    virtual int32 GetMajorVersion() const = 0;
    virtual int32 GetMinorVersion() const = 0;
    virtual int32 GetDotVersion() const = 0;
    /// The action manager, whose boss also carries the menu and shortcut managers.
    virtual InterfacePtr<IActionManager> QueryActionComponent() const = 0;
    /// Whether the user is working in this application, and not in another.
    virtual bool16 IsInForeground() const = 0;
};

/// Marks the workspace of the session or of a document, the boss that carries its preferences and tables.
class IWorkspaceObject : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2201};
};

/// The user's session. Its services are further interfaces of its boss.
class ISession : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISession");

    virtual InterfacePtr<IApplication> QueryApplication() const = 0;
    virtual IActiveContext* GetActiveContext() const = 0;
    virtual InterfacePtr<IWorkspaceObject> QueryWorkspace() const = 0;
    virtual ITrackingState* GetTrackingState() const = 0;
    /// The object of the session whose subject announces changes of the session's settings.
    virtual ILXUnknown* GetSessionObject() const = 0;
};

/// There is always a session while the library is loaded.
ISession* GetExecutionContextSession();

/// A service of the session; null when it has none.
template <class Interface>
InterfacePtr<Interface> QuerySessionService(LXIID iid = Interface::kIID)
{
    return InterfacePtr<Interface>{GetExecutionContextSession(), iid};
}

/// A manager of the application; null when it has none.
template <class Interface>
InterfacePtr<Interface> QueryApplicationService(LXIID iid = Interface::kIID)
{
    return InterfacePtr<Interface>{GetExecutionContextSession()->QueryApplication(), iid};
}

/// The active context's object for the interface; null when it has none.
template <class Interface>
InterfacePtr<Interface> QueryActiveContextInterface()
{
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    return InterfacePtr<Interface>{context ? context->GetContextInterface(Interface::kIID) : nullptr};
}

/// The boss that carries the host's utility interfaces.
class UtilsBoss {
public:
    /// Null when the host has no such utility.
    static InterfacePtr<ILXUnknown> QueryUtils(LXIID iid);

    template <class Interface>
    static InterfacePtr<Interface> QueryUtils()
    {
        return Typed<Interface>(QueryUtils(Interface::kIID));
    }
};
