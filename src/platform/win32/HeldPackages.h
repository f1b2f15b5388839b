#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// Package folders held by copy runs of this process (platform::PackageHold), each opened once when
// the run takes it and kept open until the run ends. A file or folder below a held package folder
// is opened beneath that open folder, one name at a time, never by its path again; a folder on the
// way that is a reparse point, or an entry that the system then names outside the held folder (a
// link that the system follows without telling, as Wine does), is refused. So is everything below
// the folder once its path leads to another folder: the package read is the one at its path. A
// copy run is one thread, and so is this registry.

// Opens the folder `folder` (a program path; links on the way to it followed, naming it is the
// caller's choice) and holds it; false when it is no folder that opens, or is held already.
bool HoldPackage(const std::string& folder);
void ReleasePackage(const std::string& folder);

// An entry below a held package folder, as OpenInHeldPackage found it.
struct PackageEntry {
    // The open entry; INVALID_HANDLE_VALUE, with the last error set, when it did not open.
    HANDLE handle = INVALID_HANDLE_VALUE;
    // Refused for a link on the way or a name that leads out of the folder.
    bool throughLink = false;
};

// Opens the file or folder at `path` with NtCreateFile's access, sharing and options (an entry that
// is itself a reparse point is opened as it is); nothing when `path` lies below no held package
// folder. The held folder itself opens as a second handle to it.
std::optional<PackageEntry> OpenInHeldPackage(const std::string& path, ACCESS_MASK access,
                                              ULONG share, ULONG options);

}  // namespace win32
