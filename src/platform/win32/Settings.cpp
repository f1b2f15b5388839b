#include <windows.h>

#include "platform/Settings.h"
#include "platform/win32/Wide.h"

namespace platform {

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    return static_cast<int>(GetPrivateProfileIntW(win32::Widen(section).c_str(),
                                                  win32::Widen(key).c_str(), defaultValue,
                                                  win32::Widen(path).c_str()));
}

bool WriteProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int value) {
    return WritePrivateProfileStringW(win32::Widen(section).c_str(), win32::Widen(key).c_str(),
                                      std::to_wstring(value).c_str(),
                                      win32::Widen(path).c_str()) != 0;
}

}  // namespace platform
