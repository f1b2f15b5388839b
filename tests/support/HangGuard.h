#pragma once

#include <unistd.h>

// Kills the test program (SIGALRM) when the guarded code has not finished in time, so that a call
// that blocks for ever shows as a failure instead of a test run that never ends.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
