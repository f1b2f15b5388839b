/*
 * Watch records the device and inode of the folder behind a letter; Check looks the letter up
 * again and unmaps it when either number differs or the folder is gone.
 */
#include "platform/terminal/DriveGuard.h"

#include <sys/stat.h>

#include "platform/DriveMap.h"

namespace terminal {

namespace {

bool Identify(char letter, struct stat& info) {
    const auto folder = platform::DriveMap::Instance().Folder(letter);
    return folder && ::stat(folder->c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void DriveGuard::Watch(char letter) {
    letter_ = letter;
    struct stat info {};
    if (Identify(letter, info)) identity_ = Identity{info.st_dev, info.st_ino};
}

void DriveGuard::Check() {
    if (!identity_) return;
    struct stat info {};
    if (Identify(letter_, info) && info.st_dev == identity_->device &&
        info.st_ino == identity_->inode)
        return;
    platform::DriveMap::Instance().Unmap(letter_);
    // Without an identity, later checks return at once and don't unmap the letter again.
    identity_.reset();
}

}  // namespace terminal
