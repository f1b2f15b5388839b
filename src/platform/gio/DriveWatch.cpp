/*
 * Joins the folder and mount watches to one DriveLetters, whose reports pass through callbacks
 * gated by `started_`.
 */
#include "platform/gio/DriveWatch.h"

#include <cstdlib>

#include "platform/DriveMap.h"

namespace gio {

namespace {

std::vector<std::string> FoldersFromEnvironment() {
    const char* list = std::getenv(kDriveFoldersVariable);
    return list != nullptr ? SplitFolderList(list) : std::vector<std::string>{};
}

}  // namespace

DriveWatch::DriveWatch(DriveLetters::Notify later, DriveLetters::Unlettered unlettered)
    : letters_(
          platform::DriveMap::Instance(),
          [this, later = std::move(later)](unsigned event, char letter) {
              if (started_) later(event, letter);
          },
          [this, unlettered = std::move(unlettered)](const std::string& folder) {
              if (started_ && unlettered) unlettered(folder);
          }),
      folders_(letters_, FoldersFromEnvironment()),
      mounts_(letters_) {
    // Both watches have added what they found by now; reports made while they were being
    // constructed met a false `started_` and were dropped.
    started_ = true;
}

}  // namespace gio
