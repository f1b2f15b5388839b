#include "platform/gtk/AppIcon.h"

#include <cstddef>

#include "platform/Icon.h"

// The PNG images of the icon, built into the program from the drawn icon files.
extern const unsigned char kIcon32Png[];
extern const std::size_t kIcon32PngSize;
extern const unsigned char kIcon16Png[];
extern const std::size_t kIcon16PngSize;

namespace gtk {

namespace {

GdkPixbuf* LoadPng(const unsigned char* bytes, std::size_t size) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    GdkPixbuf* image = nullptr;
    if (gdk_pixbuf_loader_write(loader, bytes, size, nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        image = gdk_pixbuf_loader_get_pixbuf(loader);
        if (image != nullptr) g_object_ref(image);
    }
    g_object_unref(loader);
    return image;
}

}  // namespace

const AppIcon& ApplicationIcon() {
    static const AppIcon icon{LoadPng(kIcon32Png, kIcon32PngSize),
                              LoadPng(kIcon16Png, kIcon16PngSize)};
    return icon;
}

}  // namespace gtk

namespace platform {

IconHandle LoadApplicationIcon() {
    return &gtk::ApplicationIcon();
}

}  // namespace platform
