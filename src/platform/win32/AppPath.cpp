// The executable's path on Windows.

#include <windows.h>

#include "platform/AppPath.h"
#include "platform/Wide.h"

namespace platform {

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path that filled the buffer may have been cut: try again with a larger one.
        if (length < path.size()) {
            path.resize(length);
            return platform::Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace platform
