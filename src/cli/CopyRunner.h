#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CopyChild.h"
#include "cli/EventLoop.h"
#include "cli/Screen.h"
#include "cli/TargetProgress.h"
#include "lang/LanguageTable.h"
#include "platform/Eject.h"
#include "platform/KeepAwake.h"

namespace cli {

struct CopySettings {
    std::string copyProgram;  // quintrel-copy
    std::string packageDir;   // the folder that holds PROG/
    lang::LanguageId language = lang::LNG_EN;
    bool eject = false;  // eject each stick after its complete copy
};

// Copy processes running at once, one per drive, drawn on the screen, while the loop runs. Ctrl+C
// (SIGINT) or SIGTERM stops every run after the block it is writing.
class CopyRunner {
public:
    enum class Mode {
        Copy,   // a fixed set of drives: the results are printed together at the end
        Watch,  // drives come and go: each result is printed when it is there
    };
    CopyRunner(EventLoop& loop, CopySettings settings, Mode mode, Screen& screen);
    ~CopyRunner();
    CopyRunner(const CopyRunner&) = delete;
    CopyRunner& operator=(const CopyRunner&) = delete;

    // Starts writing the drive whose folder stands for `letter` in the messages.
    void Start(const std::string& name, char letter, const std::string& folder);
    // Runs until every copy has ended (Copy), or until stopped and every copy has ended (Watch).
    void Run();
    bool Stopping() const { return stopping_; }
    // One line per drive, in the order they were started, each followed by its eject's.
    void PrintResults();
    // 0 when every drive completed, 1 when any failed.
    int ExitStatus() const;

private:
    struct Job {
        std::string folder;
        std::unique_ptr<TargetProgress> progress;
        std::unique_ptr<CopyChild> child;
        bool ended = false;
        std::optional<platform::EjectOutcome> ejected;  // when it was ejected, or tried to be
    };
    void Stop();
    void Ended(Job& job);
    void Redraw();
    void PrintResult(const Job& job);
    void QuitWhenDone();
    std::size_t RunningCount() const;
    std::string CompletedText() const;

    CopySettings settings_;
    Mode mode_;
    Screen& screen_;
    EventLoop& loop_;
    bool running_ = false;
    std::vector<std::unique_ptr<Job>> jobs_;
    bool stopping_ = false;
    // Held while any copy runs: the system does not sleep in the middle of a run.
    std::optional<platform::KeepAwake> awake_;
};

}  // namespace cli
