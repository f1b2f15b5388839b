// The baseline of the start-up benchmark: a plain GTK 3 program that shows the program's main
// window as it looks in English, built directly with GTK calls: a title bar with a menu button and
// a close button, the labels with their texts, the two drop-down lists, the three buttons, and a
// progress bar (which the program shows in its copy dialog), at the places the program puts them.
// Given the icon's PNG files, it shows the same window whole: the icon in the title bar and its
// menu button, and the drive list filled with the removable drives that GIO's volume monitor
// lists, kept up to date as they come and go. Usage: plain_gtk_window [icon PNG files...]

#include <gtk/gtk.h>

namespace {

struct Place {
    int x, y, width, height;
};

void Put(GtkWidget* fixed, GtkWidget* widget, Place place) {
    gtk_widget_set_size_request(widget, place.width, place.height);
    gtk_fixed_put(GTK_FIXED(fixed), widget, place.x, place.y);
}

GtkWidget* Label(const char* text, bool right) {
    GtkWidget* label = gtk_label_new(text);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
    gtk_label_set_xalign(GTK_LABEL(label), right ? 1.0f : 0.0f);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
    return label;
}

GtkWidget* List(const char* const* entries) {
    GtkWidget* list = gtk_combo_box_text_new();
    for (; *entries != nullptr; ++entries)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(list), *entries);
    gtk_combo_box_set_active(GTK_COMBO_BOX(list), 0);
    return list;
}

GList* LoadIcon(int count, char** files) {
    GList* images = nullptr;
    for (int i = 0; i < count; ++i) {
        if (GdkPixbuf* image = gdk_pixbuf_new_from_file(files[i], nullptr))
            images = g_list_append(images, image);
    }
    return images;
}

// The 16-pixel image of the icon for the menu button, from the image of that size.
GtkWidget* MenuIcon(GList* images) {
    for (GList* item = images; item != nullptr; item = item->next) {
        if (gdk_pixbuf_get_width(GDK_PIXBUF(item->data)) == 16)
            return gtk_image_new_from_pixbuf(GDK_PIXBUF(item->data));
    }
    return nullptr;
}

void FillDrives(GVolumeMonitor* monitor, GtkComboBoxText* list) {
    gtk_combo_box_text_remove_all(list);
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    for (GList* item = mounts; item != nullptr; item = item->next) {
        GDrive* drive = g_mount_get_drive(G_MOUNT(item->data));
        if (drive == nullptr) continue;
        if (g_drive_is_removable(drive)) {
            char* name = g_mount_get_name(G_MOUNT(item->data));
            gtk_combo_box_text_append_text(list, name);
            g_free(name);
        }
        g_object_unref(drive);
    }
    g_list_free_full(mounts, g_object_unref);
    gtk_combo_box_set_active(GTK_COMBO_BOX(list), 0);
}

void OnMountsChanged(GVolumeMonitor* monitor, GMount*, gpointer list) {
    FillDrives(monitor, GTK_COMBO_BOX_TEXT(list));
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), "System Update for Torvix");
    GtkWidget* menu = gtk_menu_button_new();
    gtk_header_bar_pack_start(GTK_HEADER_BAR(bar), menu);
    gtk_header_bar_pack_end(GTK_HEADER_BAR(bar), gtk_button_new_from_icon_name(
                                                     "window-close-symbolic", GTK_ICON_SIZE_MENU));
    gtk_window_set_titlebar(GTK_WINDOW(window), bar);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, 572, 457);
    gtk_container_add(GTK_CONTAINER(window), fixed);
    Put(fixed, gtk_button_new_with_mnemonic("Instructions"), {380, 53, 176, 38});
    static const char* const kNoDrives[] = {nullptr};
    GtkWidget* drives = List(kNoDrives);
    Put(fixed, drives, {380, 189, 176, -1});
    Put(fixed, gtk_button_new_with_mnemonic("Copy"), {380, 259, 176, 38});
    Put(fixed, gtk_button_new_with_mnemonic("Exit"), {450, 410, 100, 30});
    static const char* const kLanguages[] = {" English", " Française",  " Deutsch",
                                             " Español", " Nederlands", nullptr};
    Put(fixed, List(kLanguages), {434, 13, 122, -1});
    Put(fixed, Label("Language : ", true), {274, 17, 156, 23});
    const char* const steps[] = {"Please read the instructions and important notice.",
                                 "Insert USB flash drive into your PC.",
                                 "Select the USB flash drive.",
                                 "Copy the \"update data\" to the USB flash drive.",
                                 "Remove the USB flash drive and insert into Torvix.",
                                 "Start up your Torvix in Update Mode."};
    const int stepY[] = {55, 125, 196, 266, 332, 397};
    const char* const numbers[] = {"1.", "2.", "3.", "4.", "5.", "6."};
    for (int i = 0; i < 6; ++i) {
        Put(fixed, Label(steps[i], false), {38, stepY[i], i < 4 ? 314 : 376, 45});
        Put(fixed, Label(numbers[i], false), {16, stepY[i], 20, 45});
    }
    GtkWidget* progress = gtk_progress_bar_new();
    gtk_widget_set_no_show_all(progress, TRUE);
    Put(fixed, progress, {42, 300, 320, 23});

    if (GList* icon = LoadIcon(argc - 1, argv + 1)) {
        gtk_window_set_icon_list(GTK_WINDOW(window), icon);
        if (GtkWidget* image = MenuIcon(icon)) gtk_button_set_image(GTK_BUTTON(menu), image);
        GVolumeMonitor* monitor = g_volume_monitor_get();
        FillDrives(monitor, GTK_COMBO_BOX_TEXT(drives));
        g_signal_connect(monitor, "mount-added", G_CALLBACK(OnMountsChanged), drives);
        g_signal_connect(monitor, "mount-removed", G_CALLBACK(OnMountsChanged), drives);
    }

    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
