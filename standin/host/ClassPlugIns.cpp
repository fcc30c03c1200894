/*
 * Keeps one map from boss class to plug-in, which SetPlugInOf fills and which both GetPluginID and
 * the session's class lookup read, so a class has to be registered before either can name its
 * plug-in.
 */
#include "standin/host/ClassPlugIns.h"

#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"

#include <map>

namespace standin {

namespace {

struct ClassOwners : HostState {
    // A class that was not registered gains an entry with a default PluginID here, so callers have
    // to check IsValid.
    PluginID Of(ClassID bossClass) { return plugIns[bossClass]; }

    std::map<ClassID, PluginID> plugIns;
};

class ClassDescription : public CLXUnknown<IClassDescription> {
public:
    ClassDescription(ILXUnknown* boss, PluginID plugIn) : CLXUnknown(boss), fPlugIn(plugIn) {}

    PluginID GetPluginID(LXIID) const override { return fPlugIn; }

private:
    PluginID fPlugIn;
};

class ClassPlugInLookup : public CLXUnknown<IClassPlugInLookup> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IClassDescription> QueryClassDescription(ClassID bossClass) const override
    {
        // Null stands for a class without a valid plug-in. Otherwise a new description boss is
        // made per call.
        const PluginID plugIn = The<ClassOwners>().Of(bossClass);
        return plugIn.IsValid() ? InterfacePtr<IClassDescription>{Make<ClassDescription>(plugIn)} : nullptr;
    }
};

} // namespace

void InstallClassPlugIns()
{
    DefineBoss(kSessionBoss).With<ClassPlugInLookup>();
}

void SetPlugInOf(ClassID bossClass, PluginID plugIn)
{
    The<ClassOwners>().plugIns[bossClass] = plugIn;
}

void ClassIDList::Add(ClassID bossClass, int32 position)
{
    // A position that is no index into the list appends instead.
    fClasses.insert(IsIndexIn(fClasses, position) ? fClasses.begin() + position : fClasses.end(), bossClass);
}

ClassID ClassIDList::GetClassAt(int32 position) const
{
    return IsIndexIn(fClasses, position) ? fClasses[position] : kInvalidClass;
}

} // namespace standin

PluginID GetPluginID(const ILXUnknown* object)
{
    return standin::The<standin::ClassOwners>().Of(GetClass(object));
}
