#pragma once

#include <cstdint>

namespace platform {

// While an object lives, the system is asked not to sleep or suspend for idleness, because sticks
// are being written: a laptop that suspended mid-run would leave a stick half written. A system
// that refuses, or has no such service, only leaves the machine as it was: the run goes on.
class KeepAwake {
public:
    KeepAwake();
    ~KeepAwake();
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

private:
    std::intptr_t hold_ = -1;  // what the platform holds for the request, -1 for nothing
};

}  // namespace platform
