// Checks of the Windows platform's files, folders and volumes, the uncached reader, settings file,
// executable path and the accessible names of controls against the contracts
// of the layer, run under Wine on real files. usage: Win32LayerCheck FOLDER (an empty folder, in
// the program's path shape), Win32LayerCheck --remapped ROOT (a held drive whose letter is
// remapped meanwhile, see CheckRemappedDrive), or Win32LayerCheck --fill ROOT (a small drive
// written until it is full, see CheckFullDrive). Prints each check and exits with 1 when any
// failed.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/AppPath.h"
#include "platform/DriveHold.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/UncachedFile.h"
#include "platform/Wide.h"
#include "platform/win32/AccessibleName.h"
#include "support/BlockPattern.h"
#include "win32/layer/LayerChecks.h"

namespace {

// The cause of the FileError that `operation` raises; nothing when it raises none.
std::string RaisedCause(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const platform::FileError& error) {
        return error.Cause() == platform::FileErrorCause::DiskFull ? "disk full" : "other";
    }
    return "nothing";
}

void CheckFiles(const std::string& folder) {
    using platform::File;
    const std::string path = folder + "data.bin";
    File writer;
    Check(writer.Open(path, File::Mode::CreateWrite), "a new file opens for writing");
    writer.Write("0123456789", 10);
    File second;
    Check(!second.Open(path, File::Mode::Read), "a file held open cannot be opened again");
    Check(!second.Open(path, File::Mode::CreateWrite), "nor truncated by a second writer");
    Check(writer.GetLength() == 10, "the written length is 10");
    Check(writer.Seek(20, File::SeekFrom::Begin) == 20, "a seek may pass the end");
    writer.Write("X", 1);
    writer.Flush();
    writer.Close();

    File reader;
    Check(reader.Open(path, File::Mode::Read), "the written file opens for reading");
    Check(reader.GetLength() == 21, "writing past the end extends the file");
    char buffer[32] = {};
    Check(reader.Read(buffer, 4) == 4 && std::string(buffer, 4) == "0123", "reads the first bytes");
    Check(reader.GetPosition() == 4, "the position follows the read");
    Check(reader.Read(buffer, sizeof(buffer)) == 17, "a read at the end returns the bytes left");
    Check(RaisedCause([&] { reader.Write("Y", 1); }) == "other", "writing a read-only file fails");
    File secondReader;
    Check(secondReader.Open(path, File::Mode::Read),
          "readers share a file: several copies read one package at once");
    Check(!secondReader.IsOpen() || !File().Open(path, File::Mode::CreateWrite),
          "a file being read cannot be truncated");
    secondReader.Close();
    reader.Close();

    File rewriter;
    Check(rewriter.Open(path, File::Mode::CreateWrite) && rewriter.GetLength() == 0,
          "opening for writing truncates an existing file");
    rewriter.Close();

    File folderFile;
    Check(!folderFile.Open(folder, File::Mode::Read), "a folder does not open as a file");
    Check(!folderFile.Open(folder + "missing.bin", File::Mode::Read),
          "a missing file does not open");
    Check(RaisedCause([&] { folderFile.Read(buffer, 1); }) == "other", "a closed file raises");

    // Only plain disk files: a device name opens a device, which is refused, and a path relative to
    // the working folder never opens.
    for (const char* device : {"CON", "NUL", "nul.txt", "COM1", "LPT1.log"}) {
        File special;
        Check(!special.Open(folder + device, File::Mode::CreateWrite),
              std::string("the device ") + device + " is not opened for writing");
        Check(!special.Open(folder + device, File::Mode::Read),
              std::string("nor for reading: ") + device);
    }
    CreateDirectoryA((folder + "sub").c_str(), nullptr);
    File relative;
    Check(!relative.Open("data.bin", File::Mode::Read), "a relative path does not open");
    Check(!relative.Open(folder + "sub", File::Mode::CreateWrite),
          "a folder does not open for writing");

    // A link is not written through, whether the file or a folder on the way is the link.
    // Wine 8 reports success without making a link: a link is known by its attributes.
    const std::wstring wide(folder.begin(), folder.end());
    const auto isLink = [](const std::wstring& path) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    };
    CreateSymbolicLinkW((wide + L"link.bin").c_str(), (wide + L"data.bin").c_str(), 0);
    CreateSymbolicLinkW((wide + L"link-dir").c_str(), (wide + L"sub").c_str(),
                        SYMBOLIC_LINK_FLAG_DIRECTORY);
    if (isLink(wide + L"link.bin") && isLink(wide + L"link-dir")) {
        File link;
        Check(!link.Open(folder + "link.bin", File::Mode::CreateWrite),
              "a link to a file is not opened for writing");
        Check(!link.Open(folder + "link-dir\\x.bin", File::Mode::CreateWrite),
              "nor a file behind a folder link");
        File data;
        Check(data.Open(folder + "data.bin", File::Mode::Read) && data.GetLength() == 0,
              "the linked file is unchanged");
    } else {
        std::printf("skipped: links (the system made none)\n");
    }
}

