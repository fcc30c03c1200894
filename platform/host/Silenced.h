#pragma once

#include "platform/host/Subject.h"

/// Silences the subject of an object's boss, if it has one, until the end of the scope. It keeps changes from
/// echoing back to the one who makes them.
class Silenced {
public:
    enum Afterwards { kSpeaksAfterwards, kAsBeforeAfterwards };

    explicit Silenced(const ILXUnknown* object, Afterwards afterwards = kSpeaksAfterwards)
        : fSubject(object),
          fStaysSilent(fSubject && afterwards == kAsBeforeAfterwards && fSubject->IsSilenced())
    {
        Switch(/*silent=*/true);
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;
    ~Silenced() { Switch(fStaysSilent); }

private:
    void Switch(bool silent)
    {
        if (fSubject)
            fSubject->Silence(silent);
    }

    InterfacePtr<ISubject> fSubject;
    bool fStaysSilent;
};
