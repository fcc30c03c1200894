#pragma once

#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/host/selection/SelectionManager.h"
#include "standin/host/Bosses.h"

#include <map>

namespace standin {

/// Answers, for each interface ID, the object that it was given. It holds none of them, and announces
/// each new one with a pointer to its ID.
class ActiveContext : public CLXUnknown<IActiveContext> {
public:
    using CLXUnknown::CLXUnknown;

    void SetContextInterface(LXIID iid, const ILXUnknown* object)
    {
        fObjects[iid] = Peek<ILXUnknown>(object, iid);
        Broadcast(this, GetClass(this), kIID, &iid);
    }

    void SetContextSelection(ISelectionManager* selection) override
    {
        SetContextInterface(ISelectionManager::kIID, selection);
    }

    ILXUnknown* GetContextInterface(LXIID iid) const override
    {
        const auto found = fObjects.find(iid);
        return found == fObjects.end() ? nullptr : found->second.Get();
    }

private:
    std::map<LXIID, WeakPtr<ILXUnknown>> fObjects;
};

} // namespace standin
