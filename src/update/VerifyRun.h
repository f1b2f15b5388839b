#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "update/VerifyOutcome.h"

namespace update {

// What a verify tells the front-end that shows it, as it goes, and how the front-end asks it to
// stop. In this order: VerifyStarted once the package is read; for each file FileStarted,
// BytesRead after each block, FileSame when it reads back as packaged.
class VerifyReport {
public:
    virtual ~VerifyReport() = default;

    // The stick is to give back `totalBytes` bytes in all.
    virtual void VerifyStarted(std::uint64_t totalBytes) = 0;
    // The stick's file listed as `name` (the manifest first) is read back.
    virtual void FileStarted(const std::string& name) = 0;
    // One more block of it came back from the stick.
    virtual void BytesRead(std::size_t bytes) = 0;
    virtual void FileSame(const std::string& name) = 0;
    // Polled before every file and after every block: true ends the verify there.
    virtual bool StopRequested() = 0;
};

// Checks that the stick of `stickRoot` (such as E:\) holds the package in `packageDir` (a folder
// path ending with a separator), writing nothing: it holds the stick as a copy run does (so that
// no run writes it meanwhile, and a stick that one is writing is busy), reads the package once,
// and reads the stick's manifest and every file it lists back from the medium, past the system's
// cache, against the package's lengths and digests. The first difference ends it.
VerifyOutcome RunVerify(const std::string& packageDir, const std::string& stickRoot,
                        VerifyReport& report);

}  // namespace update
