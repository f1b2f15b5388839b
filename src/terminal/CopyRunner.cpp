/*
 * Runs several copies side by side on one GLib main loop. Start adds a job, whose child process
 * feeds its progress from the loop; a timer redraws the live lines from that progress, while a
 * screen that is not live gets a printed line per file. SIGINT and SIGTERM set stopping_ and
 * interrupt the running copies. In Copy mode the loop ends with the last job, in Watch mode only
 * after a stop as well.
 */
#include "terminal/CopyRunner.h"

#include <glib-unix.h>
#include <signal.h>

#include "terminal/Arguments.h"
#include "terminal/ProgressLines.h"

namespace terminal {

namespace {
// Reports only update a job's progress; the live lines follow at most five times a second from
// this timer, however fast the reports come.
constexpr guint kRedrawMs = 200;
}  // namespace

CopyRunner::CopyRunner(CopySettings settings, Mode mode, Screen& screen)
    : settings_(std::move(settings)),
      mode_(mode),
      screen_(screen),
      loop_(g_main_loop_new(nullptr, FALSE)) {
    sources_.push_back(g_unix_signal_add(SIGINT, OnStop, this));
    sources_.push_back(g_unix_signal_add(SIGTERM, OnStop, this));
    if (screen_.IsLive()) sources_.push_back(g_timeout_add(kRedrawMs, OnRedraw, this));
}

CopyRunner::~CopyRunner() {
    // These sources hold a pointer to this runner. They are still attached here because OnStop and
    // OnRedraw always return G_SOURCE_CONTINUE; a handler that removed itself would leave a stale
    // id in sources_.
    for (const guint source : sources_) g_source_remove(source);
    jobs_.clear();
    g_main_loop_unref(loop_);
}

void CopyRunner::Start(const std::string& name, char letter, const std::string& folder) {
    auto job = std::make_unique<Job>();
    job->progress = std::make_unique<TargetProgress>(name, Clock::now());
    // The job is listed before its child exists, since a failed start calls Ended from within the
    // CopyChild constructor. Ended must therefore not use job.child. The reference stays good as
    // jobs_ grows, because the Job itself is on the heap.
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
        argv,
        [this, &started](const platform::copyprotocol::Event& event) {
            started.progress->Apply(event, Clock::now());
            if (!screen_.IsLive() && event.kind == platform::copyprotocol::Event::Kind::File)
                screen_.Print(FileLine(*started.progress));
        },
        [this, &started] { Ended(started); });
    Redraw();
}

void CopyRunner::Run() {
    // If every start failed, the jobs ended before the loop ran and nothing would be left to quit
    // it, so it is not entered.
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) g_main_loop_run(loop_);
    screen_.ClearLive();
}

// For Copy mode; in Watch mode Ended has already printed each result.
void CopyRunner::PrintResults() {
    for (const auto& job : jobs_) screen_.Print(ResultLine(*job->progress, CompletedText()));
}

int CopyRunner::ExitStatus() const {
    // One job that did not complete fails the whole run. With no jobs, as when a watch is stopped
    // before a stick arrives, the status is kExitCompleted.
    for (const auto& job : jobs_)
        if (job->progress->GetState() != TargetProgress::State::Completed) return kExitFailed;
    return kExitCompleted;
}

gboolean CopyRunner::OnStop(gpointer self) {
    auto* runner = static_cast<CopyRunner*>(self);
    if (!runner->stopping_) {
        runner->stopping_ = true;
        if (runner->RunningCount() > 0)
            runner->screen_.Print("Stopping: each copy ends after the block it is writing.");
        // A Ctrl+C at the terminal reached the copies too; a signal sent to this program alone is
        // passed on.
        for (const auto& job : runner->jobs_)
            if (!job->ended) job->child->Interrupt();
    }
    // Ends an idle watch at once; with copies still running, the last call to Ended quits the loop
    // instead.
    runner->QuitWhenDone();
    return G_SOURCE_CONTINUE;
}

gboolean CopyRunner::OnRedraw(gpointer self) {
    static_cast<CopyRunner*>(self)->Redraw();
    return G_SOURCE_CONTINUE;
}

void CopyRunner::Ended(Job& job) {
    // Set first: Redraw and QuitWhenDone below both count on it.
    job.ended = true;
    job.progress->Finish();
    if (mode_ == Mode::Watch) screen_.Print(ResultLine(*job.progress, CompletedText()));
    Redraw();
    QuitWhenDone();
}

void CopyRunner::Redraw() {
    if (!screen_.IsLive()) return;
    std::vector<std::string> lines;
    // Copy mode keeps the lines of ended jobs on show; Watch mode drops them, their results being
    // printed already.
    for (const auto& job : jobs_)
        if (mode_ == Mode::Copy || !job->ended)
            lines.push_back(LiveLine(*job->progress, CompletedText()));
    if (mode_ == Mode::Watch && !stopping_ && lines.empty())
        lines.push_back("Waiting for sticks; Ctrl+C ends.");
    screen_.ShowLive(std::move(lines));
}

void CopyRunner::QuitWhenDone() {
    if (RunningCount() > 0 || (mode_ == Mode::Watch && !stopping_)) return;
    // Ended can get here from Start, before Run has entered the loop.
    if (g_main_loop_is_running(loop_)) g_main_loop_quit(loop_);
}

std::size_t CopyRunner::RunningCount() const {
    std::size_t running = 0;
    for (const auto& job : jobs_) running += job->ended ? 0 : 1;
    return running;
}

std::string CopyRunner::CompletedText() const {
    return LocalText(TXT_COPY_DONE, settings_.language);
}

}  // namespace terminal
