#include "core/observers/ControlDataObservers.h"

#include "platform/toolkit/ButtonData.h"

void CBooleanControlDataObserver::Update(const ClassID& change, ISubject*, const LXIID&, void*)
{
    if (change == kSelectedMsg || change == kUnselectedMsg)
        DoBooleanUpdate(change == kSelectedMsg);
}

void CBooleanControlDataObserver::AutoAttach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->AttachObserver(this, IBooleanControlData::kIID);
}

void CBooleanControlDataObserver::AutoDetach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->DetachObserver(this, IBooleanControlData::kIID);
}

void CTriStateControlDataObserver::Update(const ClassID& change, ISubject*, const LXIID&, void*)
{
    if (change == kSelectedMsg || change == kUnselectedMsg || change == kMixedMsg)
        DoTriStateUpdate(change);
}

void CTriStateControlDataObserver::AutoAttach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->AttachObserver(this, ITriStateControlData::kIID);
}

void CTriStateControlDataObserver::AutoDetach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->DetachObserver(this, ITriStateControlData::kIID);
}
