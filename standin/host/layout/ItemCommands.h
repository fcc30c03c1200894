#pragma once

#include "platform/host/ReferencePoint.h"
#include "platform/host/layout/ItemCommands.h"
#include "standin/host/Host.h"

#include <map>
#include <unordered_set>

namespace standin {

/// The command that IDuplicateCmdUtils makes to duplicate items.
inline constexpr ClassID kDuplicateItemsCmdBoss = ClassID::Named("DuplicateItemsCmdBoss");

/// Items that the host's utilities forbid to be transformed, or resized.
struct EditVetoes : HostState {
    std::unordered_set<UID> transform;
    std::unordered_set<UID> resize;
};

/// How the snap targets answer for the reference point, and how deep the bracketed selection changes are.
struct EditState : HostState {
    std::map<int32, IReferencePointData::ReferencePointPosition> targetPositions;
    int32 selectionChangeDepth = 0;

    void CheckAtRest() override;
};

/// Also serves a tracker's boss, for the points that its sprite shows as selected.
struct PathPointData : CLXUnknown<IPathPointData> {
    using CLXUnknown::CLXUnknown;

    void SetPathSelection(const PathSelectionList& points) override { selection = points; }
    const PathSelectionList& GetPathSelection() const override { return selection; }

    R8Vector<PointSelector> GetPointSelectors(const UIDRef& item) const override
    {
        const auto entry = std::ranges::find_if(selection, [&](const auto& each) { return each.key == item; });
        return entry == selection.end() ? R8Vector<PointSelector>{} : entry->value;
    }

    void AddPointSelector(const UIDRef& item, const PointSelector& point) override
    {
        auto entry = std::ranges::find_if(selection, [&](const auto& each) { return each.key == item; });
        if (entry == selection.end())
            entry = selection.insert(selection.end(), {item, {}});
        entry->value.push_back(point);
    }

    void Clear() override { selection.clear(); }

    PathSelectionList selection;
};

/// The commands of platform/host/layout/ItemCommands.h and the utilities around them.
void InstallItemCommands();

} // namespace standin
