#pragma once

#include "platform/Dialog.h"
#include "update/CopyReport.h"

namespace update {

// Shows the dialog as a run stands on file `index` of `count`: the bar at (index + 1) * 100 /
// count, so 100 when the last file begins, and the file's name in the label.
void ShowFilePlace(platform::Dialog& dialog, int index, int count, const std::string& name);

// What the copy dialog shows of its run: the name of the file being copied and a bar at the share
// of files started, both set once per file, and the run's messages as message boxes owned by the
// dialog. It never asks the run to stop.
class CopyDialogView final : public CopyReport {
public:
    explicit CopyDialogView(platform::Dialog& dialog) : dialog_(dialog) {}

    void RunStarted(int count, std::uint64_t) override { count_ = count; }
    void StickHeld(const platform::HeldDevice&) override {}
    void FileStarted(int index, const std::string& name, std::uint64_t) override;
    void BytesWritten(std::size_t) override {}
    void FileFailed(const std::string&) override {}
    void ReadBackStarted(const std::string&) override {}
    void ReadBackDone(const std::string&, bool) override {}
    void RunCompleted(const std::string&) override {}
    void StickBusy() override {}
    void CheckFailed(int index, int count, const std::string& name) override;
    void PackageChanged(const std::string&) override {}
    void StickChanged(const std::string&, bool) override {}
    void RunFailed(int, const std::string&) override {}
    void RunStopped() override {}
    int ShowMessage(const std::string& text, const std::string& caption, unsigned type) override;
    bool StopRequested() override { return false; }

private:
    platform::Dialog& dialog_;
    int count_ = 1;
};

}  // namespace update
