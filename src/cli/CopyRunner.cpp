/*
 * Keeps one job per drive and carries it from its start to its recorded end. Start launches a
 * child whose events update the job's progress; the child's end leads to Ended, which either
 * starts an eject on another thread, gathered later by CollectEjects, or goes straight to
 * Finished. Finished records and tells the result, then lets the loop quit once nothing runs. Jobs
 * stay in the list after their end, since the results, the tally and the exit status are read from
 * them after Run.
 */
#include "cli/CopyRunner.h"

#include <chrono>
#include <cstdio>

#include "cli/ExitStatus.h"
#include "cli/ProgressLines.h"
#include "cli/RecordLine.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/DriveRoot.h"

namespace cli {

namespace {
constexpr unsigned kRedrawMs = 200;
// A copy asked to stop has this long to end by itself before it is ended by force and left
// behind, so that the program ends within two seconds of Ctrl+C whatever its sticks do, also on a
// busy machine.
constexpr unsigned kStopGraceMs = 1000;
// How often ejects running on their threads are looked at.
constexpr unsigned kEjectPollMs = 50;

// The device the copy held is ejected, and only while the target still leads to it.
platform::EjectOutcome EjectHeld(const std::optional<platform::HeldDevice>& held,
                                 const std::string& target) {
    // Without a device told by the copy there is nothing to check the target against, so the eject
    // is refused instead of trusting the path.
    if (!held) return platform::EjectOutcome().Refused(platform::kEjectUnknownDevice);
    return platform::EjectDrive(*held, target);
}
}  // namespace

CopyRunner::CopyRunner(platform::EventLoop& loop, CopySettings settings, Mode mode, Screen& screen)
    : settings_(std::move(settings)), mode_(mode), screen_(screen), loop_(loop) {
    // The callbacks hold this object's address, so the loop must not run on after the runner is
    // gone.
    loop_.OnStopRequest([this] { Stop(); });
    if (Live()) loop_.Every(kRedrawMs, [this] { Redraw(); });
    if (!settings_.json && !settings_.fingerprint.empty())
        screen_.Print(PackageLine(settings_.fingerprint, settings_.language));
}

bool CopyRunner::Live() const {
    // JSON output gets no live rows even on a terminal, where they would mix with the objects.
    return screen_.IsLive() && !settings_.json;
}

void CopyRunner::Notice(const std::string& text) {
    if (settings_.json) {
        platform::WriteText(stderr, text + "\n");
    } else {
        screen_.Print(text);
    }
}

CopyRunner::~CopyRunner() = default;

void CopyRunner::Start(const std::string& name, char letter, const std::string& folder) {
    // One hold serves all jobs. Finished drops it when nothing runs, and a later Start in Watch
    // takes it again.
    if (!awake_) awake_.emplace();
    auto job = std::make_unique<Job>();
    job->progress = std::make_unique<TargetProgress>(
        name, settings_.packageBytes,
        settings_.verify ? TargetProgress::Phase::Verifying : TargetProgress::Phase::Writing);
    job->drive = platform::DriveRootOf(letter);
    job->folder = folder;
    job->letter = letter;
    // A letter is given again only once its drive has gone, an ejected one too.
    for (const auto& earlier : jobs_)
        if (earlier->letter == letter) earlier->gone = true;
    // Looked up now, since the stick may be out again by the time Record needs it.
    job->stick = platform::KnownStickAt(folder);
    // The callbacks below keep this reference. It stays valid when jobs_ grows, because the vector
    // moves only the pointers and no job is ever erased.
    Job& started = *job;
    jobs_.push_back(std::move(job));
    // Before the process starts: one that cannot start ends at once.
    if (settings_.json) PrintJson(started, "started");
    std::vector<std::string> argv = {settings_.copyProgram,
                                     "--report-lines",
                                     "--package",
                                     settings_.packageDir,
                                     "--language",
                                     std::to_string(settings_.language),
                                     "--letter",
                                     std::string(1, letter),
                                     folder};
    // Goes in right behind the program's name, which has to stay first; the folder stays last.
    if (settings_.verify) argv.insert(argv.begin() + 1, "--verify");
    // When the process cannot start, Ended runs inside this call, before child is assigned.
    // Nothing on that path may use child, and Stop leaves it alone because the job has ended by
    // then.
    started.child = std::make_unique<CopyChild>(
        loop_, argv, settings_.language,
        [this, &started](const update::copyprotocol::Event& event) {
            // Applied first, so that the lines printed below already count this event.
            started.progress->Apply(event, Clock::now());
            using Kind = update::copyprotocol::Event::Kind;
            if (event.kind == Kind::Held) started.held = {event.device, event.text};
            if (settings_.json) {
                if (event.kind == Kind::File) PrintJson(started, "file", event.text);
                if (event.kind == Kind::Bytes || event.kind == Kind::Checked)
                    PrintJson(started, "progress");
                if (event.kind == Kind::Verified) PrintJson(started, "verified", event.text);
            } else if (!Live() && event.kind == Kind::File) {
                // Without live rows, as when the output goes to a file, a line for each file shows
                // the progress instead.
                screen_.Print(FileLine(*started.progress));
            }
        },
        [this, &started] { Ended(started); });
    Redraw();
}

// A job still copying is marked too, and Redraw keeps its row until it has ended. A stick whose
// eject was refused is marked like one never ejected.
void CopyRunner::Left(char letter) {
    for (const auto& job : jobs_)
        if (job->letter == letter && !job->ejecting.valid() &&
            !(job->ejected && job->ejected->removable))
            job->gone = true;
    Redraw();
}

void CopyRunner::PrintJson(const Job& job, std::string_view event, std::string_view file) {
    screen_.Print(JsonEventLine(job.drive, job.folder, *job.progress, event, file, CompletedText(),
                                {settings_.fingerprint, settings_.packageFiles},
                                settings_.language));
}

void CopyRunner::Run() {
    // When every copy failed to start, the ends came before this call and no later event would
    // quit the loop, so it must not be entered at all.
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) {
        running_ = true;
        loop_.Run();
        running_ = false;
    }
    screen_.ClearLive();
}

