/*
 * Keeps a list of open package folders and opens what lies below them starting from those handles.
 * HoldPackage records a folder with its full path and identity, and ReleasePackage closes it. In
 * between, OpenInHeldPackage finds the package that a path belongs to, confirms that the package's
 * path still leads to the same folder, and has OpenBeneath walk the remaining names. Refusals go
 * through Refused, which leaves the reason as the last error. The list has no lock, so its use
 * must stay on one thread.
 */
#include "platform/win32/HeldPackages.h"

// After windows.h, which it needs: NtCreateFile's dispositions and options.
#include <winternl.h>

#include <vector>

#include "platform/File.h"
#include "platform/Wide.h"
#include "platform/win32/FolderEntry.h"
#include "platform/win32/HandleFacts.h"
#include "platform/win32/PathNames.h"

namespace win32 {

namespace {

struct Package {
    std::string path;   // as the run named it
    std::wstring full;  // as the system reads it, ending with a separator
    HANDLE folder;
    platform::FileIdentity identity;
};

// PackageOf returns pointers into this vector; they last until the next HoldPackage or
// ReleasePackage.
std::vector<Package> packages;

// The first match in the order of holding wins. Null means that the path is no concern of this
// registry, which differs from a refusal.
const Package* PackageOf(const std::string& path, const std::wstring& full) {
    const std::wstring wide = platform::Widen(path);
    for (const Package& package : packages) {
        // Also a path that names the folder and then climbs out of it (PROG\..\x).
        if (IsAtOrBelow(wide, package.full) || IsAtOrBelow(full, package.full)) return &package;
    }
    return nullptr;
}

// Whether the package's path still leads to the held folder.
bool IsStillThere(const Package& package) {
    // Links are followed, as they were when the folder was taken, so that an unchanged path
    // reaches the same identity.
    const HANDLE now = CreateFileW(platform::Widen(package.path).c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (now == INVALID_HANDLE_VALUE) return false;
    const auto facts = FactsOf(now);
    CloseHandle(now);
    return facts && facts->facts.identity == package.identity;
}

PackageEntry Refused(DWORD error, bool throughLink) {
    SetLastError(error);
    return {INVALID_HANDLE_VALUE, throughLink};
}

// Opens `rest` (names separated by `\`, not empty) beneath the package's folder.
PackageEntry OpenBeneath(const Package& package, std::wstring_view rest, ACCESS_MASK access,
                         ULONG share, ULONG options) {
    constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE folder = package.folder;
    // The walk starts on the package's own handle, which must outlive it; just the folders opened
    // on the way are closed.
    const auto closeFolder = [&] {
        if (folder != package.folder) CloseHandle(folder);
    };
    // For DATA\SUB\NAME.BIN the loop opens DATA, then SUB inside it, and leaves NAME.BIN in `rest`
    // for the open below. Each folder is opened from the one before, which is closed once the next
    // open has been tried.
    for (auto slash = rest.find(L'\\'); slash != std::wstring_view::npos;
         slash = rest.find(L'\\')) {
        const HANDLE next =
            OpenInFolder(folder, rest.substr(0, slash), FILE_LIST_DIRECTORY | FILE_TRAVERSE,
                         kShareAll, FILE_OPEN, FILE_DIRECTORY_FILE);
        // Read before closeFolder, whose CloseHandle could replace the error of the failed open.
        const DWORD error = GetLastError();
        closeFolder();
        if (next == INVALID_HANDLE_VALUE) return Refused(error, false);
        folder = next;
        // OpenInFolder opens a link itself rather than its target, so a junction on the way shows
        // up here and is refused before anything beneath it is opened.
        if (!IsPlainFolder(folder)) {
            closeFolder();
            return Refused(ERROR_ACCESS_DENIED, true);
        }
        rest.remove_prefix(slash + 1);
    }
    const HANDLE entry = OpenInFolder(folder, rest, access, share, FILE_OPEN, options);
    const DWORD error = GetLastError();
    closeFolder();
    if (entry == INVALID_HANDLE_VALUE) return Refused(error, false);
    // Compared with the package's folder and not the last one walked, so the entry must lie within
    // the package wherever its name led.
    if (!LiesAtOrBelow(entry, package.folder)) {
        CloseHandle(entry);
        return Refused(ERROR_ACCESS_DENIED, true);
    }
    return {entry, false};
}

}  // namespace

bool HoldPackage(const std::string& folder) {
    std::wstring full = FullPath(folder);
    if (full.empty() || full.starts_with(LR"(\\.\)")) return false;
    if (!full.ends_with(L'\\')) full += L'\\';
    for (const Package& package : packages) {
        // Each at or below the other means the same folder. A package nested in a held one passes
        // this test and can be held as well.
        if (IsAtOrBelow(full, package.full) && IsAtOrBelow(package.full, full)) return false;
    }
    // Without delete sharing: the held folder cannot be renamed or removed while it is read, as its
    // files, read without write sharing, cannot be written. Other runs reading it share it.
    const HANDLE handle = CreateFileW(
        full.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const auto facts = FactsOf(handle);
    // FILE_FLAG_BACKUP_SEMANTICS lets folders be opened but does not demand one, hence the check
    // of the attribute.
    if (!facts || (facts->attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        CloseHandle(handle);
        return false;
    }
    packages.push_back({folder, full, handle, facts->facts.identity});
    return true;
}

void ReleasePackage(const std::string& folder) {
    for (auto package = packages.begin(); package != packages.end(); ++package) {
        // Compared as text with the path given to HoldPackage, so the same spelling must be passed
        // here; another spelling of the folder releases nothing.
        if (package->path == folder) {
            CloseHandle(package->folder);
            packages.erase(package);
            return;
        }
    }
}

std::optional<PackageEntry> OpenInHeldPackage(const std::string& path, ACCESS_MASK access,
                                              ULONG share, ULONG options) {
    const std::wstring full = FullPath(path);
    const Package* package = PackageOf(path, full);
    if (package == nullptr) return std::nullopt;
    // PackageOf also matches the path as written: PROG\..\x starts inside the package but resolves
    // outside it, and is refused here instead of being reported as outside any package.
    if (!IsAtOrBelow(full, package->full)) return Refused(ERROR_ACCESS_DENIED, true);
    if (!IsStillThere(*package)) return Refused(ERROR_PATH_NOT_FOUND, false);
    std::wstring_view rest(full);
    rest.remove_prefix(package->full.size());
    while (rest.ends_with(L'\\')) rest.remove_suffix(1);
    if (!rest.empty()) return OpenBeneath(*package, rest, access, share, options);
    HANDLE again = INVALID_HANDLE_VALUE;
    // The caller gets a handle of its own to close, and the held one stays open. It carries the
    // access that HoldPackage asked for; `access`, `share` and `options` play no part here.
    if (!DuplicateHandle(GetCurrentProcess(), package->folder, GetCurrentProcess(), &again, 0,
                         FALSE, DUPLICATE_SAME_ACCESS)) {
        return Refused(GetLastError(), false);
    }
    return PackageEntry{again, false};
}

}  // namespace win32
