#pragma once

#include <array>
#include <cstddef>

#include "lang/LanguageTable.h"

namespace lang {

// One text in every language, a slot per LanguageId.
using TextTable = std::array<const char*, LNG_COUNT>;

// The text of `id` in `language`, from tables in id order; a language outside the tables reads
// as English.
template <std::size_t Count>
const char* TextIn(const std::array<TextTable, Count>& tables, std::size_t id,
                   LanguageId language) {
    return tables.at(id)[LanguageOrEnglish(language)];
}

}  // namespace lang
