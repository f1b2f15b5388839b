/*
 * Shows a modal message box in the Windows manner on top of GtkMessageDialog. The type flags are
 * split by mask: the icon bits choose the message kind and the image, the button bits choose the
 * buttons. The Windows button IDs serve directly as GTK response codes, so the answer needs no
 * translation except when the box closes without a button.
 */
#include "platform/gtk/MessageBox.h"

#include <string>

#include "platform/SystemValues.h"
#include "platform/gtk/WindowLook.h"

namespace gtk {

namespace {

const char* IconName(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            return "dialog-error";
        case MB_ICONWARNING:
            return "dialog-warning";
        case MB_ICONINFORMATION:
            return "dialog-information";
        default:
            // With no known icon bits there is no image, and RunMessageBox then skips AddIcon.
            return nullptr;
    }
}

GtkMessageType MessageType(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            return GTK_MESSAGE_ERROR;
        case MB_ICONWARNING:
            return GTK_MESSAGE_WARNING;
        case MB_ICONINFORMATION:
            return GTK_MESSAGE_INFO;
        default:
            return GTK_MESSAGE_OTHER;
    }
}

// GTK 3 message dialogs show no image of their own; the icon goes before the text.
void AddIcon(GtkWidget* box, const char* iconName) {
    GtkWidget* messageArea = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box));
    // The image belongs beside the text, so it goes into the message area's parent. That parent is
    // reached through the widget tree, hence the check that it is a box before packing into it.
    GtkWidget* row = gtk_widget_get_parent(messageArea);
    if (!GTK_IS_BOX(row)) return;
    GtkWidget* image = gtk_image_new_from_icon_name(iconName, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), image, FALSE, FALSE, 0);
    // Packing puts the image after the text; moving it to position 0 brings it in front.
    gtk_box_reorder_child(GTK_BOX(row), image, 0);
    gtk_widget_show(image);
}

}  // namespace

int RunMessageBox(GtkWindow* owner, std::string_view text, std::string_view caption,
                  unsigned type) {
    // A string_view need not end in a null character, which GTK's C functions require, so text and
    // caption are copied.
    const std::string message(text);
    // The text goes in as an argument to "%s", so a percent sign in it is shown and not read as a
    // format.
    GtkWidget* box = gtk_message_dialog_new(
        owner, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        MessageType(type), GTK_BUTTONS_NONE, "%s", message.c_str());
    const std::string title(caption);
    UseTitleBar(GTK_WINDOW(box), title, true);
    // GTK names a message box after its kind ("Information"); screen readers should read the
    // caption.
    atk_object_set_name(gtk_widget_get_accessible(box), title.c_str());
    if (const char* iconName = IconName(type)) AddIcon(box, iconName);
    if ((type & MB_TYPEMASK) == MB_RETRYCANCEL) {
        gtk_dialog_add_button(GTK_DIALOG(box), "_Retry", IDRETRY);
        gtk_dialog_add_button(GTK_DIALOG(box), "_Cancel", IDCANCEL);
        gtk_dialog_set_default_response(GTK_DIALOG(box), IDRETRY);
    } else {
        // Every button type other than MB_RETRYCANCEL gets a single OK button.
        gtk_dialog_add_button(GTK_DIALOG(box), "_OK", IDOK);
        gtk_dialog_set_default_response(GTK_DIALOG(box), IDOK);
    }
    // This runs a nested main loop, so other callbacks can run before it returns. It does not
    // destroy the box.
    const int response = gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    // GTK's own responses, such as the one for closing the window, are negative and so cannot be
    // mistaken for a button ID; they come back as IDCANCEL.
    return response == IDOK || response == IDRETRY ? response : IDCANCEL;
}

}  // namespace gtk
