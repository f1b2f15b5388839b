#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

// Whether a file read back holds exactly the expected bytes; on a difference it names the sizes
// and the first differing offset instead of printing both files.
inline ::testing::AssertionResult SameBytes(const std::optional<std::string>& actual,
                                            const std::string& expected) {
    if (!actual) return ::testing::AssertionFailure() << "the file cannot be read back";
    if (*actual == expected) return ::testing::AssertionSuccess();
    const auto [differs, unused] =
        std::mismatch(actual->begin(), actual->end(), expected.begin(), expected.end());
    return ::testing::AssertionFailure()
           << actual->size() << " bytes read back for " << expected.size()
           << " written, first difference at offset " << (differs - actual->begin());
}
