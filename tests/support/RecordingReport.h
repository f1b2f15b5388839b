#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "update/CopyReport.h"

// A front-end of the copy run for tests: writes down every report as a line (with the bytes written
// up to then), keeps the run's messages, asks to stop once `stopAfterBlocks` blocks are written,
// and calls the test's hooks at exact moments of the run, so that a test can change the package or
// the stick there.
class RecordingReport : public update::CopyReport {
public:
    explicit RecordingReport(int stopAfterBlocks = -1) : stopAfter_(stopAfterBlocks) {}

    void RunStarted(int count, std::uint64_t totalBytes) override {
        Add("run " + std::to_string(count) + " " + std::to_string(totalBytes));
    }
    void StickHeld(const platform::HeldDevice&) override { Add("held"); }
    void FileStarted(int index, const std::string& name, std::uint64_t size) override {
        Add("file " + std::to_string(index) + " " + name + " " + std::to_string(size));
        if (atFileStart) atFileStart(index, name);
    }
    void BytesWritten(std::size_t bytes) override {
        ++blocks_;
        bytes_ += bytes;
        if (afterBlock) afterBlock(blocks_);
    }
    void FileFailed(const std::string& systemText) override { Add("file failed " + systemText); }
    void ReadBackStarted(const std::string& name) override { Add("verify " + name); }
    void ReadBackDone(const std::string& name, bool same) override {
        Add("verified " + name + (same ? " same" : " different"));
        if (afterReadBack) afterReadBack(name);
    }
    void StickBusy() override { Add("busy"); }
    void CheckFailed(int index, int count, const std::string& name) override {
        Add("check failed " + std::to_string(index) + "/" + std::to_string(count) + " " + name);
    }
    void PackageChanged(const std::string& name) override { Add("package changed " + name); }
    void StickChanged(const std::string& name, bool oneFile) override {
        Add((oneFile ? "stick one file " : "stick changed ") + name);
    }
    void RunCompleted(const std::string& fingerprint) override {
        this->fingerprint = fingerprint;
        Add("completed");
    }
    void RunFailed(int result, const std::string& name) override {
        Add("failed " + std::to_string(result) + " " + name);
    }
    void RunStopped() override { Add("stopped"); }
    int ShowMessage(const std::string& text, const std::string&, unsigned) override {
        messages.push_back(text);
        return 1;
    }
    bool StopRequested() override { return stopAfter_ >= 0 && blocks_ >= stopAfter_; }

    std::vector<std::string> lines;
    std::vector<std::string> messages;
    std::string fingerprint;
    std::function<void(int index, const std::string& name)> atFileStart;
    std::function<void(int blocks)> afterBlock;  // blocks written so far in the run
    std::function<void(const std::string& name)> afterReadBack;

private:
    void Add(const std::string& line) { lines.push_back(line + " @" + std::to_string(bytes_)); }

    int stopAfter_;
    int blocks_ = 0;
    std::uint64_t bytes_ = 0;
};