void CopyRunner::PrintResults() {
    if (settings_.json) return;  // each drive's end is an event of its own
    for (const auto& job : jobs_) PrintResult(*job);
}

void CopyRunner::PrintResult(const Job& job) {
    screen_.Print(
        ResultLine(*job.progress, CompletedText(), settings_.fingerprint, settings_.language));
    if (job.ejected)
        screen_.Print(EjectLine(*job.progress, *job.ejected,
                                lang::LocalText(lang::TXT_SAFE_TO_REMOVE, settings_.language),
                                settings_.language));
}

Tally CopyRunner::CountEnds() const {
    // A running drive is in no count, so the sum can be below the number of jobs: of three drives,
    // one running, one completed and one failed give 1 completed, 0 stopped, 1 failed. A drive
    // whose eject still runs already counts as completed.
    Tally tally;
    for (const auto& job : jobs_) {
        switch (job->progress->GetState()) {
            case TargetProgress::State::Running:
                break;
            case TargetProgress::State::Completed:
                ++tally.completed;
                break;
            case TargetProgress::State::Stopped:
                ++tally.stopped;
                break;
            case TargetProgress::State::Failed:
                ++tally.failed;
                break;
        }
    }
    return tally;
}

std::string CopyRunner::TallyLine() const {
    return TallyText(CountEnds(), settings_.verify, settings_.language);
}

void CopyRunner::PrintTally() {
    screen_.Print(settings_.json ? JsonSummaryLine(CountEnds()) : TallyLine());
}

int CopyRunner::ExitStatus() const {
    // Without any drive the list is empty, and the status then rests on the stop request alone.
    std::vector<TargetProgress::State> ends;
    for (const auto& job : jobs_) ends.push_back(job->progress->GetState());
    return ExitStatusOf(stopping_, mode_ == Mode::Watch, ends);
}

void CopyRunner::Stop() {
    if (!stopping_) {
        // Set before any child is interrupted, because Ended hands this flag to Finish. It also
        // makes a second Ctrl+C send no new interrupts and set no second timer.
        stopping_ = true;
        if (RunningCount() > 0) Notice(lang::TerminalText(lang::TTX_STOPPING, settings_.language));
        // A Ctrl+C at the terminal reached the copies too; a signal sent to this program alone is
        // passed on.
        for (const auto& job : jobs_)
            if (!job->ended) job->child->Interrupt();
        if (RunningCount() > 0) {
            // Kill tells the end before it returns, so Ended runs in the middle of this loop over
            // jobs_. Nothing reached from Ended may add or remove jobs.
            loop_.After(kStopGraceMs, [this] {
                for (const auto& job : jobs_)
                    if (!job->ended) job->child->Kill();
            });
        }
    }
    // Ends an idle Watch at once; with drives still busy, the last one's Finished quits the loop
    // instead.
    QuitWhenDone();
}

void CopyRunner::Ended(Job& job) {
    job.ended = true;
    // Settles the state that the eject, the record and the result line go by, so it comes before
    // all of them.
    job.progress->Finish(stopping_);
    // Only a complete copy is ejected: a failed one is to be written again. The eject waits for
    // the system, so it runs on a thread of its own while the other drives' lines go on.
    if (settings_.eject && job.progress->GetState() == TargetProgress::State::Completed) {
        // std::async copies the device and the folder, so the thread reads nothing of the job
        // while the loop goes on using it.
        job.ejecting = std::async(std::launch::async, EjectHeld, job.held, job.folder);
        // One timer looks after all ejects, however many drives finish close together.
        if (!ejectPoll_) ejectPoll_ = loop_.Every(kEjectPollMs, [this] { CollectEjects(); });
        Redraw();
        // Until the eject is collected the valid future keeps this drive counted as running, so
        // the loop goes on and the system stays awake.
        return;
    }
    Finished(job);
}

