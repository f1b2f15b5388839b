#include "platform/gtk/HandlerGuard.h"

#include "platform/HandlerError.h"
#include "platform/SystemValues.h"
#include "platform/gtk/MessageBox.h"
#include "platform/gtk/Window.h"

namespace gtk {

void ShowEscapedError(const platform::Dialog* owner) noexcept {
    const char* text = platform::EscapedErrorText();
    // Showing the message needs memory too; without it the error goes unshown, and the program
    // still goes on.
    try {
        const auto& open = platform::Dialog::OpenDialogs();
        if (owner == nullptr && !open.empty()) owner = open.back();
        RunMessageBox(owner != nullptr ? WindowOf(*owner) : nullptr, text, "Error",
                      MB_OK | MB_ICONERROR);
    } catch (...) {
    }
}

}  // namespace gtk
