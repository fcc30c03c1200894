/*
 * Creates the objects of which the host has just one, such as the session and the application, and
 * hands them out through interfaces and free functions. InstallSession describes the classes,
 * StartSession creates the objects and EndSession releases them, in that order. The file-level
 * singletons are the shared state: they answer null before the start and after the end.
 */
#include "standin/host/Session.h"

#include "platform/host/Actions.h"
#include "platform/host/tracking/TrackingServices.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Bosses.h"
#include "standin/host/DataBase.h"
#include "standin/host/Host.h"
#include "standin/host/Subject.h"

namespace standin {

namespace {

/// Stays reachable while its boss ends, because the implementations that end with it may still ask.
template <class Interface>
class Singleton {
public:
    // Surrender leaves the reference with fPointer, which owns it as a bare pointer until End
    // releases it.
    void Start(ClassID bossClass) { fPointer = CreateObject<Interface>(bossClass).Surrender(); }

    void End()
    {
        // Clearing the pointer first would make Get answer null during the release. Start must
        // have run, as the pointer is not checked.
        fPointer->Release();
        fPointer = nullptr;
    }

    Interface* Get() const { return fPointer; }

private:
    Interface* fPointer = nullptr;
};

Singleton<ISession> gSession;
Singleton<IApplication> gApplication;
Singleton<ILXUnknown> gUtilities;
Singleton<IActiveContext> gActiveContext;
Singleton<IActionManager> gActionManager;
Singleton<IWorkspaceObject> gWorkspace;

/// Where the application keeps itself, the session, its tools, its panels and its windows.
struct ApplicationDataBase : HostState {
    void LetGo() override { dataBase.Clear(); }

    DataBase dataBase;
};

class SessionObject : public CLXUnknown<ISession> {
public:
    using CLXUnknown::CLXUnknown;

    // The Query methods give the caller a reference of its own through Hold, while the Get methods
    // lend a bare pointer.
    InterfacePtr<IApplication> QueryApplication() const override { return Hold(gApplication.Get()); }
    IActiveContext* GetActiveContext() const override { return gActiveContext.Get(); }
    InterfacePtr<IWorkspaceObject> QueryWorkspace() const override { return Hold(gWorkspace.Get()); }
    ITrackingState* GetTrackingState() const override { return Peek<ITrackingState>(this); }
    ILXUnknown* GetSessionObject() const override { return gWorkspace.Get(); }
};

class ApplicationObject : public CLXUnknown<IApplication> {
public:
    using CLXUnknown::CLXUnknown;

    int32 GetMajorVersion() const override { return kHostMajorVersion; }
    int32 GetMinorVersion() const override { return kHostMinorVersion; }
    int32 GetDotVersion() const override { return kHostDotVersion; }
    InterfacePtr<IActionManager> QueryActionComponent() const override { return Hold(gActionManager.Get()); }
    bool16 IsInForeground() const override { return true; }
};

} // namespace

void InstallSession()
{
    DefineBoss(kSessionBoss).With<SessionObject>().With<Subject>();
    DefineBoss(kApplicationBoss).With<ApplicationObject>().With<Subject>();
    // It gets no implementation here: InstallShortcuts and InstallAlerts add theirs to this same
    // class.
    DefineBoss(kUtilsBoss);
    DefineBoss(kActiveContextBoss).With<ActiveContext>().With<Subject>();
    DefineBoss(kSessionWorkspaceBoss).With<CLXUnknown<IWorkspaceObject>>().With<Subject>();
}

void StartSession()
{
    gSession.Start(kSessionBoss);
    gUtilities.Start(kUtilsBoss);
    gApplication.Start(kApplicationBoss);
    // Both objects must have been started by now, because Add takes whatever Get answers at this
    // moment.
    The<ApplicationDataBase>().dataBase.Add(gApplication.Get());
    The<ApplicationDataBase>().dataBase.Add(gSession.Get());
    gActionManager.Start(kActionManagerBoss);
    gWorkspace.Start(kSessionWorkspaceBoss);
    gActiveContext.Start(kActiveContextBoss);
}

void EndSession()
{
    // This is the exact reverse of StartSession, so each object outlives those started after it
    // and the session goes last.
    gActiveContext.End();
    gWorkspace.End();
    gActionManager.End();
    gApplication.End();
    gUtilities.End();
    gSession.End();
}

ISession* Session()
{
    return gSession.Get();
}

IApplication* Application()
{
    return gApplication.Get();
}

ILXUnknown* Utilities()
{
    return gUtilities.Get();
}

} // namespace standin

ISession* GetExecutionContextSession()
{
    return standin::Session();
}

InterfacePtr<ILXUnknown> UtilsBoss::QueryUtils(LXIID iid)
{
    // Asks the one utilities boss for the interface, which is how callers reach what the install
    // functions added to kUtilsBoss.
    return InterfacePtr<ILXUnknown>{standin::Utilities(), iid};
}
