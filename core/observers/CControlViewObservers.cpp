#include "core/observers/CControlViewObservers.h"

#include "platform/host/Stream.h"
#include "platform/host/Subject.h"

void CControlViewObservers::OnDoAutoAttach(IControlView*)
{
    TellObservers(&IObserver::AutoAttach);
}

void CControlViewObservers::OnDoAutoDetach(IControlView*)
{
    TellObservers(&IObserver::AutoDetach);
}

void CControlViewObservers::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferList(fObserverIDs, [stream](LXIID& iid) { stream->XferID(iid); });
}

void CControlViewObservers::AddObserverID(const LXIID& iid)
{
    if (IndexIn(fObserverIDs, iid) != kNotFound)
        return;

    PreDirty();
    fObserverIDs.push_back(iid);
}

void CControlViewObservers::TellObservers(void (IObserver::*news)())
{
    const auto self = Hold(this);
    // By index, since an observer may add another.
    for (int32 i = 0; i < LengthOf(fObserverIDs); ++i) {
        // The list comes from a stream, and may name any interface.
        if (auto* observer = dynamic_cast<IObserver*>(Peek<ILXUnknown>(this, fObserverIDs[i])))
            (observer->*news)();
    }
}
