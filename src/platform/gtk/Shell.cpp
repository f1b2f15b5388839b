// Documents opened with the desktop's default application.

#include <gtk/gtk.h>

#include "platform/DriveMap.h"
#include "platform/Shell.h"
#include "platform/gtk/Window.h"

namespace platform {

bool OpenDocument(Dialog& owner, const std::string& path) {
    const auto native = DriveMap::Instance().NativePath(path);
    if (!native) return false;
    GFile* file = g_file_new_for_path(native->c_str());
    // A missing file fails here rather than in a viewer that starts and then complains.
    const bool exists =
        g_file_query_file_type(file, G_FILE_QUERY_INFO_NONE, nullptr) == G_FILE_TYPE_REGULAR;
    gchar* uri = g_file_get_uri(file);
    g_object_unref(file);
    bool opened = false;
    if (exists)
        opened =
            gtk_show_uri_on_window(gtk::WindowOf(owner), uri, GDK_CURRENT_TIME, nullptr) != FALSE;
    g_free(uri);
    return opened;
}

}  // namespace platform
