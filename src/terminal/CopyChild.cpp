/*
 * Starts the copy process and turns its piped output into events, through two GLib sources that
 * call back from the main loop: one for the pipe, one for the exit. They may fire in either order.
 * Each records its half and then calls EndIfDone, which lets onEnd through once the pipe is closed
 * and the exit is known.
 */
#include "terminal/CopyChild.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace terminal {

CopyChild::CopyChild(const std::vector<std::string>& argv, OnEvent onEvent,
                     std::function<void()> onEnd)
    : onEvent_(std::move(onEvent)), onEnd_(std::move(onEnd)) {
    std::vector<gchar*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<gchar*>(arg.c_str()));
    args.push_back(nullptr);
    GError* error = nullptr;
    // The exit watch below needs G_SPAWN_DO_NOT_REAP_CHILD: without it GLib reaps the process
    // itself.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_CLOEXEC_PIPES);
    if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr, flags, nullptr, nullptr, &pid_,
                                  nullptr, &output_, nullptr, &error)) {
        g_error_free(error);
        pid_ = 0;
        ended_ = true;
        // Runs inside the constructor, before the owner holds this object, so the callback must
        // not reach for it.
        onEnd_();
        return;
    }
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    readSource_ = g_unix_fd_add(output_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                OnReadable, this);
    exitSource_ = g_child_watch_add(pid_, OnExited, this);
}

CopyChild::~CopyChild() {
    if (readSource_ != 0) g_source_remove(readSource_);
    if (exitSource_ != 0) g_source_remove(exitSource_);
    if (output_ >= 0) ::close(output_);
}

void CopyChild::Interrupt() {
    // Once the exit is known the number may belong to another process, and 0 would signal this
    // program's own process group.
    if (!exited_ && pid_ > 0) ::kill(pid_, SIGINT);
}

gboolean CopyChild::OnReadable(gint, GIOCondition, gpointer self) {
    auto* child = static_cast<CopyChild*>(self);
    if (child->ReadAvailable()) return G_SOURCE_CONTINUE;
    child->readSource_ = 0;
    child->CloseOutput();
    child->EndIfDone();
    return G_SOURCE_REMOVE;
}

void CopyChild::OnExited(GPid pid, gint, gpointer self) {
    auto* child = static_cast<CopyChild*>(self);
    g_spawn_close_pid(pid);
    child->exitSource_ = 0;
    child->exited_ = true;
    // What the process wrote before it ended is all in the pipe now.
    if (child->output_ >= 0) {
        // exited_ is already true, so an empty pipe ends this loop even if some other process
        // still holds the writing end.
        while (child->ReadAvailable()) {
        }
        // The watch goes before the descriptor it polls is closed.
        if (child->readSource_ != 0) g_source_remove(child->readSource_);
        child->readSource_ = 0;
        child->CloseOutput();
    }
    child->EndIfDone();
}

bool CopyChild::ReadAvailable() {
    char buffer[4096];
    const ssize_t count = ::read(output_, buffer, sizeof buffer);
    if (count < 0) return errno == EINTR || errno == EAGAIN ? !exited_ : false;
    if (count == 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(count));
    // Only whole lines are parsed: of "AB\nCD", AB is handed on and CD waits in pending_ for its
    // newline.
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        if (const auto event = platform::copyprotocol::ParseLine(
                std::string_view(pending_).substr(start, end - start)))
            onEvent_(*event);
    }
    pending_.erase(0, start);
    return true;
}

void CopyChild::CloseOutput() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

void CopyChild::EndIfDone() {
    if (ended_ || !exited_ || output_ >= 0) return;
    ended_ = true;
    onEnd_();
}

}  // namespace terminal
