// The record file on Windows: appended to at its end under an exclusive LockFileEx, a whole line
// in one go or taken back, and opened as itself, never through a reparse point (a link).

#include "platform/RecordFile.h"

#include <windows.h>

#include "platform/Wide.h"
#include "platform/win32/SystemText.h"

namespace platform {

namespace {

// The lock is taken on a byte far beyond any end the file will have, so that it orders the
// programs without keeping any of them from reading or writing the file's bytes.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;
constexpr DWORD kLockWaitMs = 5000;
constexpr DWORD kLockPauseMs = 10;

std::string About(const std::string& path, const std::string& problem) {
    return "the record file " + path + ": " + problem;
}

// An open record file, locked, closed (and so unlocked) when it goes; or why it is not.
class LockedRecord {
public:
    LockedRecord(const std::string& path, DWORD access, DWORD disposition, bool exclusive) {
        file_ = CreateFileW(Widen(path).c_str(), access | GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file_ == INVALID_HANDLE_VALUE) {
            error_ = GetLastError();
            problem_ = win32::SystemText(error_);
            return;
        }
        BY_HANDLE_FILE_INFORMATION information{};
        if (GetFileType(file_) != FILE_TYPE_DISK ||
            !GetFileInformationByHandle(file_, &information) ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            problem_ = "it is not a regular file";
        } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            problem_ = "it is a link";
        } else if (!Lock(exclusive)) {
            problem_ = "another program keeps it locked";
        }
        if (problem_) Close();
    }
    ~LockedRecord() { Close(); }
    LockedRecord(const LockedRecord&) = delete;
    LockedRecord& operator=(const LockedRecord&) = delete;

    HANDLE Handle() const { return file_; }
    DWORD OpenError() const { return error_; }
    const std::optional<std::string>& Problem() const { return problem_; }
    void Close() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
    }

private:
    bool Lock(bool exclusive) {
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        for (DWORD waited = 0; waited < kLockWaitMs; waited += kLockPauseMs) {
            OVERLAPPED at{};
            at.OffsetHigh = kLockOffsetHigh;
            if (LockFileEx(file_, flags, 0, 1, 0, &at)) return true;
            if (GetLastError() != ERROR_LOCK_VIOLATION) return true;  // no locks here: go without
            Sleep(kLockPauseMs);
        }
        return false;
    }

    HANDLE file_ = INVALID_HANDLE_VALUE;
    DWORD error_ = ERROR_SUCCESS;
    std::optional<std::string> problem_;
};

// Writes all of `text` at the file's end; on a failure the file is cut back to where it ended,
// so that no part of a line is left.
std::optional<std::string> AppendWhole(HANDLE file, const std::string& text) {
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(file, &before)) return win32::SystemText(GetLastError());
    LARGE_INTEGER at = before;
    if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return win32::SystemText(GetLastError());
    DWORD written = 0;
    const BOOL wrote =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (wrote && written == text.size()) return std::nullopt;
    const DWORD error = wrote ? ERROR_DISK_FULL : GetLastError();
    if (!SetFilePointerEx(file, before, nullptr, FILE_BEGIN) || !SetEndOfFile(file))
        return win32::SystemText(error) + ", and part of the line is left in the file";
    return win32::SystemText(error);
}

}  // namespace

std::string DefaultRecordPath() {
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (length == 0) return {};
    std::wstring folder(length, L'\0');
    folder.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), length));
    if (folder.empty()) return {};
    return Narrow(folder) + "\\Quintrel\\record.jsonl";
}

std::optional<std::string> AppendRecordLine(const std::string& path, std::string_view line,
                                            bool ownFolder) {
    if (ownFolder) {
        // The folder inherits the user's own local application data folder's access rules.
        const std::string folder = path.substr(0, path.find_last_of("\\/"));
        if (!CreateDirectoryW(Widen(folder).c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return About(path, "its folder cannot be made: " + win32::SystemText(GetLastError()));
        const DWORD attributes = GetFileAttributesW(Widen(folder).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return About(path, "its folder " + folder + " is a link or no folder");
    }
    LockedRecord file(path, FILE_APPEND_DATA | FILE_WRITE_DATA, OPEN_ALWAYS, true);
    if (file.Problem()) return About(path, *file.Problem());
    if (const auto failed = AppendWhole(file.Handle(), std::string(line) + '\n'))
        return About(path, *failed);
    return std::nullopt;
}

RecordTail ReadRecordTail(const std::string& path, std::size_t count) {
    LockedRecord file(path, 0, OPEN_EXISTING, false);
    if (file.OpenError() == ERROR_FILE_NOT_FOUND || file.OpenError() == ERROR_PATH_NOT_FOUND)
        return {};
    if (file.Problem()) return {{}, About(path, *file.Problem())};
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.Handle(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return {LastLines(text, count), std::nullopt};
}

}  // namespace platform