void WriteFile(const std::string& path, const std::string& bytes) {
    platform::File file;
    if (file.Open(path, platform::File::Mode::CreateWrite)) file.Write(bytes.data(), bytes.size());
}

void CheckFolderAndVolume(const std::string& folder) {
    const std::string pending = folder + "pending.tmp";
    const std::string named = folder + "named.inf";
    WriteFile(pending, "new");
    WriteFile(named, "old, longer");
    Check(platform::RenameFile(pending, named), "a rename replaces the file of the new name");
    const platform::PathStatus status = platform::QueryPath(named);
    Check(status.exists && status.regular && status.size == 3, "the renamed file has its bytes");
    Check(!platform::QueryPath(pending).exists, "the old name is gone");
    Check(status.SameFileAs(platform::QueryPath(folder + ".\\named.inf")),
          "two paths to one file are the same file");
    Check(!status.SameFileAs(platform::QueryPath(folder + "settings.ini")),
          "two files are not the same file");
    Check(!platform::RenameFile(pending, named), "renaming a missing file fails");
    Check(platform::FlushFolder(folder), "the folder flushes");
    Check(platform::RemoveFile(named) && !platform::QueryPath(named).exists, "a file is removed");
    Check(platform::RemoveFile(named), "removing a file that is not there succeeds");
    const platform::PathStatus folderStatus = platform::QueryPath(folder);
    Check(folderStatus.exists && !folderStatus.regular, "a folder is no plain file");

    const auto volume = platform::QueryVolume(folder.substr(0, 3));
    Check(volume && volume->freeBytes && *volume->freeBytes > 0 && volume->allocationUnit >= 512 &&
              volume->writable,
          "the volume tells its free room, allocation unit and that it can be written");
}

// Unbuffered reads take whole sectors: a file of a block and a few bytes reads back whole.
void CheckUncachedRead(const std::string& folder) {
    const std::string path = folder + "uncached.bin";
    const std::string bytes = Pattern(platform::UncachedFile::kBlockSize + 1000);
    platform::File written;
    Check(written.Open(path, platform::File::Mode::CreateWrite), "a file opens for writing");
    written.Write(bytes.data(), bytes.size());
    written.Flush();
    platform::UncachedFile reader;
    Check(reader.Open(written), "the file being written opens again for uncached reading");
    std::string read;
    for (std::size_t n = platform::UncachedFile::kBlockSize;
         n == platform::UncachedFile::kBlockSize;) {
        n = reader.ReadBlock();
        read.append(reinterpret_cast<const char*>(reader.Data()), n);
    }
    Check(read == bytes, "it reads back every byte, the last partial sector too");
    platform::UncachedFile unopened;
    Check(!unopened.Open(platform::File{}), "a file that is not open does not open again");
}

struct HoldAttempt {
    std::string root;
    platform::DriveHold::Outcome outcome;
};

DWORD WINAPI TakeOnThread(void* context) {
    auto* attempt = static_cast<HoldAttempt*>(context);
    platform::DriveHold hold;
    attempt->outcome = hold.Take(attempt->root);
    return 0;
}

