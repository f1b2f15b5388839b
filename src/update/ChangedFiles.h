#pragma once

#include <set>
#include <string>

#include "platform/FolderWatch.h"

namespace update {

// What other programs of the machine do to files of a folder (the package, or the stick) while a
// copy run reads or writes them: the system's own word on each change of a file's bytes,
// attributes or name, which also shows a rewrite in place that leaves the file's length and times
// as they were (the system's clock moves in steps of milliseconds, a FAT stick keeps times in
// steps of two seconds). Names are compared as a stick compares them, so that a change to a name
// in another case counts too. Complements the look at each file's facts; where the system cannot
// watch, that look alone remains.
class ChangedFiles {
public:
    // Watches the folder `root` (ending with a separator).
    explicit ChangedFiles(const std::string& root);
    // Watches the folder of each listed name below the root too.
    void AddFoldersOf(const std::string* names, int count);

    // The run writes `name` from now on: what happens to it is the run's own.
    void Mine(const std::string& name);
    // From now on any change to `name` is another program's.
    void Watch(const std::string& name);
    // Whether another program changed `name` since it was watched.
    bool Changed(const std::string& name);

private:
    void TakeChanges();

    std::string root_;
    platform::FolderWatch watch_;
    std::set<std::string> watched_;  // stick name keys
    std::set<std::string> changed_;
    bool everything_ = false;  // the system lost track
};

}  // namespace update
