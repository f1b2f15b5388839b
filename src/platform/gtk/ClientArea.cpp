/*
 * A GtkFixed that asks for the width and height given at its creation, whatever its children need,
 * by overriding the preferred-size calls to report the stored value as both minimum and natural.
 */
#include "platform/gtk/ClientArea.h"

namespace gtk {

namespace {

struct ClientArea {
    // Must stay the first member: GObject casts between the parent and this struct by address.
    GtkFixed parent;
    int width;
    int height;
};

struct ClientAreaClass {
    GtkFixedClass parentClass;
};

G_DEFINE_TYPE(ClientArea, client_area, GTK_TYPE_FIXED)

void GetPreferredWidth(GtkWidget* widget, int* minimum, int* natural) {
    *minimum = *natural = reinterpret_cast<ClientArea*>(widget)->width;
}

void GetPreferredHeight(GtkWidget* widget, int* minimum, int* natural) {
    *minimum = *natural = reinterpret_cast<ClientArea*>(widget)->height;
}

GtkSizeRequestMode GetRequestMode(GtkWidget*) {
    return GTK_SIZE_REQUEST_CONSTANT_SIZE;
}

void client_area_class_init(ClientAreaClass* areaClass) {
    GtkWidgetClass* widgetClass = GTK_WIDGET_CLASS(areaClass);
    widgetClass->get_preferred_width = GetPreferredWidth;
    widgetClass->get_preferred_height = GetPreferredHeight;
    widgetClass->get_request_mode = GetRequestMode;
}

void client_area_init(ClientArea*) {}

}  // namespace

// The new widget's reference is floating, so the container it is added to takes ownership.
GtkWidget* NewClientArea(int width, int height) {
    auto* area = static_cast<ClientArea*>(g_object_new(client_area_get_type(), nullptr));
    area->width = width;
    area->height = height;
    return GTK_WIDGET(area);
}

}  // namespace gtk
