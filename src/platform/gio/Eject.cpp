// Ejecting a stick through UDisks2 on the system bus, which lets the user at the desktop unmount
// and power off a removable drive without root: once the target is found to lead still to the
// folder written, the block device whose number is the held folder's device is found among the
// service's objects, checked to be mounted still where it was held, unmounted, then its drive
// powered off.

#include <gio/gio.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <memory>
#include <optional>

#include "platform/Eject.h"
#include "platform/posix/MountPath.h"

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.UDisks2";
// Unmounting writes out what the system still holds for the stick, which takes a while on a slow
// one; asking for the objects does not.
constexpr int kListTimeoutMs = 10'000;
constexpr int kEjectTimeoutMs = 120'000;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using Connection = std::unique_ptr<GDBusConnection, Unref>;
using Variant = std::unique_ptr<GVariant, Unref>;

// The file system's object and its drive's ("/" for none).
struct Found {
    std::string filesystem;
    std::string drive = "/";
};

std::string TakeMessage(GError* error) {
    g_dbus_error_strip_remote_error(error);
    std::string message = error->message;
    g_error_free(error);
    return message;
}

bool IsMountedAt(GVariant* filesystem, const std::string& folder) {
    Variant points(g_variant_lookup_value(filesystem, "MountPoints", G_VARIANT_TYPE("aay")));
    if (!points) return false;
    for (gsize i = 0; i < g_variant_n_children(points.get()); ++i) {
        Variant point(g_variant_get_child_value(points.get(), i));
        if (g_variant_get_bytestring(point.get()) == folder) return true;
    }
    return false;
}

// Among GetManagedObjects' answer (a{oa{sa{sv}}}), the file system of the block device numbered
// `device` that is mounted at `folder`; `known` tells whether any block has that number.
std::optional<Found> FindFilesystem(GVariant* objects, guint64 device, const std::string& folder,
                                    bool& known) {
    GVariantIter iter;
    g_variant_iter_init(&iter, objects);
    const gchar* path = nullptr;
    GVariant* interfaces = nullptr;
    while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &path, &interfaces)) {
        Variant owned(interfaces);
        Variant block(g_variant_lookup_value(interfaces, "org.freedesktop.UDisks2.Block",
                                             G_VARIANT_TYPE("a{sv}")));
        guint64 number = 0;
        if (!block || !g_variant_lookup(block.get(), "DeviceNumber", "t", &number) ||
            number != device)
            continue;
        known = true;
        Variant filesystem(g_variant_lookup_value(interfaces, "org.freedesktop.UDisks2.Filesystem",
                                                  G_VARIANT_TYPE("a{sv}")));
        if (!filesystem || !IsMountedAt(filesystem.get(), folder)) continue;
        Found found{path};
        const gchar* drive = nullptr;
        if (g_variant_lookup(block.get(), "Drive", "&o", &drive)) found.drive = drive;
        return found;
    }
    return std::nullopt;
}

// Calls a method that takes only options (a{sv}, none given); empty when it succeeded.
std::optional<std::string> CallWithoutOptions(GDBusConnection* bus, const std::string& object,
                                              const char* interface, const char* method) {
    GError* error = nullptr;
    Variant reply(g_dbus_connection_call_sync(
        bus, kService, object.c_str(), interface, method, g_variant_new("(a{sv})", nullptr),
        nullptr, G_DBUS_CALL_FLAGS_NONE, kEjectTimeoutMs, nullptr, &error));
    if (!reply) return TakeMessage(error);
    return std::nullopt;
}

}  // namespace

EjectOutcome EjectDrive(const HeldDevice& held, const std::string& target) {
    EjectOutcome outcome = OutcomeFor(held);
    guint64 device = 0;
    const char* end = held.device.data() + held.device.size();
    if (std::from_chars(held.device.data(), end, device).ptr != end || held.device.empty())
        return outcome.Refused(kEjectUnknownDevice);
    outcome.device = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    GError* error = nullptr;
    const Connection bus(g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error));
    if (!bus) return outcome.Refused(kEjectRefused, TakeMessage(error));
    Variant objects(g_dbus_connection_call_sync(
        bus.get(), kService, "/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager",
        "GetManagedObjects", nullptr, G_VARIANT_TYPE("(a{oa{sa{sv}}})"), G_DBUS_CALL_FLAGS_NONE,
        kListTimeoutMs, nullptr, &error));
    if (!objects) return outcome.Refused(kEjectRefused, TakeMessage(error));
    Variant list(g_variant_get_child_value(objects.get(), 0));
    bool known = false;
    const std::optional<Found> found = FindFilesystem(list.get(), device, held.folder, known);
    if (!known) return outcome.Refused(kEjectUnknownDevice);
    if (!found) return outcome.Refused(kEjectMoved);
    // Asked last, right before the unmount: what the user will pull by the target's name.
    if (const std::string now = posix::MountPath(target); now != held.folder) {
        outcome.leadsTo = now;
        return outcome.Refused(kEjectRetargeted);
    }
    if (auto problem = CallWithoutOptions(bus.get(), found->filesystem,
                                          "org.freedesktop.UDisks2.Filesystem", "Unmount"))
        return outcome.Refused(kEjectRefused, *problem);
    // Unmounted, it is safe to pull; a drive that cannot be powered off stays so.
    if (found->drive != "/")
        CallWithoutOptions(bus.get(), found->drive, "org.freedesktop.UDisks2.Drive", "PowerOff");
    outcome.removable = true;
    return outcome;
}

}  // namespace platform
