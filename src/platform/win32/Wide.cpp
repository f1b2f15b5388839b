/*
 * Converts text between UTF-8, or another code page, and the UTF-16 of Windows calls, asking each
 * system function first for the length and then for the text.
 */
#include <windows.h>

#include "platform/Wide.h"

namespace platform {

std::wstring WidenFrom(unsigned codePage, std::string_view text) {
    // The system functions fail on a length of zero, so empty text is answered here.
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // The explicit source length keeps a terminator out of the count.
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::wstring Widen(std::string_view text) {
    return WidenFrom(CP_UTF8, text);
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

}  // namespace platform
