// Documents opened on the headless platform: recorded, answered as tests set.

#include "platform/Shell.h"
#include "platform/headless/TestState.h"

namespace platform {

bool OpenDocument(Dialog&, const std::string& path) {
    headless::GetState().openedDocuments.push_back(path);
    return headless::GetState().shellSucceeds;
}

}  // namespace platform
