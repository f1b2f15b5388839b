/*
 * Ties a drive letter to its pinned folder and gives both up once a check finds that folder gone.
 */
#include "platform/copyhost/DriveGuard.h"

#include "platform/DriveMap.h"
#include "platform/posix/HeldFolders.h"

namespace copyhost {

void DriveGuard::Watch(char letter) {
    letter_ = letter;
    const auto folder = platform::DriveMap::Instance().Folder(letter);
    if (folder && platform::posix::PinFolder(*folder)) folder_ = *folder;
}

void DriveGuard::Check() {
    if (folder_.empty() || platform::posix::PinnedFolderIsThere(folder_)) return;
    platform::DriveMap::Instance().Unmap(letter_);
    platform::posix::UnpinFolder(folder_);
    // Empty, it makes later checks return at once.
    folder_.clear();
}

}  // namespace copyhost
