/*
 * Lets tests script the headless platform and read back what the program did. Setters store
 * answers in the one State that the dialogs and system functions consult, and the history
 * functions return what those have recorded there. Simulated input is dispatched to the dialog at
 * once, whereas a posted task waits in the queue until a message is dispatched from it. Drives are
 * kept both in State and in the shared DriveMap, so setting, removing and resetting them must
 * touch both.
 */
#include <cctype>

#include "platform/DriveMap.h"
#include "platform/headless/TestState.h"

namespace headless {

State& GetState() {
    static State state;
    return state;
}

void Reset() {
    // Assigning a new State also restores the defaults, such as a shell that succeeds. The object
    // itself stays, so references handed out earlier now show the emptied lists.
    GetState() = State{};
    platform::DriveMap::Instance().Clear();
}

void AnswerMessageBoxes(std::function<int(const MessageBoxRecord&)> answer) {
    GetState().answer = std::move(answer);
}

void ScriptMessageBoxAnswers(std::vector<int> answers) {
    // Answers left over from an earlier call are discarded, not added to. While any remain, they
    // win over the function given to AnswerMessageBoxes.
    GetState().scriptedAnswers.assign(answers.begin(), answers.end());
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return GetState().messageBoxes;
}

void WhenIdle(std::function<void()> action) {
    GetState().idleActions.push_back(std::move(action));
}

void ClickButton(platform::Dialog& dialog, int controlId) {
    if (!dialog.IsWindowEnabled() || !dialog.IsItemEnabled(controlId)) return;
    dialog.Dispatch(WM_COMMAND, platform::CommandParam(controlId, BN_CLICKED), 0);
}

void PickComboEntry(platform::Dialog& dialog, int controlId, int position) {
    if (!dialog.IsWindowEnabled() || !dialog.IsItemEnabled(controlId)) return;
    // The selection changes before the notification, so a handler that asks the combo box sees the
    // new entry.
    dialog.Combo(controlId).SetCurSel(position);
    dialog.Dispatch(WM_COMMAND, platform::CommandParam(controlId, CBN_SELCHANGE), 0);
}

void ChooseSystemCommand(platform::Dialog& dialog, unsigned command) {
    if (!dialog.IsWindowEnabled()) return;
    dialog.Dispatch(WM_SYSCOMMAND, command, 0);
}

platform::Dialog* TopDialog() {
    const auto& open = platform::Dialog::OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

void PostTask(std::function<void()> task) {
    // The null target marks a task, which runs whether or not any dialog is open.
    GetState().queue.push_back({nullptr, 0, 0, 0, std::move(task)});
}

std::size_t WaitingMessageCount() {
    return GetState().queue.size();
}

std::vector<int> ProgressHistory(int templateId, int controlId) {
    std::vector<int> positions;
    for (const ControlRecord& record : GetState().controlRecords) {
        // Text and position records share one list, so those without a position are skipped: a
        // text, then 5, then 9 gives {5, 9}.
        if (record.templateId == templateId && record.controlId == controlId && record.position) {
            positions.push_back(*record.position);
        }
    }
    return positions;
}

std::vector<std::string> TextHistory(int templateId, int controlId) {
    std::vector<std::string> texts;
    for (const ControlRecord& record : GetState().controlRecords) {
        if (record.templateId == templateId && record.controlId == controlId && record.text) {
            texts.push_back(*record.text);
        }
    }
    return texts;
}

const std::vector<bool>& BusyCursorHistory() {
    return GetState().busyHistory;
}

std::vector<std::string> SystemMenuItems(int templateId) {
    // A template with no recorded items gets an empty entry here, and so an empty list.
    return GetState().systemMenus[templateId];
}

void SetDrive(char letter, unsigned type, std::string folder, bool accessible) {
    platform::DriveMap::Instance().Map(letter, std::move(folder));
    GetState().drives[static_cast<char>(std::toupper(letter))] = {type, accessible};
}

void SetDriveAccessible(char letter, bool accessible) {
    // Throws std::out_of_range for a letter that SetDrive has not set, instead of inventing a
    // drive.
    GetState().drives.at(static_cast<char>(std::toupper(letter))).accessible = accessible;
}

void RemoveDrive(char letter) {
    platform::DriveMap::Instance().Unmap(letter);
    GetState().drives.erase(static_cast<char>(std::toupper(letter)));
    // The description goes too, or a drive set later under the same letter would inherit it.
    GetState().driveDescriptions.erase(static_cast<char>(std::toupper(letter)));
}

void SetDriveDescription(char letter, std::string description) {
    GetState().driveDescriptions[static_cast<char>(std::toupper(letter))] = std::move(description);
}

std::vector<std::intptr_t> SendVolumeNotification(unsigned event, char letter) {
    return platform::Dialog::SendVolumeChange(event, static_cast<char>(std::toupper(letter)));
}

std::vector<std::intptr_t> SendDeviceChange(unsigned event,
                                            const platform::VolumeBroadcast* block) {
    // The block's address travels as the message's lParam; a null block arrives as 0.
    return platform::Dialog::SendToAllOpenDialogs(WM_DEVICECHANGE, event,
                                                  reinterpret_cast<std::intptr_t>(block));
}

void SetShellOpenResult(bool succeeds) {
    GetState().shellSucceeds = succeeds;
}

const std::vector<std::string>& OpenedDocuments() {
    return GetState().openedDocuments;
}

void SetExecutablePath(std::string path) {
    GetState().executablePath = std::move(path);
}

}  // namespace headless
