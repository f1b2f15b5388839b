#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CopyChild.h"
#include "cli/JsonEvents.h"
#include "cli/Screen.h"
#include "cli/StickRecord.h"
#include "cli/TargetProgress.h"
#include "lang/LanguageTable.h"
#include "platform/Eject.h"
#include "platform/EventLoop.h"
#include "platform/KeepAwake.h"
#include "platform/KnownStick.h"

namespace cli {

struct CopySettings {
    std::string copyProgram;  // quintrel-copy
    std::string packageDir;   // the folder that holds PROG/
    lang::LanguageId language = lang::LNG_EN;
    bool eject = false;   // eject each stick after its complete copy
    bool json = false;    // one JSON object a line for each event, in place of lines for people
    bool verify = false;  // each process checks that its stick holds the package, writing nothing
    bool bell = false;    // the terminal's bell as each stick ends, on a live terminal only
    // The package as it was when the command started: its fingerprint, files (the manifest among
    // them) and bytes; empty and 0 when it could not be read whole.
    std::string fingerprint;
    int packageFiles = 0;
    std::uint64_t packageBytes = 0;
    StickRecord record;  // a line for each drive once it is done with
};

// Copy processes running at once, one per drive, drawn on the screen, while the loop runs. Ctrl+C
// (SIGINT) or SIGTERM stops every run after the block it is writing.
class CopyRunner {
public:
    enum class Mode {
        Copy,   // a fixed set of drives: the results are printed together at the end
        Watch,  // drives come and go: each result is printed when it is there
    };
    CopyRunner(platform::EventLoop& loop, CopySettings settings, Mode mode, Screen& screen);
    ~CopyRunner();
    CopyRunner(const CopyRunner&) = delete;
    CopyRunner& operator=(const CopyRunner&) = delete;

    // Starts writing the drive whose folder stands for `letter` in the messages.
    void Start(const std::string& name, char letter, const std::string& folder);
    // The drive with that letter went away: in Watch its line goes once it has ended. An ejected
    // stick's leaving is its eject's doing: its line stays until its letter is given to another.
    void Left(char letter);
    // Runs until every copy has ended (Copy), or until stopped and every copy has ended (Watch).
    void Run();
    bool Stopping() const { return stopping_; }
    // One line per drive, in the order they were started, each followed by its detail and its
    // eject's (none in JSON, where each end is told).
    void PrintResults();
    // How many drives completed, failed and stopped, in one line (in JSON a summary event).
    void PrintTally();
    // A line for the user that is no progress or result: on standard error in JSON.
    void Notice(const std::string& text);
    // 130 after Ctrl+C stopped the run, whatever else failed; else 1 when any drive failed; else 0.
    int ExitStatus() const;

private:
    struct Job {
        std::unique_ptr<TargetProgress> progress;
        std::unique_ptr<CopyChild> child;
        std::string drive;   // its root, such as E:\, as the messages name it
        std::string folder;  // where it is written
        char letter = 0;
        bool ended = false;
        bool gone = false;                              // the drive went away
        std::optional<platform::HeldDevice> held;       // the device its copy held, once told
        std::future<platform::EjectOutcome> ejecting;   // while its eject runs
        std::optional<platform::EjectOutcome> ejected;  // when it was ejected, or tried to be
        platform::KnownStick stick;                     // for the record, known at its start
    };
    bool Live() const;
    void PrintJson(const Job& job, std::string_view event, std::string_view file = {});
    void Stop();
    void Ended(Job& job);
    // Takes in the ejects that have come to an end.
    void CollectEjects();
    // The drive is done with, its eject included: its result is told.
    void Finished(Job& job);
    void Redraw();
    LiveRow LiveRowOf(const Job& job) const;
    // The sticks that have ended, so far, and in a line.
    Tally CountEnds() const;
    std::string TallyLine() const;
    void PrintResult(const Job& job);
    void Record(const Job& job);
    void QuitWhenDone();
    std::size_t RunningCount() const;
    std::string CompletedText() const;

    CopySettings settings_;
    Mode mode_;
    Screen& screen_;
    platform::EventLoop& loop_;
    bool running_ = false;
    std::vector<std::unique_ptr<Job>> jobs_;
    bool stopping_ = false;
    // Held while any copy runs: the system does not sleep in the middle of a run.
    std::optional<platform::KeepAwake> awake_;
    std::optional<platform::EventLoop::TimerId> ejectPoll_;
};

}  // namespace cli
