#pragma once

#include <string>
#include <string_view>

namespace update {

// The message box that reports a failed file of a copy run.
struct CopyFailureMessage {
    std::string text;
    unsigned icon;  // MB_ICON... flag
};

// For a COPY_ failure code: a full disk names the destination path, any other failure the name as
// the manifest lists it.
CopyFailureMessage DescribeCopyFailure(int result, std::string_view listedName,
                                       std::string_view destPath);

// Replaces each pair of consecutive backslashes by one, in one pass from the left (pairs do not
// overlap): a listed name with a leading backslash joined to a drive root shows as E:\name.
std::string CollapseDoubleBackslashes(std::string_view path);

}  // namespace update
