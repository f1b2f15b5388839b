#pragma once

namespace platform {

// A progress bar control.
class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetPos(int position) = 0;
    virtual int GetPos() const = 0;
};

}  // namespace platform
