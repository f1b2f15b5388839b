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

DriveWatch::DriveWatch()
    : letters_(platform::DriveMap::Instance(),
               [this](unsigned event, char letter) {
                   if (!started_) return;
                   Guarded(nullptr, [&] { platform::Dialog::SendVolumeChange(event, letter); });
               }),
      folders_(letters_, FoldersFromEnvironment()),
      volumes_(letters_) {
    started_ = true;
}

}  // namespace gtk
