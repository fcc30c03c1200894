#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Subject.h"

/// Follows the boolean data of its own boss. Put a subclass on a button, and fill DoBooleanUpdate.
class GIZMOTRAY_EXPORT CBooleanControlDataObserver : public CObserver {
public:
    using CObserver::CObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    /// Called for each change of state while the observer is attached.
    virtual void DoBooleanUpdate(bool16 /*selected*/) {}
};

/// Follows the tri-state data of its own boss. Put a subclass on a check box, and fill DoTriStateUpdate.
class GIZMOTRAY_EXPORT CTriStateControlDataObserver : public CObserver {
public:
    using CObserver::CObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    /// Called with kSelectedMsg, kUnselectedMsg or kMixedMsg while the observer is attached.
    virtual void DoTriStateUpdate(const ClassID& /*change*/) {}
};
