/*
 * Ties the sources of drives to one letter map and holds notices back until construction is done.
 */
#include "platform/gtk/DriveWatch.h"

#include <cstdlib>

#include "platform/Dialog.h"
#include "platform/gtk/HandlerGuard.h"

namespace gtk {

namespace {

std::vector<std::string> FoldersFromEnvironment() {
    const char* list = std::getenv(kDriveFoldersVariable);
    return list != nullptr ? SplitFolderList(list) : std::vector<std::string>{};
}

}  // namespace

void BroadcastVolumeChange(unsigned event, char letter) {
    Guarded(nullptr, [&] { platform::Dialog::SendVolumeChange(event, letter); });
}

DriveWatch::DriveWatch(DriveLetters::Notify later)
    : letters_(platform::DriveMap::Instance(),
               [this, later = std::move(later)](unsigned event, char letter) {
                   // The folder and volume members may report drives while they are being
                   // constructed. started_ is declared before them and is still false then, so
                   // those drives are mapped without a notice. The lambda keeps this, so the
                   // object must stay where it was built.
                   if (started_) later(event, letter);
               }),
      folders_(letters_, FoldersFromEnvironment()),
      volumes_(letters_) {
    started_ = true;
}

}  // namespace gtk
