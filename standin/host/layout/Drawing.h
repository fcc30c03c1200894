#pragma once

#include "platform/host/layout/Drawing.h"
#include "standin/host/Host.h"

#include <functional>
#include <unordered_set>

namespace standin {

/// What the draw managers of all ports share.
struct Drawing : HostState {
    void CheckAtRest() override;

    std::unordered_set<UID> disabledItems;
    bool isOff = false;
    /// What a plug-in would register. Each may be empty.
    std::function<bool(const IShape* shape)> filter;
    std::function<bool(ClassID event, int32 flags, HitRecord& record, bool16& hit)> onHitEvent;
};

void InstallDrawing();

} // namespace standin
