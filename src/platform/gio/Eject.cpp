// Ejecting a stick through UDisks2 on the system bus, which lets the user at the desktop unmount
// and power off a removable drive without root: the file system mounted at the root is found among
// the service's objects, unmounted, then its drive powered off.

#include <gio/gio.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Eject.h"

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

// The root as the system names mount points: absolute, without links. Only the folders above
// the root are resolved, and the root itself only where it is a link: a look at the root of a
// stick (stat, and so realpath) waits for ever once the stick has stopped answering, and would
// keep this program, whereas readlink on a mount point does not reach the file system there.
std::string RealPath(const std::string& root, int linksLeft = 40) {
    std::filesystem::path path = std::filesystem::path(root).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // no trailing separator
    const std::filesystem::path above = path.has_parent_path() ? path.parent_path() : ".";
    char* real = ::realpath(above.c_str(), nullptr);
    const std::filesystem::path folder = real != nullptr ? real : above;
    ::free(real);
    if (!path.has_filename()) return folder.string();  // the system's root
    const std::filesystem::path resolved = folder / path.filename();
    char target[PATH_MAX];
    const ssize_t size = ::readlink(resolved.c_str(), target, sizeof target);
    if (size <= 0 || linksLeft == 0) return resolved.string();
    return RealPath((folder / std::string(target, static_cast<std::size_t>(size))).string(),
                    linksLeft - 1);
}

bool IsMountedAt(GVariant* filesystem, const std::string& root) {
    Variant points(g_variant_lookup_value(filesystem, "MountPoints", G_VARIANT_TYPE("aay")));
    if (!points) return false;
    for (gsize i = 0; i < g_variant_n_children(points.get()); ++i) {
        Variant point(g_variant_get_child_value(points.get(), i));
        if (g_variant_get_bytestring(point.get()) == root) return true;
    }
    return false;
}

// Among GetManagedObjects' answer (a{oa{sa{sv}}}), the file system mounted at `root`.
std::optional<Found> FindFilesystem(GVariant* objects, const std::string& root) {
    GVariantIter iter;
    g_variant_iter_init(&iter, objects);
    const gchar* path = nullptr;
    GVariant* interfaces = nullptr;
    while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &path, &interfaces)) {
        Variant owned(interfaces);
        Variant filesystem(g_variant_lookup_value(interfaces, "org.freedesktop.UDisks2.Filesystem",
                                                  G_VARIANT_TYPE("a{sv}")));
        if (!filesystem || !IsMountedAt(filesystem.get(), root)) continue;
        Found found{path};
        Variant block(g_variant_lookup_value(interfaces, "org.freedesktop.UDisks2.Block",
                                             G_VARIANT_TYPE("a{sv}")));
        const gchar* drive = nullptr;
        if (block && g_variant_lookup(block.get(), "Drive", "&o", &drive)) found.drive = drive;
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

EjectOutcome EjectDrive(const std::string& root) {
    GError* error = nullptr;
    const Connection bus(g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error));
    if (!bus) return {false, "the system bus cannot be reached: " + TakeMessage(error)};
    Variant objects(g_dbus_connection_call_sync(
        bus.get(), kService, "/org/freedesktop/UDisks2", "org.freedesktop.DBus.ObjectManager",
        "GetManagedObjects", nullptr, G_VARIANT_TYPE("(a{oa{sa{sv}}})"), G_DBUS_CALL_FLAGS_NONE,
        kListTimeoutMs, nullptr, &error));
    if (!objects) return {false, "the disk service does not answer: " + TakeMessage(error)};
    Variant list(g_variant_get_child_value(objects.get(), 0));
    const std::string mountPoint = RealPath(root);
    const std::optional<Found> found = FindFilesystem(list.get(), mountPoint);
    if (!found) return {false, "the disk service knows no drive mounted at " + mountPoint};
    if (auto problem = CallWithoutOptions(bus.get(), found->filesystem,
                                          "org.freedesktop.UDisks2.Filesystem", "Unmount"))
        return {false, *problem};
    // Unmounted, it is safe to pull; a drive that cannot be powered off stays so.
    if (found->drive != "/")
        CallWithoutOptions(bus.get(), found->drive, "org.freedesktop.UDisks2.Drive", "PowerOff");
    return {true, ""};
}

}  // namespace platform