void CopyRunner::CollectEjects() {
    bool waiting = false;
    for (const auto& job : jobs_) {
        if (!job->ejecting.valid()) continue;
        // A wait of zero only asks whether the result is there and does not hold up the loop.
        if (job->ejecting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            waiting = true;
            continue;
        }
        // get() leaves the future invalid, which takes the drive out of RunningCount. Finished
        // relies on that to release awake_ and to quit, and it prints the outcome stored here.
        job->ejected = job->ejecting.get();
        Finished(*job);
    }
    // Clearing the id matters as much as cancelling: Ended starts a new timer only when none is
    // set.
    if (!waiting && ejectPoll_) {
        loop_.Cancel(*ejectPoll_);
        ejectPoll_.reset();
    }
}

void CopyRunner::Finished(Job& job) {
    // This job no longer counts here, so zero means that it was the last one busy.
    if (RunningCount() == 0) awake_.reset();
    Record(job);
    if (settings_.json) {
        const TargetProgress::State state = job.progress->GetState();
        PrintJson(job, state == TargetProgress::State::Completed ? "done"
                       : state == TargetProgress::State::Stopped ? "stopped"
                                                                 : "failed");
        if (job.ejected)
            screen_.Print(JsonEjectLine(job.drive, job.folder, *job.ejected, settings_.language));
    } else if (mode_ == Mode::Watch) {
        PrintResult(job);
    }
    if (settings_.bell && Live()) screen_.Bell();
    Redraw();
    QuitWhenDone();
}

void CopyRunner::Record(const Job& job) {
    const std::string completed = CompletedText();
    RecordedStick recorded;
    recorded.time = std::chrono::system_clock::now();
    // A verifying run is recorded as such in either mode; the mode tells only the writing runs
    // apart.
    recorded.command = settings_.verify ? "verify" : mode_ == Mode::Copy ? "copy" : "watch";
    recorded.drive = job.drive;
    recorded.folder = job.folder;
    recorded.stick = job.stick;
    recorded.fingerprint = settings_.fingerprint;
    recorded.completedText = completed;
    recorded.language = settings_.language;
    // An eject that was tried and refused is recorded as not ejected.
    recorded.ejected = job.ejected && job.ejected->removable;
    settings_.record.Append(RecordLine(recorded, *job.progress), settings_.language);
}

void CopyRunner::Redraw() {
    if (!Live()) return;
    std::vector<LiveRow> lines;
    // In Watch a stick keeps its line while it is there, its end included.
    for (const auto& job : jobs_)
        if (mode_ == Mode::Copy || !job->ended || job->ejecting.valid() || !job->gone)
            lines.push_back(LiveRowOf(*job));
    if (mode_ == Mode::Watch) {
        // The waiting row stands in for drives, so it goes once a row is shown, and also once a
        // stop is asked.
        if (!stopping_ && lines.empty())
            lines.push_back({lang::TerminalText(lang::TTX_WAITING, settings_.language)});
        if (!jobs_.empty()) lines.push_back({TallyLine()});
    }
    screen_.ShowLive(std::move(lines));
}

LiveRow CopyRunner::LiveRowOf(const Job& job) const {
    // The first match wins. The running eject has to be asked about before the missing outcome:
    // while it runs there is no outcome yet, and the row would read as if no eject had been asked
    // for.
    const EjectState eject = settings_.verify         ? EjectState::Nothing
                             : job.ejecting.valid()   ? EjectState::Ejecting
                             : !job.ejected           ? EjectState::NotAsked
                             : job.ejected->removable ? EjectState::Ejected
                                                      : EjectState::NotEjected;
    return LiveLine(*job.progress, eject, screen_.Width(), settings_.language);
}

void CopyRunner::QuitWhenDone() {
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) return;
    // An end can come from within Start, before Run has entered the loop; there is nothing to quit
    // then, and Run checks the count itself.
    if (running_) loop_.Quit();
}

std::size_t CopyRunner::RunningCount() const {
    std::size_t running = 0;
    // A drive counts until its copy has ended and its eject is collected: one copying, one
    // ejecting and one finished make 2.
    for (const auto& job : jobs_) running += job->ended && !job->ejecting.valid() ? 0 : 1;
    return running;
}

std::string CopyRunner::CompletedText() const {
    if (settings_.verify)
        return lang::TerminalText(lang::TTX_STICK_HOLDS_PACKAGE, settings_.language);
    return lang::LocalText(lang::TXT_COPY_DONE, settings_.language);
}

}  // namespace cli
