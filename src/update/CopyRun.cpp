#include "update/CopyRun.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/DriveFlush.h"
#include "platform/DriveHold.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/PackageHold.h"
#include "platform/SystemValues.h"
#include "update/ChangedFiles.h"
#include "update/CopyFailure.h"
#include "update/CopyUpdateFile.h"
#include "update/Manifest.h"
#include "update/ManifestFile.h"
#include "update/PackageCheck.h"
#include "update/PackageFingerprint.h"
#include "update/StickClash.h"
#include "update/StickName.h"
#include "update/VerifyCopiedFile.h"

namespace update {

namespace {

using Names = std::array<std::string, MAX_UPDATE_FILES>;

// A file identity as a key of an ordered map.
std::pair<std::uint64_t, std::uint64_t> KeyOf(const platform::FileIdentity& identity) {
    return {identity.volume, identity.file};
}

class CopyRun {
public:
    CopyRun(const std::string& packageDir, const std::string& destRoot, CopyReport& report)
        : packageDir_(packageDir), destRoot_(destRoot), report_(report) {}

    bool Run();

private:
    // The stick's name for file `index`: the manifest is written under kPendingManifestName.
    std::string Dest(int index) const {
        return destRoot_ + (index == 0 ? kPendingManifestName : names_[index]);
    }
    // Whether listed file `index` is the manifest itself on the stick (the manifest lists itself):
    // it is the file being written as the manifest, nothing more.
    bool IsManifestItself(int index) const { return index > 0 && LandsOnManifest(names_[index]); }
    int CopyAndVerify(int index, bool& made);
    // A listed name on the stick that no longer leads to the file written for it as it was written.
    struct StickChange {
        int index;
        bool oneFile;  // it leads to the file of an earlier name of another package file
    };
    // Whether every listed name on the stick still leads to the file written and verified for it,
    // unchanged since by any program of the machine, and names of two different package files to
    // two files; the first one that does not.
    std::optional<StickChange> FindStickChange();
    bool FailBeforeWriting(int result, int index, const std::string& name);
    bool AbandonRun(int result, const std::string& name, bool pendingMade);
    void ShowCopyFailure(int result, const std::string& name);
    void ShowBrokenManifest();

