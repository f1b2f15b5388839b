#pragma once

#include <type_traits>

#include "platform/Dialog.h"

namespace gtk {

// Shows the error being handled in a message box over `owner` (over the top open dialog when
// null). Call it only inside a catch block; it raises nothing.
void ShowEscapedError(const platform::Dialog* owner) noexcept;

// Runs a message handler from a GTK callback. An error that escapes it must not unwind through
// GTK's frames: it is shown and the program goes on, as on Windows. The result is then the
// handler type's empty value.
template <typename Handler>
auto Guarded(const platform::Dialog* owner, Handler handler) noexcept -> decltype(handler()) {
    try {
        return handler();
    } catch (...) {
        ShowEscapedError(owner);
    }
    if constexpr (!std::is_void_v<decltype(handler())>) return {};
}

}  // namespace gtk
