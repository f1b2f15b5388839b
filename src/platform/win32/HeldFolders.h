#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Drive folders held by copy runs of this process (platform::DriveHold), each opened once when the
// run takes it and kept open until the run ends. A handle that a step opens by path on a held
// folder is used only once it is known to be on the held folder's volume, at or below that folder:
// a drive letter or mount point remapped under the run (subst, DefineDosDevice, a junction swapped
// on the way) leads elsewhere, and a handle opened there is refused. A copy run is one thread, and
// so is this registry.

enum class HoldResult { Held, Busy, Unreachable };

// Opens the folder `root` (such as E:\) and holds it; Busy when a run of this process holds the
// volume named `volumeKey` already.
HoldResult HoldFolder(const std::string& root, const std::wstring& volumeKey);
void ReleaseFolder(const std::string& root);

// The GUID path (\\?\Volume{...}\) of the volume that the folder held as `root` is on, asked of
// the open folder; empty when nothing is held there or the system names no GUID for the volume.
std::wstring HeldVolumePath(const std::string& root);

// Whether the open file or folder `opened`, reached by the program path `path`, may be used: always
// when `path` lies in no held folder; else when it is on the held folder's volume and is that
// folder or lies below it, as the system names both now.
bool IsInHeldFolder(HANDLE opened, const std::string& path);

}  // namespace win32