    const std::string packageDir_;
    const std::string destRoot_;
    CopyReport& report_;
    Names names_{};
    int count_ = 0;
    LoadedManifest manifest_;
    // Per file: the package file as the checks found it, the digest of what its copy read, and the
    // stick's file it was written to.
    std::array<platform::FileFacts, MAX_UPDATE_FILES> sources_{};
    std::array<platform::Digest, MAX_UPDATE_FILES> digests_{};
    std::array<platform::FileIdentity, MAX_UPDATE_FILES> written_{};
    // Each file of the stick as this run last left it, once written and flushed: a file listed
    // twice is written twice.
    std::map<std::pair<std::uint64_t, std::uint64_t>, platform::FileFacts> latest_;
    // What other programs do to the package's files while they are read, and to the stick's files
    // once written.
    std::optional<ChangedFiles> packageChanges_;
    std::optional<ChangedFiles> stickChanges_;
};

bool CopyRun::Run() {
    // The package is read through the folder opened here, whatever its path leads to later.
    platform::PackageHold package;
    names_[0] = kManifestName;
    if (!package.Take(packageDir_)) {
        const ManifestMessage message = DescribeManifestFailure(ManifestLoad::NotFound);
        report_.ShowMessage(message.text, "Error", message.icon);
        return false;
    }
    packageChanges_.emplace(packageDir_);
    std::string manifestPath = packageDir_;
    AppendManifestName(manifestPath);
    manifest_ = LoadManifest(manifestPath, names_.data());
    if (manifest_.outcome != ManifestLoad::Read) {
        const ManifestMessage message = DescribeManifestFailure(manifest_.outcome);
        report_.ShowMessage(message.text, "Error", message.icon);
        return false;
    }
    count_ = manifest_.count;
    packageChanges_->AddFoldersOf(names_.data(), count_);
    // Two listed names that are one file on the stick but two in the package: the manifest is
    // broken, as if it could not be read.
    if (const auto clash = FindStickClash(packageDir_, names_.data(), count_)) {
        report_.CheckFailed(*clash, count_, names_[*clash]);
        ShowBrokenManifest();
        return false;
    }
    std::uint64_t totalBytes = manifest_.bytes.size();
    sources_[0] = manifest_.facts;
    for (int i = 1; i < count_; ++i) {
        if (IsManifestItself(i)) continue;
        sources_[i] = platform::QueryPath(packageDir_ + names_[i]).Facts();
        totalBytes += sources_[i].size;
    }
    report_.RunStarted(count_, totalBytes);
    // A stop asked for before the run touches the stick leaves the stick as it was.
    if (report_.StopRequested()) {
        report_.RunStopped();
        return false;
    }
    // The run holds the stick until it ends: no other run on the machine writes it meanwhile,
    // and every step below reaches the stick through the folder opened here.
    platform::DriveHold hold;
    const platform::DriveHold::Outcome held = hold.Take(destRoot_);
    if (held != platform::DriveHold::Outcome::Held) {
        if (held == platform::DriveHold::Outcome::Busy) report_.StickBusy();
        return FailBeforeWriting(COPY_ERR_OPEN_DEST, 0, names_[0]);
    }
    if (const auto device = hold.Device()) report_.StickHeld(*device);
    // A run that is certain to fail fails before it writes anything, standing where the run would
    // have failed: on the file that fails, or on the first file when the stick itself fails.
    if (const auto fault = CheckPackage(packageDir_, destRoot_, names_.data(), count_)) {
        return FailBeforeWriting(fault->result, fault->index, names_[fault->index]);
    }
    // The stick holds a manifest only beside the whole package: the old one goes before any file
    // is replaced, and the new one is written under another name that it gets after the last file.
    const std::string manifestDest = destRoot_ + names_[0];
    if (!platform::RemoveFile(manifestDest) || !platform::FlushFolder(destRoot_)) {
        return FailBeforeWriting(COPY_ERR_FILE, 0, names_[0]);
    }
    stickChanges_.emplace(destRoot_);
    stickChanges_->AddFoldersOf(names_.data(), count_);
    bool pendingMade = false;
    for (int i = 0; i < count_; ++i) {
        report_.FileStarted(i, names_[i], sources_[i].size);
        if (IsManifestItself(i)) {
            digests_[i] = digests_[0];
            continue;
        }
        bool made = false;
        const int result = report_.StopRequested() ? COPY_STOPPED : CopyAndVerify(i, made);
        pendingMade = pendingMade || (i == 0 && made);
        if (result != COPY_OK) return AbandonRun(result, names_[i], pendingMade);
    }
    if (const auto changed = FindStickChange()) {
        // A stick that takes no flush any more is gone (pulled): its names look changed only
        // because it no longer answers, and it fails as a failed rename does.
        if (!platform::FlushFolder(destRoot_)) return AbandonRun(COPY_ERR_FILE, names_[0], true);
        report_.StickChanged(names_[changed->index], changed->oneFile);
        return AbandonRun(COPY_ERR_FILE, names_[changed->index], true);
    }
    if (!platform::RenameFile(Dest(0), manifestDest)) {
        return AbandonRun(COPY_ERR_FILE, names_[0], true);
    }
    if (!platform::FlushFolder(destRoot_)) {
        platform::RemoveFile(manifestDest);
        return AbandonRun(COPY_ERR_FILE, names_[0], false);
    }
    platform::FlushDrive(destRoot_);
    report_.RunCompleted(PackageFingerprint(manifest_.bytes, digests_.data(), count_));
    return true;
}

// Copies file `index` from what the run read of the package, keeps how the file written then
// stands, and reads it back from the stick against the digest of those bytes. `made` tells
// whether the destination was opened, and so made or replaced by this copy.
int CopyRun::CopyAndVerify(int index, bool& made) {
    const std::string& name = names_[index];
    const std::string stickName = index == 0 ? kPendingManifestName : name;
    stickChanges_->Mine(stickName);
    if (index > 0) packageChanges_->Watch(name);
    platform::File written;
    CopiedSource copied;
    int result =
        index == 0 ? CopyBytesInto(manifest_.bytes, Dest(0), written, &report_, copied)
                   : CopyUpdateFileInto(packageDir_ + name, Dest(index), written, &report_, copied);
    made = written.IsOpen();
    // A source that is not the file the checks found, or that changed while it was read, is not
    // the package the run started from. The manifest was read before, once.
    if (result == COPY_OK && index > 0 &&
        (!copied.unchanged || copied.opened != sources_[index] || packageChanges_->Changed(name))) {
        report_.PackageChanged(name);
        result = COPY_ERR_FILE;
    }
    // How the file stands once written is what the stick must still show before the manifest is
    // named: a change during its read-back shows there too.
    if (result == COPY_OK) {
        try {
            const platform::FileFacts facts = written.Facts();
            written_[index] = facts.identity;
            latest_[KeyOf(facts.identity)] = facts;
            stickChanges_->Watch(stickName);
        } catch (const platform::FileError&) {
            result = COPY_ERR_FILE;
        }
    }
    if (result == COPY_OK) {
        report_.ReadBackStarted(name);
        const bool same = VerifyCopiedFile(written, copied, [this](std::size_t bytes) {
            report_.BytesReadBack(bytes);
            return true;
        });
        report_.ReadBackDone(name, same);
        if (!same) result = report_.StopRequested() ? COPY_STOPPED : COPY_ERR_FILE;
    }
    digests_[index] = copied.digest;
    return result == COPY_OK ? CloseCopiedFile(written) : result;
}

std::optional<CopyRun::StickChange> CopyRun::FindStickChange() {
    std::array<platform::PathStatus, MAX_UPDATE_FILES> entries{};
    for (int i = 0; i < count_; ++i) {
        if (!IsManifestItself(i)) entries[i] = platform::QueryStickEntry(Dest(i));
    }
    // Two names that lead now to the one stick file written for both hold only the later copy,
    // whatever else happened: a write under one is also seen as a change of the other. A name
    // that leads elsewhere by now is left to the look below (its file's number may have gone to
    // a file written since).
    std::map<std::pair<std::uint64_t, std::uint64_t>, platform::FileIdentity> holds;
    for (int i = 0; i < count_; ++i) {
        if (IsManifestItself(i) || !entries[i].exists ||
            entries[i].Facts().identity != written_[i]) {
            continue;
        }
        const auto [held, added] = holds.try_emplace(KeyOf(written_[i]), sources_[i].identity);
        if (!added && held->second != sources_[i].identity) return StickChange{i, true};
    }
    for (int i = 0; i < count_; ++i) {
        if (IsManifestItself(i)) continue;
        if (stickChanges_->Changed(i == 0 ? kPendingManifestName : names_[i]))
            return StickChange{i, false};
        const platform::PathStatus& entry = entries[i];
        const auto last = latest_.find(KeyOf(written_[i]));
        if (!entry.exists || !entry.regular || entry.link || last == latest_.end() ||
            entry.Facts() != last->second) {
            return StickChange{i, false};
        }
    }
    return std::nullopt;
}

bool CopyRun::FailBeforeWriting(int result, int index, const std::string& name) {
    report_.CheckFailed(index, count_, name);
    report_.RunFailed(result, name);
    ShowCopyFailure(result, name);
    return false;
}

// The files written before stay; no manifest of this run does, under either name. Only names
// this run made are removed: a stale verup.tmp it never opened is someone else's. A stopped run
// shows no message: the front-end that asked for the stop says so.
bool CopyRun::AbandonRun(int result, const std::string& name, bool pendingMade) {
    if (pendingMade) platform::RemoveFile(Dest(0));
    platform::FlushFolder(destRoot_);
    if (result == COPY_STOPPED) {
        report_.RunStopped();
    } else {
        report_.RunFailed(result, name);
        ShowCopyFailure(result, name);
    }
    return false;
}

void CopyRun::ShowCopyFailure(int result, const std::string& name) {
    const CopyFailureMessage message = DescribeCopyFailure(result, name, destRoot_ + name);
    report_.ShowMessage(message.text, "Error", message.icon);
}

void CopyRun::ShowBrokenManifest() {
    const ManifestMessage message = DescribeManifestFailure(ManifestLoad::Broken);
    report_.ShowMessage(message.text, "Error", message.icon);
}

}  // namespace

bool RunCopy(const std::string& packageDir, const std::string& destRoot, CopyReport& report) {
    return CopyRun(packageDir, destRoot, report).Run();
}

}  // namespace update
