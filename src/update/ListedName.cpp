#include "update/ListedName.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Windows drops trailing dots and blanks from a path component, so ".. " and "..." name the
// parent folder there too: any component of dots and blanks with two dots or more counts.
bool IsParentComponent(std::string_view component) {
    return component.find_first_not_of(". ") == std::string_view::npos &&
           std::count(component.begin(), component.end(), '.') >= 2;
}

bool HasParentComponent(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        if (IsParentComponent(name.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsNameInsideFolder(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return false;
    if (name.starts_with('/')) return false;
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) return false;
    return !HasParentComponent(name);
}
