// The system services of the headless platform, answered from the state that tests set.

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/AppPath.h"
#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Icon.h"
#include "platform/MessageQueue.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "platform/headless/State.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    auto& queue = headless::GetState().queue;
    if (queue.empty()) return false;
    // The message leaves the queue before it runs, so a handler that opens another modal loop or
    // posts more messages cannot meet it again at the front.
    headless::QueuedMessage message = std::move(queue.front());
    queue.pop_front();
    if (message.task) {
        message.task();
    } else {
        // The target is looked up by address among the open dialogs first, so a pointer to a
        // closed one is compared but not followed.
        const auto& open = Dialog::OpenDialogs();
        // A message for a window that has gone is dropped, as the system drops it.
        if (std::find(open.begin(), open.end(), message.target) != open.end()) {
            message.target->Dispatch(message.message, message.wParam, message.lParam);
        }
    }
    // A dropped message also counts as a turn; false means only that the queue was empty, which
    // lets the modal loop go on to timers and idle actions.
    return true;
}

void ShowBusyCursor(bool busy) {
    headless::GetState().busyHistory.push_back(busy);
}

std::uint32_t LogicalDriveMask() {
    std::uint32_t mask = 0;
    // Bit 0 stands for A: with drives A and C set, the mask is 1 + 4 = 5.
    for (const auto& entry : headless::GetState().drives) mask |= 1u << (entry.first - 'A');
    return mask;
}

unsigned DriveTypeOf(const std::string& root) {
    if (root.size() < 2 || root[1] != ':') return DRIVE_NO_ROOT_DIR;
    const auto& drives = headless::GetState().drives;
    const auto found =
        drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(root[0]))));
    return found == drives.end() ? DRIVE_NO_ROOT_DIR : found->second.type;
}

int AccessPath(const char* path) {
    const std::string_view text(path);
    // A path with a letter must first name a drive that is set and accessible, so a test can make
    // a drive fail while its folder still exists on disk. A path without a letter goes straight to
    // the lookup below.
    if (text.size() >= 2 && text[1] == ':') {
        const auto& drives = headless::GetState().drives;
        const auto found =
            drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
        if (found == drives.end() || !found->second.accessible) return -1;
    }
    const auto native = DriveMap::Instance().NativePath(text);
    return native && ::access(native->c_str(), F_OK) == 0 ? 0 : -1;
}

std::string DriveDescription(char letter) {
    const auto& descriptions = headless::GetState().driveDescriptions;
    const auto found =
        descriptions.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return found != descriptions.end() ? found->second : std::string();
}

bool OpenDocument(Dialog&, const std::string& path) {
    headless::GetState().openedDocuments.push_back(path);
    return headless::GetState().shellSucceeds;
}

std::string ExecutablePath() {
    return headless::GetState().executablePath;
}

IconHandle LoadApplicationIcon() {
    // The address of a static gives a handle that is not null and stays the same on each call.
    static const char icon = 0;
    return &icon;
}

}  // namespace platform
