#include "cli/CopyRunner.h"

#include "cli/Arguments.h"
#include "cli/ProgressLines.h"

namespace cli {

namespace {
constexpr unsigned kRedrawMs = 200;
}  // namespace

CopyRunner::CopyRunner(EventLoop& loop, CopySettings settings, Mode mode, Screen& screen)
    : settings_(std::move(settings)), mode_(mode), screen_(screen), loop_(loop) {
    loop_.OnStopRequest([this] { Stop(); });
    if (screen_.IsLive()) loop_.Every(kRedrawMs, [this] { Redraw(); });
}

CopyRunner::~CopyRunner() = default;

void CopyRunner::Start(const std::string& name, char letter, const std::string& folder) {
    if (!awake_) awake_.emplace();
    auto job = std::make_unique<Job>();
    job->folder = folder;
    job->progress = std::make_unique<TargetProgress>(name, Clock::now());
    Job& started = *job;
    jobs_.push_back(std::move(job));
    const std::vector<std::string> argv = {settings_.copyProgram,
                                           "--report-lines",
                                           "--package",
                                           settings_.packageDir,
                                           "--language",
                                           std::to_string(settings_.language),
                                           "--letter",
                                           std::string(1, letter),
                                           folder};
    started.child = std::make_unique<CopyChild>(
        loop_, argv,
        [this, &started](const platform::copyprotocol::Event& event) {
            started.progress->Apply(event, Clock::now());
            if (!screen_.IsLive() && event.kind == platform::copyprotocol::Event::Kind::File)
                screen_.Print(FileLine(*started.progress));
        },
        [this, &started] { Ended(started); });
    Redraw();
}

void CopyRunner::Run() {
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) {
        running_ = true;
        loop_.Run();
        running_ = false;
    }
    screen_.ClearLive();
}

void CopyRunner::PrintResults() {
    for (const auto& job : jobs_) PrintResult(*job);
}

void CopyRunner::PrintResult(const Job& job) {
    screen_.Print(ResultLine(*job.progress, CompletedText()));
    if (job.progress->StickBusy())
        screen_.Print(job.progress->Name() + ": " + platform::copyprotocol::kStickBusyText);
    if (!job.ejected) return;
    screen_.Print(job.progress->Name() + ": " +
                  (job.ejected->removable
                       ? lang::LocalText(lang::TXT_SAFE_TO_REMOVE, settings_.language)
                       : "not ejected: " + job.ejected->problem));
}

int CopyRunner::ExitStatus() const {
    for (const auto& job : jobs_)
        if (job->progress->GetState() != TargetProgress::State::Completed) return kExitFailed;
    return kExitCompleted;
}

void CopyRunner::Stop() {
    if (!stopping_) {
        stopping_ = true;
        if (RunningCount() > 0)
            screen_.Print("Stopping: each copy ends after the block it is writing.");
        // A Ctrl+C at the terminal reached the copies too; a signal sent to this program alone is
        // passed on.
        for (const auto& job : jobs_)
            if (!job->ended) job->child->Interrupt();
    }
    QuitWhenDone();
}

void CopyRunner::Ended(Job& job) {
    job.ended = true;
    job.progress->Finish();
    // Only a complete copy is ejected: a failed one is to be written again.
    if (settings_.eject && job.progress->GetState() == TargetProgress::State::Completed)
        job.ejected = platform::EjectDrive(job.folder);
    if (RunningCount() == 0) awake_.reset();
    if (mode_ == Mode::Watch) PrintResult(job);
    Redraw();
    QuitWhenDone();
}

void CopyRunner::Redraw() {
    if (!screen_.IsLive()) return;
    std::vector<std::string> lines;
    for (const auto& job : jobs_)
        if (mode_ == Mode::Copy || !job->ended)
            lines.push_back(LiveLine(*job->progress, CompletedText()));
    if (mode_ == Mode::Watch && !stopping_ && lines.empty())
        lines.push_back("Waiting for sticks; Ctrl+C ends.");
    screen_.ShowLive(std::move(lines));
}

void CopyRunner::QuitWhenDone() {
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) return;
    if (running_) loop_.Quit();
}

std::size_t CopyRunner::RunningCount() const {
    std::size_t running = 0;
    for (const auto& job : jobs_) running += job->ended ? 0 : 1;
    return running;
}

std::string CopyRunner::CompletedText() const {
    return lang::LocalText(lang::TXT_COPY_DONE, settings_.language);
}

}  // namespace cli
