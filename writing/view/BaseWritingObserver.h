#pragma once

#include "core/plugin/Export.h"
#include "platform/host/DataBase.h"
#include "platform/host/Subject.h"

#include <vector>

/// The observer of a story text widget. While the widget shows, it hears every subject whose changes may
/// alter what the widget shows: each story that it shows and that its owning object still lists, the session
/// and its object, the owning object and the objects related to it, and the widget itself. A subclass reacts
/// in Update and LazyUpdate, and recomposes with Compose.
///
/// Of itself it handles one change: when the session's text check changes, marked text that the check no
/// longer accepts is cleared.
class GIZMOTRAY_EXPORT BaseWritingObserver : public CObserver {
public:
    explicit BaseWritingObserver(ILXUnknown* boss);
    BaseWritingObserver(const BaseWritingObserver&) = default;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    /// Attaches where it is not attached yet, so that a second call adds nothing.
    void AutoAttach() override;
    /// Also leaves the stories that the widget has stopped showing since it attached.
    void AutoDetach() override;
    ~BaseWritingObserver() override;

protected:
    /// Recomposes the lines of the widget's story from the line that holds start, when the widget composes.
    virtual void Compose(int32 start, int32 end, const ClassID& changeClass);

private:
    struct Subjects;

    Subjects CollectSubjects() const;

    /// The stories that AutoAttach attached to.
    std::vector<UIDRef> fAttachedStories;
};
