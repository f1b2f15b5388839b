#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lang {

// The pattern with %1 ... %9 replaced by values[0] ... values[8], in one pass: a value is never
// looked into for placeholders. A placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values);

}  // namespace lang
