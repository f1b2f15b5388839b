// What programs change in watched folders, as the system tells it through ReadDirectoryChangesW:
// each folder opened once (and refused unless it is in the held drive's folder), a read of its
// changes always under way, taken without waiting.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FolderWatch.h"
#include "platform/Wide.h"
#include "platform/win32/HeldFolders.h"

namespace platform {

namespace {

constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                           FILE_NOTIFY_CHANGE_LAST_WRITE;

// One folder and its outstanding read. The system writes into `overlapped` and `buffer` while
// `reading` is true, so the object must stay at one address; the list holds it by unique_ptr for
// that reason, and may grow without moving it.
struct WatchedFolder {
    std::string path;  // the program path, with a separator at the end
    HANDLE folder = INVALID_HANDLE_VALUE;
    HANDLE event = nullptr;
    OVERLAPPED overlapped{};
    // 16384 DWORDs of 4 bytes are 65536 bytes, the most that the call accepts for a folder on a
    // network share.
    std::vector<DWORD> buffer = std::vector<DWORD>(16384);  // DWORD-aligned, as the call wants
    bool reading = false;

    // Cancelling merely asks for an end to the read. The wait (TRUE) lasts until the system is
    // done with the buffer and the OVERLAPPED, which are freed right after this, and both handles
    // must be open until then.
    ~WatchedFolder() {
        if (reading) {
            CancelIoEx(folder, &overlapped);
            DWORD done = 0;
            GetOverlappedResult(folder, &overlapped, &done, TRUE);
        }
        if (folder != INVALID_HANDLE_VALUE) CloseHandle(folder);
        if (event != nullptr) CloseHandle(event);
    }

    // Starts the next read, for the folder's own entries and not those of its subfolders (FALSE).
    // The buffer is handed to the system here, so whatever the last read left in it must have been
    // taken out before.
    bool Read() {
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event;
        reading = ReadDirectoryChangesW(folder, buffer.data(),
                                        static_cast<DWORD>(buffer.size() * sizeof(DWORD)), FALSE,
                                        kChanges, nullptr, &overlapped, nullptr) != FALSE;
        return reading;
    }
};

}  // namespace

struct FolderWatch::Handle {
    std::vector<std::unique_ptr<WatchedFolder>> folders;
};

FolderWatch::FolderWatch() : handle_(new Handle) {}

FolderWatch::~FolderWatch() {
    delete handle_;
}

bool FolderWatch::Add(const std::string& folder) {
    auto watched = std::make_unique<WatchedFolder>();
    watched->path = folder;
    if (!watched->path.ends_with('\\') && !watched->path.ends_with('/')) watched->path += '\\';
    watched->folder = CreateFileW(
        Widen(folder).c_str(), FILE_LIST_DIRECTORY,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (watched->folder == INVALID_HANDLE_VALUE || !win32::IsInHeldFolder(watched->folder, folder))
        return false;
    watched->event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // An early return destroys `watched`, whose destructor closes what was opened so far.
    if (watched->event == nullptr || !watched->Read()) return false;
    handle_->folders.push_back(std::move(watched));
    return true;
}

FolderWatch::Changes FolderWatch::Take() {
    Changes changes;
    for (const auto& watched : handle_->folders) {
        // Goes round again after each finished read, since the one started at the end may have
        // finished too; a read still pending ends the loop without waiting.
        while (watched->reading) {
            DWORD done = 0;
            if (!GetOverlappedResult(watched->folder, &watched->overlapped, &done, FALSE)) {
                if (GetLastError() == ERROR_IO_INCOMPLETE) break;
                // With no read under way, later calls pass over this folder; `all` is what tells
                // the caller that its changes are no longer known one by one.
                watched->reading = false;
                changes.all = true;
                break;
            }
            watched->reading = false;
            // No entries: more changed than the buffer held.
            if (done == 0) changes.all = true;
            const auto* bytes = reinterpret_cast<const char*>(watched->buffer.data());
            // Entries are chained by byte offsets from the entry itself: an offset of 32 in the
            // first moves `at` from 0 to 32, and 0 marks the last. With `done` at 0 the buffer
            // holds nothing to read, and the loop is not entered.
            for (DWORD at = 0; done != 0;) {
                const auto* entry = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(bytes + at);
                // The name has no terminator and its length is in bytes: 16 bytes are the 8
                // characters of NAME.BIN. What happened to the entry is not looked at, so a path
                // may appear more than once.
                changes.paths.push_back(
                    watched->path +
                    Narrow(std::wstring(entry->FileName, entry->FileNameLength / sizeof(wchar_t))));
                if (entry->NextEntryOffset == 0) break;
                at += entry->NextEntryOffset;
            }
            if (!watched->Read()) changes.all = true;
        }
    }
    return changes;
}

}  // namespace platform
