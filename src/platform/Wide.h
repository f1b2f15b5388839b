#pragma once

#include <string>
#include <string_view>

namespace platform {

// The program holds UTF-8; the system speaks UTF-16. These convert at the call into the system.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// 8-bit text in a code page of the system (CP_THREAD_ACP, ...) as UTF-16.
std::wstring WidenFrom(unsigned codePage, std::string_view text);

}  // namespace platform