// What a hold from another thread (the mutex belongs to a thread, as to a program) finds.
platform::DriveHold::Outcome TakeElsewhere(const std::string& root) {
    HoldAttempt attempt{root, platform::DriveHold::Outcome::Unreachable};
    const HANDLE thread = CreateThread(nullptr, 0, TakeOnThread, &attempt, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return attempt.outcome;
}

// One run per drive: a second hold of a held volume is refused until the first ends.
void CheckDriveHold(const std::string& folder) {
    using Outcome = platform::DriveHold::Outcome;
    const std::string root = folder.substr(0, 3);
    {
        platform::DriveHold hold;
        Check(hold.Take(root) == Outcome::Held, "a drive is held");
        Check(TakeElsewhere(root) == Outcome::Busy, "a second run on the held drive is refused");
        Check(TakeElsewhere(folder) == Outcome::Busy, "also through a folder on that drive");
    }
    Check(TakeElsewhere(root) == Outcome::Held, "the drive given back is held again");
}

// The names in the folder `root`, sorted, separated by blanks.
std::string NamesIn(const std::string& root) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(platform::Widen(root + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return "(none)";
    do {
        const std::string name = platform::Narrow(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : " ") + name;
    return list;
}

// A held drive whose letter comes to lead to another folder in the middle of the run (subst or
// DefineDosDevice on Windows; under Wine the test script relinks the letter in the prefix when this
// prints "remap"). The other folder holds verup.tmp, verup.inf and PART.BIN, each holding its own
// name. Every step that changes the drive succeeds on the held drive and is refused once the letter
// leads elsewhere, leaving the other folder as it was; a file opened before is still written and
// read back on the held drive.
void CheckRemappedDrive(const std::string& root) {
    using platform::File;
    platform::DriveHold hold;
    Check(hold.Take(root) == platform::DriveHold::Outcome::Held, "the drive is held");
    const auto create = [&](const char* name) {
        File file;
        if (!file.Open(root + name, File::Mode::CreateWrite)) return false;
        file.Write("held", 4);
        return true;
    };
    // A run's steps in its order.
    const std::vector<std::pair<std::string, std::function<bool()>>> steps = {
        {"creating a new file", [&] { return create("NEW.BIN"); }},
        {"creating verup.tmp", [&] { return create("verup.tmp"); }},
        {"renaming verup.tmp to verup.inf",
         [&] { return platform::RenameFile(root + "verup.tmp", root + "verup.inf"); }},
        {"removing verup.inf", [&] { return platform::RemoveFile(root + "verup.inf"); }},
        {"flushing the folder", [&] { return platform::FlushFolder(root); }},
    };
    for (const auto& [name, step] : steps) Check(step(), name + " on the held drive");
    File written;
    Check(written.Open(root + "PART.BIN", File::Mode::CreateWrite),
          "a file opens on the held drive");
    written.Write("held and ", 9);

    std::printf("remap\n");
    std::fflush(stdout);
    // The letter leads to the other folder once verup.inf, removed from the held drive, is there.
    for (int wait = 0; wait < 300 && !platform::QueryPath(root + "verup.inf").exists; ++wait) {
        Sleep(100);
    }
    const std::string before = "PART.BIN verup.inf verup.tmp";
    Check(NamesIn(root) == before, "the letter leads to the other folder");

    for (const auto& [name, step] : steps) Check(!step(), name + " is refused once it does");
    written.Write("still held", 10);
    written.Flush();
    platform::UncachedFile readBack;
    Check(readBack.Open(written) && readBack.ReadBlock() == 19 &&
              std::string(reinterpret_cast<const char*>(readBack.Data()), 19) ==
                  "held and still held",
          "the file opened before is written and read back on the held drive");
    Check(NamesIn(root) == before, "the other folder holds no new name");
    for (const char* name : {"PART.BIN", "verup.inf", "verup.tmp"}) {
        Check(ContentsOf(root + name) == name, std::string("the other folder's ") + name +
                                                   " is as it was: " + ContentsOf(root + name));
    }
}

void CheckProfile(const std::string& folder) {
    const std::string path = folder + "settings.ini";
    Check(platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0) == 0,
          "a missing file reads 0");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("[OTHER]\r\nKEEP=7\r\n", file);
    std::fclose(file);
    Check(platform::WriteProfileInt(path, "LANGUAGE", "SLCT_LANG", -3), "the key is written");
    Check(platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0) == -3,
          "it reads back, sign too");
    Check(platform::ReadProfileInt(path, "OTHER", "KEEP", 0) == 7, "other sections are kept");
    Check(!platform::WriteProfileInt(folder + "no such folder\\x.ini", "LANGUAGE", "SLCT_LANG", 1),
          "a file that cannot be written reports false");

    // Beyond 1 MiB a file is no settings file: it reads as unreadable and is not rewritten.
    const std::string huge = folder + "huge.ini";
    file = std::fopen(huge.c_str(), "wb");
    std::fputs("[LANGUAGE]\r\nSLCT_LANG=3\r\n", file);
    for (int i = 0; i < 1 << 16; ++i) std::fputs(";123456789abcde\n", file);
    std::fclose(file);
    Check(platform::ReadProfileInt(huge, "LANGUAGE", "SLCT_LANG", 0) == 0, "a huge file reads 0");
    Check(!platform::WriteProfileInt(huge, "LANGUAGE", "SLCT_LANG", 1),
          "a huge file is not rewritten");
    Check(platform::ReadProfileInt(folder + "sub", "LANGUAGE", "SLCT_LANG", 4) == 4 &&
              !platform::WriteProfileInt(folder + "sub", "LANGUAGE", "SLCT_LANG", 1),
          "a folder is neither read nor written as a settings file");
}

void CheckExecutablePath() {
    const std::string path = platform::ExecutablePath();
    Check(path.size() > 3 && path[1] == ':' && path.ends_with("\\Win32LayerCheck.exe"),
          "the executable path is a full path: " + path);
}

}  // namespace

