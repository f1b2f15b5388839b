#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/ReportReader.h"
#include "lang/LanguageTable.h"
#include "platform/CopyProcess.h"
#include "platform/EventLoop.h"

namespace cli {

// One quintrel-copy process whose report lines are read while `loop` runs. `onEvent` gets each
// report; `onEnd` is called once, after the process has ended and every report it wrote has been
// handed on; from the constructor already when the process cannot be started; from Kill. A process
// that could not start, or that ended without telling how its run ended, is reported as having
// failed, with the system's word on it as the detail, told in `language`.
class CopyChild {
public:
    using OnEvent = ReportReader::OnEvent;
    CopyChild(platform::EventLoop& loop, const std::vector<std::string>& argv,
              lang::LanguageId language, OnEvent onEvent, std::function<void()> onEnd);
    // The process hands its output to this object's reader.
    CopyChild(const CopyChild&) = delete;
    CopyChild& operator=(const CopyChild&) = delete;

    // Asks the process to stop after the block it is writing.
    void Interrupt() { process_.Interrupt(); }
    // Ends the process by force, for a copy that did not stop when asked; its end is told before
    // this returns, whether or not the process is gone yet.
    void Kill() { process_.Kill(); }

private:
    void Ended(const platform::ProcessEnd& end);

    lang::LanguageId language_;
    OnEvent onEvent_;
    std::function<void()> onEnd_;
    bool toldEnd_ = false;  // the run's own end line came
    ReportReader reader_;
    platform::CopyProcess process_;
};

}  // namespace cli
