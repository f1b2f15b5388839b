#pragma once

namespace platform {

// A platform's icon, opaque to the program.
using IconHandle = const void*;

// The resource id of the application icon, which an icon static of a dialog template names in
// decimal ("128").
inline constexpr int kApplicationIconId = 128;

// The application icon, loaded once and kept for the whole run.
IconHandle LoadApplicationIcon();

}  // namespace platform
