// No documents opened without a display.

#include "platform/Shell.h"

namespace platform {

bool OpenDocument(Dialog&, const std::string&) {
    return false;
}

}  // namespace platform
