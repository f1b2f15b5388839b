#pragma once

namespace platform {

// A platform's icon, opaque to the program.
using IconHandle = const void*;

// The application icon (resource 128), loaded once and kept for the whole run.
IconHandle LoadApplicationIcon();

}  // namespace platform
