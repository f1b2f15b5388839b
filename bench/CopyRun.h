#pragma once

#include <string>

// The whole copy run, as the copy dialog runs it on the headless platform, of the package in
// `app`/PROG onto the folder `drive` as drive E:. 0 when it ends with IDOK.
int CopyRun(const std::string& app, const std::string& drive);
