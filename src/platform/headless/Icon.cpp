// The application icon of the headless platform: a token.

#include "platform/Icon.h"

namespace platform {

IconHandle LoadApplicationIcon() {
    static const char icon = 0;
    return &icon;
}

}  // namespace platform
