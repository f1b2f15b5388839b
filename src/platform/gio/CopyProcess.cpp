// Copy processes on Linux (they die with this program through PR_SET_PDEATHSIG), watched in
// GLib's default main context.

#include "platform/CopyProcess.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

const char* const kCopyProgramFile = "quintrel-copy";

namespace {

// Runs in the copy process before it starts: the system kills it when this program ends, however
// it ends (kill -9, a hang-up), so that no copy writes on unsupervised. The run then never names
// its manifest. Should this program have ended before the request took hold, the copy ends now.
void DieWithParent(gpointer parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != static_cast<pid_t>(reinterpret_cast<std::intptr_t>(parent))) ::_exit(127);
}

// A wait status in words: "exit status 3", "signal 9 (Killed)".
std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

struct CopyProcess::Impl {
    OnOutput onOutput;
    OnEnd onEnd;
    GPid pid = 0;
    int output = -1;
    guint readSource = 0;
    guint exitSource = 0;
    bool exited = false;
    bool ended = false;
    std::string how{};  // how the process ended, once it has

    static gboolean OnReadable(gint, GIOCondition, gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        if (impl->ReadAvailable()) return G_SOURCE_CONTINUE;
        impl->readSource = 0;
        impl->CloseOutput();
        impl->EndIfDone();
        return G_SOURCE_REMOVE;
    }

    static void OnExited(GPid pid, gint status, gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        g_spawn_close_pid(pid);
        impl->exitSource = 0;
        impl->exited = true;
        impl->how = HowItEnded(status);
        // What the process wrote before it ended is all in the pipe now.
        impl->TakeRest();
        impl->EndIfDone();
    }

    // Reads what waits; false at the end of the output.
    bool ReadAvailable() {
        char buffer[4096];
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count < 0) return (errno == EINTR || errno == EAGAIN) && !exited;
        if (count == 0) return false;
        onOutput(buffer, static_cast<std::size_t>(count));
        return true;
    }

    // Hands on what waits in the pipe, without waiting for more, and closes it.
    void TakeRest() {
        if (output < 0) return;
        char buffer[4096];
        for (ssize_t count; (count = ::read(output, buffer, sizeof buffer)) > 0;)
            onOutput(buffer, static_cast<std::size_t>(count));
        if (readSource != 0) g_source_remove(readSource);
        readSource = 0;
        CloseOutput();
    }

    void CloseOutput() {
        if (output >= 0) ::close(output);
        output = -1;
    }

    void EndIfDone() {
        if (ended || !exited || output >= 0) return;
        ended = true;
        onEnd({true, how});
    }
};

CopyProcess::CopyProcess(EventLoop&, const std::vector<std::string>& argv, OnOutput onOutput,
                         OnEnd onEnd)
    : impl_(std::make_unique<Impl>(Impl{std::move(onOutput), std::move(onEnd)})) {
    std::vector<gchar*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<gchar*>(arg.c_str()));
    args.push_back(nullptr);
    GError* error = nullptr;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_CLOEXEC_PIPES);
    gpointer parent = reinterpret_cast<gpointer>(static_cast<std::intptr_t>(::getpid()));
    if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr, flags, DieWithParent, parent,
                                  &impl_->pid, nullptr, &impl_->output, nullptr, &error)) {
        const std::string why = error->message;
        g_error_free(error);
        impl_->pid = 0;
        impl_->ended = true;
        impl_->onEnd({false, why});
        return;
    }
    ::fcntl(impl_->output, F_SETFL, ::fcntl(impl_->output, F_GETFL) | O_NONBLOCK);
    impl_->readSource =
        g_unix_fd_add(impl_->output, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                      Impl::OnReadable, impl_.get());
    impl_->exitSource = g_child_watch_add(impl_->pid, Impl::OnExited, impl_.get());
}

CopyProcess::~CopyProcess() {
    if (impl_->readSource != 0) g_source_remove(impl_->readSource);
    if (impl_->exitSource != 0) g_source_remove(impl_->exitSource);
    impl_->CloseOutput();
}

void CopyProcess::Interrupt() {
    if (!impl_->exited && impl_->pid > 0) ::kill(impl_->pid, SIGINT);
}

void CopyProcess::Kill() {
    if (impl_->ended) return;
    ::kill(impl_->pid, SIGKILL);
    // A process held in a call that its medium never answers does not die before the call
    // returns, and nothing is waited for here: its end is told now. The child watch stays to
    // reap it should it die while the loop still runs; else the system reaps it.
    impl_->TakeRest();
    impl_->ended = true;
    impl_->onEnd({true, {}});
}

}  // namespace platform
