// Checks of what the Windows platform gives a copy run that reads a package, run under Wine on real
// files: SHA-256 digests, a file's facts by its handle and by its names (its short name too), and a
// held package folder whose files turn into links, and which is exchanged for another, while it is
// held. usage: Win32PackageCheck FOLDER (the program path of a folder holding outside.bin and
// outside-dir\C.BIN, each holding "outside"). When this prints "link", the test script turns
// FOLDER\PROG\B.BIN into a link to outside.bin and FOLDER\PROG\SUB into one to outside-dir, then
// makes PROG\LINKED; when it prints "exchange", it renames PROG and makes a new PROG holding A.BIN
// ("other") and EXCHANGED. Prints each check and exits with 1 when any failed.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/PackageHold.h"
#include "platform/Sha256.h"
#include "platform/Wide.h"
#include "win32/layer/LayerChecks.h"

namespace {

using platform::File;

// Digests of known messages, each added in pieces of its own size, all through one object: each
// digest finished starts it again, empty.
void CheckDigests() {
    struct Case {
        std::string bytes;
        std::size_t piece;
        const char* digest;
    };
    const Case cases[] = {
        {"abc", 3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 7,
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), 4093,
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    platform::Sha256 sha;
    for (const Case& test : cases) {
        for (std::size_t at = 0; at < test.bytes.size(); at += test.piece) {
            sha.Add(test.bytes.data() + at, std::min(test.piece, test.bytes.size() - at));
        }
        sha.Add(test.bytes.data(), 0);
        const std::string digest = platform::HexText(sha.Finish());
        Check(digest == test.digest, "SHA-256 of " + std::to_string(test.bytes.size()) +
                                         " bytes in pieces of " + std::to_string(test.piece) +
                                         ": " + digest);
    }
}

void WriteFile(const std::string& path, const std::string& bytes) {
    File file;
    if (file.Open(path, File::Mode::CreateWrite)) file.Write(bytes.data(), bytes.size());
}

// The short name the system gives the file at `path`; nothing when it gives none but the name.
std::optional<std::string> ShortNameOf(const std::string& path) {
    wchar_t alias[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(platform::Widen(path).c_str(), alias, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    const std::string name = platform::Narrow(alias);
    if (name == path) return std::nullopt;
    return name;
}

// What a run compares: an open file's facts with its entry's, and a long name's file with its
// short name's (on FAT a file answers to both).
void CheckFacts(const std::string& folder) {
    const std::string longName = folder + "LONGFILENAME.BIN";
    File written;
    Check(written.Open(longName, File::Mode::CreateWrite), "a file with a long name is made");
    written.Write("first", 5);
    const platform::FileFacts first = written.Facts();
    Check(first.size == 5 && first.modified != 0 && first.changed != 0,
          "an open file's facts tell its size and both times");
    Check(first == platform::QueryStickEntry(longName).Facts(), "and are its entry's facts");
    written.Write(" and second", 11);
    const platform::FileFacts second = written.Facts();
    Check(second.size == 16 && second.identity == first.identity &&
              second == platform::QueryStickEntry(longName).Facts(),
          "written on, the file and its entry tell the new size alike");
    written.Close();
    WriteFile(folder + "OTHERLONGNAME.BIN", "other");
    Check(
        platform::QueryStickEntry(folder + "OTHERLONGNAME.BIN").Facts().identity != first.identity,
        "another file is another identity");

    const std::optional<std::string> alias = ShortNameOf(longName);
    if (!alias) {
        std::printf("skip: the system gives %s no short name\n", longName.c_str());
        return;
    }
    const platform::FileFacts byName = platform::QueryStickEntry(longName).Facts();
    Check(platform::QueryStickEntry(*alias).Facts() == byName,
          "the short name " + *alias + " leads to the same file as the long one");
    File byAlias;
    Check(byAlias.Open(*alias, File::Mode::Read) && byAlias.Facts() == byName,
          "the file opened by its short name has the long name's facts");
}

void WaitFor(const std::string& path) {
    for (int wait = 0; wait < 300; ++wait) {
        if (GetFileAttributesW(platform::Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return;
        Sleep(100);
    }
}

// Names below the package: not read, and no plain file, while it is held.
void CheckRefused(const std::string& package, const char* name, const std::string& why) {
    const platform::PathStatus status = platform::QueryPath(package + name);
    Check(ContentsOf(package + name) == "(none)" && !(status.exists && status.regular),
          std::string(name) + " is not read: " + why);
}

void CheckHeldPackage(const std::string& folder) {
    const std::string package = folder + "PROG\\";
    const std::wstring widePackage = platform::Widen(package);
    const std::wstring moved = platform::Widen(folder + "MOVED");
    CreateDirectoryW(widePackage.c_str(), nullptr);
    CreateDirectoryW((widePackage + L"SUB").c_str(), nullptr);
    for (const char* name : {"A.BIN", "B.BIN", "SUB\\C.BIN"}) WriteFile(package + name, "held");

    for (const std::string& missing : {folder + "missing\\", package + "A.BIN"}) {
        Check(!platform::PackageHold().Take(missing), "no hold of " + missing + ": no folder");
    }
    {
        platform::PackageHold hold;
        Check(hold.Take(package), "the package folder is held");
        Check(!hold.Take(package) && !platform::PackageHold().Take(package),
              "once, by one hold at a time");
        Check(!MoveFileW(widePackage.c_str(), moved.c_str()), "the held folder cannot be renamed");
        Check(ContentsOf(package + "SUB\\C.BIN") == "held" &&
                  platform::QueryPath(package + "B.BIN").regular,
              "its files, in a subfolder too, open and are plain files");
        std::printf("link\n");
        std::fflush(stdout);
        WaitFor(package + "LINKED");
        CheckRefused(package, "B.BIN", "it is a link now");
        CheckRefused(package, "SUB\\C.BIN", "its folder is a link now");
        CheckRefused(package, "..\\outside.bin", "the name climbs out of the package");
        Check(ContentsOf(package + "A.BIN") == "held", "A.BIN, still a file, is read");
    }
    Check(ContentsOf(package + "B.BIN") == "outside" &&
              ContentsOf(package + "SUB\\C.BIN") == "outside",
          "without the hold, the links are followed");
    Check(MoveFileW(widePackage.c_str(), moved.c_str()) &&
              MoveFileW(moved.c_str(), widePackage.c_str()),
          "the folder given back can be renamed");
    {
        platform::PackageHold hold;
        Check(hold.Take(package), "the package folder is held again");
        std::printf("exchange\n");
        std::fflush(stdout);
        WaitFor(package + "EXCHANGED");
        CheckRefused(package, "A.BIN", "its folder was exchanged for another");
        Check(!platform::QueryPath(package).exists, "nor is the held folder found at its path");
    }
    platform::PackageHold hold;
    Check(hold.Take(package) && ContentsOf(package + "A.BIN") == "other",
          "a new hold reads the folder now at the path");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: Win32PackageCheck FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with("\\")) folder += "\\";
    CheckDigests();
    CheckFacts(folder);
    CheckHeldPackage(folder);
    return failures == 0 ? 0 : 1;
}
