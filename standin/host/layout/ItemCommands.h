#pragma once

#include "platform/host/ReferencePoint.h"
#include "standin/host/Host.h"

#include <map>
#include <unordered_set>

namespace standin {

/// Items that the host's utilities forbid to be transformed, or resized.
struct EditVetoes : HostState {
    std::unordered_set<UID> transform;
    std::unordered_set<UID> resize;
};

/// How the snap targets answer for the reference point, and how deep the bracketed selection changes are.
struct EditState : HostState {
    std::map<int32, IReferencePointData::ReferencePointPosition> targetPositions;
    int32 selectionChangeDepth = 0;
    /// How often a bracket of selection changes has been closed.
    int32 selectionChanges = 0;

    void CheckAtRest() override;
};

/// The commands of platform/host/layout/ItemCommands.h and the utilities around them.
void InstallItemCommands();

} // namespace standin
