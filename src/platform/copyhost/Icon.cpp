// The application icon of a program without a display: a token.

#include "platform/Icon.h"

namespace platform {

IconHandle LoadApplicationIcon() {
    static const char icon = 0;
    return &icon;
}

}  // namespace platform