// The name that a control's accessible object gives, as a screen reader asks for it.
std::string AccessibleNameOf(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT asked = accessible->get_accName(self, &name);
    accessible->Release();
    const std::string text = asked == S_OK && name != nullptr ? platform::Narrow(name) : "";
    SysFreeString(name);
    return text;
}

// A list takes the name of the static that labels it. Wine's annotation service keeps no names
// (it answers E_NOTIMPL), so there only the service and the call are checked; where names are kept
// the list's accessible object reads the name back, until it is taken back.
void CheckAccessibleName() {
    const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const HWND list = CreateWindowW(L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                    nullptr, nullptr, nullptr, nullptr);
    const std::string name = "Taal : \u00E9";
    const HRESULT named = win32::SetAccessibleName(list, name);
    char result[16];
    std::snprintf(result, sizeof(result), "%08lX", static_cast<unsigned long>(named));
    Check(named == S_OK || named == E_NOTIMPL,
          std::string("the annotation service takes a list's name (answer ") + result + ")");
    if (named == S_OK) {
        Check(AccessibleNameOf(list) == name, "the list's accessible object reads the name back");
        Check(win32::ClearAccessibleName(list) == S_OK && AccessibleNameOf(list) != name,
              "the name is taken back");
    } else {
        std::printf("skip: this system keeps no annotated names, so none reads back\n");
    }
    DestroyWindow(list);
    if (SUCCEEDED(apartment)) CoUninitialize();
}

// Writes are gathered before they reach the system; a drive that fills up meanwhile still fails
// the file being written as a full disk, from the write that finds it or from the flush after, and
// the written length never counts a byte the drive did not take.
void CheckFullDrive(const std::string& root) {
    using platform::File;
    const std::string path = root + "fill.bin";
    File file;
    Check(file.Open(path, File::Mode::CreateWrite), "a file opens for writing on the small drive");
    const std::string block(512, 'f');
    std::uint64_t offered = 0;
    std::string cause = "nothing";
    for (int i = 0; i < 8192 && cause == "nothing"; ++i) {
        cause = RaisedCause([&] { file.Write(block.data(), block.size()); });
        if (cause == "nothing") offered += block.size();
    }
    if (cause == "nothing") cause = RaisedCause([&] { file.Flush(); });
    Check(cause == "disk full", "the full drive fails the file as a full disk, not: " + cause);
    file.Close();
    const platform::PathStatus status = platform::QueryPath(path);
    Check(status.exists && status.size < offered + block.size(),
          "the file holds no more than the drive took (" + std::to_string(status.size) + " of " +
              std::to_string(offered) + " bytes offered)");
    platform::RemoveFile(path);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--remapped") {
        CheckRemappedDrive(argv[2]);
        return failures == 0 ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--fill") {
        CheckFullDrive(argv[2]);
        return failures == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: Win32LayerCheck FOLDER | Win32LayerCheck --remapped ROOT | "
                     "Win32LayerCheck --fill ROOT\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with("\\")) folder += "\\";
    CheckFiles(folder);
    CheckProfile(folder);
    CheckFolderAndVolume(folder);
    CheckUncachedRead(folder);
    CheckDriveHold(folder);
    CheckExecutablePath();
    CheckAccessibleName();
    return failures == 0 ? 0 : 1;
}
