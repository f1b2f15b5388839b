#include "platform/SettingsLocation.h"

namespace platform {

// The file beside the program, always; a write that fails leaves it as it was, without a message.
SettingsLocation ChooseSettingsLocation(const std::string& besideProgram, bool) {
    return {besideProgram, true, {}};
}

}  // namespace platform
