#pragma once

#include <string>

namespace platform {

class Dialog;

// Opens a document with the application that the system associates with it, the owner window
// being `owner`. False for every failure: a missing file as much as a missing viewer.
bool OpenDocument(Dialog& owner, const std::string& path);

}  // namespace platform
