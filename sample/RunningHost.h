#pragma once

#include "standin/driver/User.h"

namespace sample {

/// A fresh host with the library loaded and the sample plug-in defined, for programs that link both.
class RunningHost {
public:
    RunningHost();
    ~RunningHost() { Stop(); }

    /// Answers what is left over; see Host::Stop.
    std::vector<std::string> Stop();

private:
    standin::Host fHost;
};

} // namespace sample
