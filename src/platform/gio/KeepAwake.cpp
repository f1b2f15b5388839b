// Sleep held off through logind's inhibitor on the system bus: Inhibit("sleep:idle", ...) returns a
// file descriptor, and the request lasts until it is closed.

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <unistd.h>

#include "platform/KeepAwake.h"

namespace platform {

namespace {

constexpr int kCallTimeoutMs = 5000;

}  // namespace

KeepAwake::KeepAwake() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
    if (bus == nullptr) {
        g_clear_error(&error);
        return;
    }
    GUnixFDList* fds = nullptr;
    GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
        bus, "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
        "Inhibit",
        g_variant_new("(ssss)", "sleep:idle", "Quintrel", "Writing the update onto USB sticks",
                      "block"),
        G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &fds, nullptr,
        &error);
    if (reply != nullptr) {
        gint32 index = -1;
        g_variant_get(reply, "(h)", &index);
        if (fds != nullptr) hold_ = g_unix_fd_list_get(fds, index, nullptr);
        g_variant_unref(reply);
    }
    g_clear_error(&error);
    if (fds != nullptr) g_object_unref(fds);
    g_object_unref(bus);
}

KeepAwake::~KeepAwake() {
    if (hold_ >= 0) ::close(static_cast<int>(hold_));
}

}  // namespace platform
