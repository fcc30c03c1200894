#pragma once

#include "tests/tools/tracking/DragTest.h"
#include "tools/tracking/CTracker.h"

/// Stands in for the trackers to which a tracker hands a press, and notes that it had it.
struct HandedTracker : CTracker {
    HandedTracker(ILXUnknown* boss, DragTest* test) : CTracker(boss), test(test) {}

    bool16 DoBeginTracking(IEvent*) override
    {
        test->Note("handed", fStartPoint);
        test->tracker = this;
        return true;
    }

    DragTest* test;
};

inline constexpr ClassID kHandedTrackerBoss = ClassID::Named("HandedTrackerBoss");

/// From now on the registry hands the trackers of that kind out as HandedTrackers of the test.
inline void HandKindTo(DragTest* test, ClassID kind)
{
    standin::DefineBoss(kHandedTrackerBoss)
        .Like(sample::kTrackerBoss)
        .With<HandedTracker>(ITracker::kIID, test);
    standin::The<standin::Tracking>().Register(kLayoutViewBoss, kind, kHandedTrackerBoss);
}
