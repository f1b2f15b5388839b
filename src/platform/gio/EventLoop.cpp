// The event loop on GLib's default main context, where GIO's volume and folder watches and the
// copy processes' pipes report too.

#include <glib-unix.h>
#include <glib.h>
#include <signal.h>

#include <map>

#include "platform/EventLoop.h"

namespace platform {

// A timer's id keys both maps: `timers` owns the callable and `sources` holds GLib's id for it.
// GLib is handed raw pointers to this object and to those callables, so its sources must be
// removed before either is freed.
struct EventLoop::Impl {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    std::map<TimerId, std::unique_ptr<std::function<void()>>> timers;
    std::map<TimerId, guint> sources;
    TimerId next = 1;
    std::function<void()> stop;
    guint signalSources[2] = {0, 0};

    static gboolean OnTimer(gpointer tick) {
        (*static_cast<std::function<void()>*>(tick))();
        return G_SOURCE_CONTINUE;
    }
    // GLib runs this from the main loop, not in signal context, so `stop` may do ordinary work.
    // While no `stop` is set, SIGINT and SIGTERM are caught and have no effect.
    static gboolean OnSignal(gpointer self) {
        auto* impl = static_cast<Impl*>(self);
        if (impl->stop) impl->stop();
        return G_SOURCE_CONTINUE;
    }
};

EventLoop::EventLoop() : impl_(std::make_unique<Impl>()) {
    impl_->signalSources[0] = g_unix_signal_add(SIGINT, Impl::OnSignal, impl_.get());
    impl_->signalSources[1] = g_unix_signal_add(SIGTERM, Impl::OnSignal, impl_.get());
}

EventLoop::~EventLoop() {
    // Sources go first: they live in the default context, not in the loop object, and would
    // otherwise fire into a freed Impl.
    for (const auto& [id, source] : impl_->sources) g_source_remove(source);
    for (const guint source : impl_->signalSources) g_source_remove(source);
    g_main_loop_unref(impl_->loop);
}

EventLoop::TimerId EventLoop::Every(unsigned milliseconds, std::function<void()> tick) {
    const TimerId id = impl_->next++;
    auto& stored = impl_->timers[id] = std::make_unique<std::function<void()>>(std::move(tick));
    impl_->sources[id] = g_timeout_add(milliseconds, Impl::OnTimer, stored.get());
    return id;
}

// An id that is unknown or already cancelled is ignored. The source is removed before the callable
// it points to is freed.
void EventLoop::Cancel(TimerId timer) {
    const auto found = impl_->sources.find(timer);
    if (found == impl_->sources.end()) return;
    g_source_remove(found->second);
    impl_->sources.erase(found);
    impl_->timers.erase(timer);
}

void EventLoop::After(unsigned milliseconds, std::function<void()> once) {
    struct Once {
        Impl* impl;
        TimerId id;
    };
    const TimerId id = impl_->next++;
    impl_->timers[id] = std::make_unique<std::function<void()>>(std::move(once));
    // The call is taken out of the loop's books before it runs, which may end the loop.
    impl_->sources[id] = g_timeout_add_full(
        G_PRIORITY_DEFAULT, milliseconds,
        [](gpointer data) {
            const Once& timer = *static_cast<Once*>(data);
            // Moved into a local, the callable outlives its map entry and stays valid while it
            // runs.
            const std::unique_ptr<std::function<void()>> call =
                std::move(timer.impl->timers[timer.id]);
            timer.impl->timers.erase(timer.id);
            // G_SOURCE_REMOVE below makes GLib drop this source itself; with the id forgotten
            // here, the destructor won't remove it a second time.
            timer.impl->sources.erase(timer.id);
            (*call)();
            return gboolean{G_SOURCE_REMOVE};
        },
        new Once{impl_.get(), id}, [](gpointer data) { delete static_cast<Once*>(data); });
}

void EventLoop::OnStopRequest(std::function<void()> stop) {
    impl_->stop = std::move(stop);
}

void EventLoop::Run() {
    g_main_loop_run(impl_->loop);
}

void EventLoop::Quit() {
    g_main_loop_quit(impl_->loop);
}

}  // namespace platform
