/*
 * Keeps story views composed while their text changes. An insertion or removal reaches the
 * observer on the view, which recomposes the changed range and then wakes the compose task on the
 * window for the rest.
 */
#include "sample/writing/TextViews.h"

#include "platform/host/text/TextModel.h"
#include "platform/toolkit/IControlView.h"
#include "sample/Widgets.h"
#include "standin/host/text/Story.h"
#include "standin/host/text/StoryView.h"
#include "writing/view/BaseComposeTask.h"
#include "writing/view/BaseWritingObserver.h"
#include "writing/view/CGalleyDisplayData.h"
#include "writing/view/CWritingPanorama.h"
#include "writing/view/StoryViewData.h"

using namespace standin;

namespace sample {

namespace {

/// Recomposes from each change of a shown story, and has the window catch up in idle time.
class StoryObserver : public BaseWritingObserver {
public:
    using BaseWritingObserver::BaseWritingObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override
    {
        BaseWritingObserver::Update(change, subject, protocol, changedBy);
        // Only these two changes of the text model are read as carrying a Range. For others
        // changedBy may point to something else, so they must leave before the cast.
        if (protocol != ITextModel::kIID || (change != kTextInsertedMsg && change != kTextRemovedMsg))
            return;

        const auto& changed = *static_cast<const ITextModel::Range*>(changedBy);
        // A change that starts at 5 and ends at 8 is composed from 5 to 8.
        Compose(changed.start, changed.End(), change);
        // The task sits on the window's boss, so it is looked up outwards from the view. When none
        // is found, the range above is composed all the same.
        if (const auto task = QueryEnclosing<IIdleTask>(this))
            task->InstallTask(/*delay=*/0);
    }
};

} // namespace

void DefineTextViews()
{
    DefineBoss(kStoryViewBoss)
        .With<CWritingPanorama>(IPanorama::kIID, /*pushTransform=*/true)
        .With<StoryObserver>(IObserver::kIID)
        .With<CGalleyDisplayData>()
        .With<BaseStoryThreadData>();
    DefineBoss(kWindowBoss).With<BaseComposeTask>();
}

} // namespace sample
