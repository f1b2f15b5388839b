#pragma once

// The headless platform's controls for tests: what the user does (scripted), what the system
// reports (drives, the shell, the executable path), and what the program showed (recorded).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialog.h"

namespace headless {

// Clears every script, record, drive and waiting message. Call at the start of each test.
void Reset();

// --- Message boxes -------------------------------------------------------------------------------
struct MessageBoxRecord {
    int ownerTemplate;  // template id of the owning dialog
    std::string text;
    std::string caption;
    unsigned type;  // buttons | icon
    bool operator==(const MessageBoxRecord&) const = default;
};
// Decides the answer of every message box from now on. Without one, a box with Retry/Cancel is
// answered IDCANCEL and any other IDOK. The owner is disabled while the answer is decided.
void AnswerMessageBoxes(std::function<int(const MessageBoxRecord&)> answer);
// Answers the next boxes in this order, then falls back as above.
void ScriptMessageBoxAnswers(std::vector<int> answers);
const std::vector<MessageBoxRecord>& MessageBoxes();

// --- The user, when a modal loop has nothing else to do ------------------------------------------
// Each action runs once, in order, when the innermost modal loop is idle (no waiting message, no
// timer). A loop that is idle with no action left raises std::logic_error instead of hanging.
void WhenIdle(std::function<void()> action);
// What the user can do to a dialog: these go through the dialog's message routing and are ignored
// while the dialog or the control is disabled, as input is.
void ClickButton(platform::Dialog& dialog, int controlId);
void PickComboEntry(platform::Dialog& dialog, int controlId, int position);
void ChooseSystemCommand(platform::Dialog& dialog, unsigned command);
// The innermost open dialog, or nullptr.
platform::Dialog* TopDialog();

// --- The message queue ---------------------------------------------------------------------------
// A waiting message whose dispatch runs `task`.
void PostTask(std::function<void()> task);
std::size_t WaitingMessageCount();

// --- Recorded control changes --------------------------------------------------------------------
// Every position set on a progress bar, and every text set on a control, in order.
std::vector<int> ProgressHistory(int templateId, int controlId);
std::vector<std::string> TextHistory(int templateId, int controlId);
// Every busy-cursor change: true when it showed, false when it went.
const std::vector<bool>& BusyCursorHistory();
// Every request to keep the system awake: true when one was made, false when one was let go.
const std::vector<bool>& KeepAwakeHistory();
// Every text appended to a system menu ("" for a separator).
std::vector<std::string> SystemMenuItems(int templateId);

// --- The system ----------------------------------------------------------------------------------
// A drive letter standing for a folder, with its type; `accessible` is what the existence test of
// its root answers.
void SetDrive(char letter, unsigned type, std::string folder, bool accessible = true);
void SetDriveAccessible(char letter, bool accessible);
void RemoveDrive(char letter);
// What the system calls the drive of the letter (see platform::DriveDescription); none by default.
void SetDriveDescription(char letter, std::string description);
// Sends WM_DEVICECHANGE with a volume block for the letter to every open dialog; returns the
// results in order.
std::vector<std::intptr_t> SendVolumeNotification(unsigned event, char letter);
// Sends WM_DEVICECHANGE with this data block (nullptr: a notification without one) to every open
// dialog; returns the results in order.
std::vector<std::intptr_t> SendDeviceChange(unsigned event, const platform::VolumeBroadcast* block);

void SetShellOpenResult(bool succeeds);
const std::vector<std::string>& OpenedDocuments();

void SetExecutablePath(std::string path);

}  // namespace headless
