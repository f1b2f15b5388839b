#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/DriveHold.h"

namespace update {

// What a copy run tells the front-end that shows it, as it goes, and how the front-end asks it to
// stop. The run calls these on its own thread, in this order: RunStarted once; StickHeld once it
// holds the stick; for each file FileStarted, BytesWritten after each block and BytesOnStick as
// its bytes reach the stick (FileFailed if one fails), ReadBackStarted, BytesReadBack after each
// block read back, and ReadBackDone; then exactly one of RunCompleted, RunFailed and
// RunStopped (StickBusy, CheckFailed, PackageChanged or StickChanged just before RunFailed when
// that is why). A run that cannot read its manifest ends with its message alone. ShowMessage may
// come at any point.
class CopyReport {
public:
    virtual ~CopyReport() = default;

    // The package is about to be written: `count` files of `totalBytes` bytes in all.
    virtual void RunStarted(int count, std::uint64_t totalBytes) = 0;
    // The run holds the stick, which is on `device`. Only a front-end that ejects the stick after
    // the run needs to know.
    virtual void StickHeld(const platform::HeldDevice& device) = 0;
    // File `index` (0 is the manifest) listed as `name`, of `size` bytes, begins.
    virtual void FileStarted(int index, const std::string& name, std::uint64_t size) = 0;
    // One more block of the current file is written: `bytes` of it, read from the package, handed
    // to the system, which may still hold them.
    virtual void BytesWritten(std::size_t bytes) = 0;
    // `bytes` more of the current file are on the stick: the system says it wrote them to the
    // device, or its flush returned. A front-end that shows no progress in bytes ignores it.
    virtual void BytesOnStick(std::uint64_t bytes) { (void)bytes; }
    // A read, write or flush of the current file failed; `systemText` is the system's word on it.
    virtual void FileFailed(const std::string& systemText) = 0;
    virtual void ReadBackStarted(const std::string& name) = 0;
    // One more block of the current file, of `bytes`, came back from the stick.
    virtual void BytesReadBack(std::size_t bytes) { (void)bytes; }
    // `same`: the stick gave back exactly what was read from the package.
    virtual void ReadBackDone(const std::string& name, bool same) = 0;
    // Every file is on the stick and the manifest has its name. `fingerprint` names the package
    // as the run read it (PackageFingerprint).
    virtual void RunCompleted(const std::string& fingerprint) = 0;
    // `result` is the COPY_ code the file listed as `name` failed with; its message is shown.
    virtual void RunFailed(int result, const std::string& name) = 0;
    // The run cannot write the stick because another run holds it.
    virtual void StickBusy() = 0;
    // The checks before writing found that file `index` of `count`, listed as `name`, would fail;
    // nothing is written.
    virtual void CheckFailed(int index, int count, const std::string& name) = 0;
    // The package file listed as `name` changed while the run read it: it is not copied as it was.
    virtual void PackageChanged(const std::string& name) = 0;
    // On the stick, the file listed as `name` is no longer the one this run wrote and read back:
    // another program changed it (`oneFile` false), or it is one file with an earlier listed name
    // of another package file (`oneFile` true; on Windows a long name and the short name FAT gives
    // it).
    virtual void StickChanged(const std::string& name, bool oneFile) = 0;
    // The run ended early because StopRequested said so; no manifest of it is on the stick.
    virtual void RunStopped() = 0;

    // The run's message box: `text` under `caption`, with the MB_ flags `type`; the answer.
    virtual int ShowMessage(const std::string& text, const std::string& caption, unsigned type) = 0;

    // Polled after every block and before every file: true ends the run there.
    virtual bool StopRequested() = 0;
};

}  // namespace update
