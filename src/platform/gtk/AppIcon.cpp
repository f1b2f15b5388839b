#include "platform/gtk/AppIcon.h"

#include <cstddef>
#include <span>

#include "platform/Icon.h"

// The PNG images of the icon, one per size, built into the program from the drawn icon files.
extern const std::span<const unsigned char> kIconPngs[];
extern const std::size_t kIconPngsCount;

namespace gtk {

namespace {

GdkPixbuf* LoadPng(std::span<const unsigned char> bytes) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    GdkPixbuf* image = nullptr;
    if (gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        image = gdk_pixbuf_loader_get_pixbuf(loader);
        if (image != nullptr) g_object_ref(image);
    }
    g_object_unref(loader);
    return image;
}

gint ByWidth(gconstpointer a, gconstpointer b) {
    return gdk_pixbuf_get_width(GDK_PIXBUF(a)) - gdk_pixbuf_get_width(GDK_PIXBUF(b));
}

// The icon `pixels` wide, as a new reference: the image drawn in that size, else the next larger
// one scaled down (the largest scaled up past it); null when no image loaded.
GdkPixbuf* ImageOfSize(const AppIcon& icon, int pixels) {
    GdkPixbuf* best = nullptr;
    for (GList* item = icon.images; item != nullptr; item = item->next) {
        best = GDK_PIXBUF(item->data);
        if (gdk_pixbuf_get_width(best) >= pixels) break;
    }
    if (best == nullptr) return nullptr;
    if (gdk_pixbuf_get_width(best) == pixels) return GDK_PIXBUF(g_object_ref(best));
    return gdk_pixbuf_scale_simple(best, pixels, pixels, GDK_INTERP_BILINEAR);
}

// Shows the icon in `image` at its size for the widget's present scale factor. A surface with the
// scale as its device scale keeps the widget `size` logical pixels wide.
void ShowAtScale(GtkWidget* image, const AppIcon& icon) {
    const int size = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(image), "quintrel-icon-size"));
    const int scale = gtk_widget_get_scale_factor(image);
    GdkPixbuf* pixbuf = ImageOfSize(icon, size * scale);
    if (pixbuf == nullptr) return;
    cairo_surface_t* surface = gdk_cairo_surface_create_from_pixbuf(pixbuf, scale, nullptr);
    gtk_image_set_from_surface(GTK_IMAGE(image), surface);
    cairo_surface_destroy(surface);
    g_object_unref(pixbuf);
}

void OnScaleChanged(GtkWidget* image, GParamSpec*, gpointer icon) {
    ShowAtScale(image, *static_cast<const AppIcon*>(icon));
}

}  // namespace

const AppIcon& ApplicationIcon() {
    static const AppIcon icon = [] {
        GList* images = nullptr;
        for (std::size_t i = 0; i < kIconPngsCount; ++i) {
            if (GdkPixbuf* image = LoadPng(kIconPngs[i])) images = g_list_prepend(images, image);
        }
        return AppIcon{g_list_sort(images, ByWidth)};
    }();
    return icon;
}

GtkWidget* NewIconImage(const AppIcon& icon, int size) {
    GtkWidget* image = gtk_image_new();
    g_object_set_data(G_OBJECT(image), "quintrel-icon-size", GINT_TO_POINTER(size));
    ShowAtScale(image, icon);
    g_signal_connect(image, "notify::scale-factor", G_CALLBACK(OnScaleChanged),
                     const_cast<AppIcon*>(&icon));
    return image;
}

}  // namespace gtk

namespace platform {

IconHandle LoadApplicationIcon() {
    return &gtk::ApplicationIcon();
}

}  // namespace platform
