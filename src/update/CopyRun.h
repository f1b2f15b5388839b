#pragma once

#include <string>

#include "update/CopyReport.h"

namespace update {

// The copy run, with no window in it: takes the package in `packageDir` (a folder path ending with
// a separator) once, holds the stick of `destRoot` (such as E:\), checks that nothing is certain to
// fail, copies the manifest (under a name of its own) and every listed file, reads each back from
// the stick, looks once more that every listed name still leads to the file verified for it, and
// only then names the manifest. It speaks only through `report`: what it does, its messages, and
// whether to stop. True after a complete run; false after the first failure or a stop, with no
// manifest of this run on the stick.
bool RunCopy(const std::string& packageDir, const std::string& destRoot, CopyReport& report);

}  // namespace update
