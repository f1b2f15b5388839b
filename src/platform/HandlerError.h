#pragma once

namespace platform {

// The text shown when an error escapes a message handler: the error's own text, or a text of its
// own for running out of memory. Call it only inside a catch block; it allocates nothing.
const char* EscapedErrorText();

}  // namespace platform
