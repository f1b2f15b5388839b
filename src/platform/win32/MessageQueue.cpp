// The Windows platform's message pump: the thread's message queue.

#include <windows.h>

#include "platform/MessageQueue.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) {
        // Leave it for the modal loop that ends on it.
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace platform
