#pragma once

#include <string>

#include "lang/LanguageTable.h"

// Checks that the stick of `root` holds the package in `packageDir` (a folder path ending with a
// separator), writing nothing, and reports it as a copy's run is reported: the file read back, the
// bytes, each file that reads back as packaged, then the fingerprint of the package the stick
// holds, or the message and the reason word of what differs. The program's exit status: 0 when
// the stick holds the package, 130 when stopped, 1 otherwise. The message is in `language`.
int VerifyStick(const std::string& packageDir, const std::string& root, lang::LanguageId language);
