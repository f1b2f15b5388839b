// Checks of the Windows platform's files, folders and volumes, the uncached reader, settings file
// and executable path against the contracts
// of the layer, run under Wine on real files. usage: Win32LayerCheck FOLDER (an empty folder, in
// the program's path shape). Prints each failed check and exits with 1 when any failed.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/AppPath.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/UncachedFile.h"
#include "support/BlockPattern.h"

namespace {

int failures = 0;

void Check(bool passed, const std::string& what) {
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
    if (!passed) ++failures;
}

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
    WriteFile(path, bytes);
    platform::UncachedFile reader;
    Check(reader.Open(path), "a file opens for uncached reading");
    std::string read;
    for (std::size_t n = platform::UncachedFile::kBlockSize;
         n == platform::UncachedFile::kBlockSize;) {
        n = reader.ReadBlock();
        read.append(reinterpret_cast<const char*>(reader.Data()), n);
    }
    Check(read == bytes, "it reads back every byte, the last partial sector too");
    platform::UncachedFile missing;
    Check(!missing.Open(folder + "missing.bin"), "a missing file does not open");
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

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: Win32LayerCheck FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.ends_with("\\")) folder += "\\";
    CheckFiles(folder);
    CheckProfile(folder);
    CheckFolderAndVolume(folder);
    CheckUncachedRead(folder);
    CheckExecutablePath();
    return failures == 0 ? 0 : 1;
}
