// An error that escapes a message handler on GTK, on a virtual display: it is shown in a message
// box and the dialog goes on, for running out of memory too, as on Windows.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/SystemValues.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

namespace {

// The texts of the message boxes shown, each closed with OK as soon as it is up.
std::vector<std::string> shownTexts;

gboolean CloseMessageBox(gpointer) {
    GList* windows = gtk_window_list_toplevels();
    bool closed = false;
    for (GList* item = windows; item != nullptr; item = item->next) {
        if (!GTK_IS_MESSAGE_DIALOG(item->data) || !gtk_widget_get_visible(GTK_WIDGET(item->data)))
            continue;
        gchar* text = nullptr;
        g_object_get(item->data, "text", &text, nullptr);
        shownTexts.emplace_back(text != nullptr ? text : "");
        g_free(text);
        gtk_dialog_response(GTK_DIALOG(item->data), IDOK);
        closed = true;
    }
    g_list_free(windows);
    return closed ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// A dialog whose timer handler raises the given errors one after the other, then ends the dialog.
class RaisingDialog : public platform::Dialog {
public:
    explicit RaisingDialog(std::vector<std::exception_ptr> errors)
        : platform::Dialog(resources::DialogTemplateOf(IDD_COPY_DIALOG), nullptr),
          errors_(std::move(errors)) {}

    int ticks = 0;

protected:
    bool OnInitDialog() override {
        SetTimer(1, 10);
        return true;
    }
    platform::MessageMap GetMessageMap() override {
        return {{WM_TIMER, 0, 0, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
                     if (static_cast<std::size_t>(ticks) == errors_.size()) {
                         KillTimer(1);
                         EndDialog(IDOK);
                         return 0;
                     }
                     g_timeout_add(50, CloseMessageBox, nullptr);
                     std::rethrow_exception(errors_[ticks++]);
                 }}};
    }

private:
    std::vector<std::exception_ptr> errors_;
};

TEST(GtkHandlerError, IsShownAndTheDialogGoesOn) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display";
    RaisingDialog dialog({std::make_exception_ptr(std::runtime_error("the handler failed")),
                          std::make_exception_ptr(std::bad_alloc()), std::make_exception_ptr(42)});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.ticks, 3);
    EXPECT_EQ(shownTexts,
              (std::vector<std::string>{"the handler failed",
                                        "There is not enough memory to carry out this operation.",
                                        "An unknown error occurred."}));
}

}  // namespace
