#pragma once

#include "platform/host/tracking/Tools.h"
#include "platform/host/tracking/TrackerData.h"
#include "platform/host/tracking/TrackingServices.h"
#include "standin/host/Host.h"

#include <map>

namespace standin {

/// What stands behind the services on which a drag runs.
struct Tracking : HostState {
    /// From now on the registry answers that class and kind with a new boss; kInvalidClass ends that.
    void Register(ClassID objectClass, ClassID kind, ClassID trackerBoss)
    {
        trackers[{objectClass, kind}] = trackerBoss;
    }
    void CheckAtRest() override;

    std::map<std::pair<ClassID, ClassID>, ClassID> trackers;
    /// In milliseconds.
    uint32 holdDelay = 600;
    bool cascadesWithoutLimit = false;
    bool isTracking = false;
    int32 viewTrackingDepth = 0;
    int32 cursorState = ICursorUtils::kNoTrackingCursorState;
    /// What the diagnostic hook has been told.
    std::vector<DiagLogHookUtils::TrackingStage> log;
};

/// The tools, which it holds.
struct ToolBox : HostState {
    /// Adds the tool if it is new, and makes it the chosen one of its type.
    void Choose(ITool* tool);
    void LetGo() override;

    std::vector<InterfacePtr<ITool>> tools;
    std::map<ClassID, ITool*> chosenByType;
    /// The one that was chosen last.
    ITool* latest = nullptr;
};

struct DynamicTrackerData : CLXUnknown<IDynamicTrackerData> {
    using CLXUnknown::CLXUnknown;

    void BeginTracking(const LXPoint& point, const TrackingEffect& effect) override
    {
        report = {kBeginning, point, point, effect};
    }
    void ContinueTracking(const LXPoint& start, const LXPoint& point, const TrackingEffect& effect) override
    {
        report = {kContinuing, start, point, effect};
    }
    void EndTracking(const LXPoint& start, const LXPoint& point, const TrackingEffect& effect) override
    {
        report = {kEnding, start, point, effect};
    }
    LXPoint GetStartPoint() const override { return report.start; }
    LXPoint GetCurrentPoint() const override { return report.current; }
    std::optional<CreationGrid> GetGrid() const override { return grid; }
    void SetGridRows(int32 rows) override { ChangeGrid(&CreationGrid::rows, rows); }
    void SetGridColumns(int32 columns) override { ChangeGrid(&CreationGrid::columns, columns); }
    void SetGridFrame(const LXRect& frame) override { ChangeGrid(&CreationGrid::frame, frame); }
    void SetGridInsets(const LXRect& insets) override { ChangeGrid(&CreationGrid::insets, insets); }
    void SetHorizontalGutter(LXReal gutter) override { ChangeGrid(&CreationGrid::horizontalGutter, gutter); }
    void SetVerticalGutter(LXReal gutter) override { ChangeGrid(&CreationGrid::verticalGutter, gutter); }
    void SetGridDrawn(bool16 drawn) override
    {
        isGridDrawn = drawn;
        grid = drawn ? std::optional{gridSettings} : std::nullopt;
    }

    /// What it was last told.
    struct Report {
        TrackingState state = kIdle;
        LXPoint start;
        LXPoint current;
        TrackingEffect effect = kNoEffect;
    } report;
    /// Shown while it is drawn; a test may also set it itself.
    std::optional<CreationGrid> grid;
    CreationGrid gridSettings;
    bool isGridDrawn = false;

private:
    template <class Value>
    void ChangeGrid(Value CreationGrid::*field, const Value& value)
    {
        gridSettings.*field = value;
        if (isGridDrawn)
            grid = gridSettings;
    }
};

void InstallTracking();

} // namespace standin
