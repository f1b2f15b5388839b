/*
 * Gathers in one State what tests script and what the headless platform records, so that replacing
 * the object resets both together.
 */
#pragma once

// Shared state of the headless platform's parts; internal to the platform.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/TestScript.h"

namespace headless {

struct QueuedMessage {
    platform::Dialog* target;  // nullptr for a task
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::function<void()> task;
};

// One change to a control: a text or a position, with the other left empty. Both kinds share one
// list, which keeps their order.
struct ControlRecord {
    int templateId;
    int controlId;
    std::optional<std::string> text;
    std::optional<int> position;
};

struct DriveState {
    unsigned type;
    bool accessible;
};

struct State {
    std::function<int(const MessageBoxRecord&)> answer;
    // Used up from the front, one per message box, before `answer` is asked.
    std::deque<int> scriptedAnswers;
    std::vector<MessageBoxRecord> messageBoxes;
    std::deque<std::function<void()>> idleActions;
    std::deque<QueuedMessage> queue;
    std::vector<ControlRecord> controlRecords;
    std::vector<bool> busyHistory;
    std::map<int, std::vector<std::string>> systemMenus;
    // Keyed by upper-case letter; the drive mask subtracts 'A' from the key.
    std::map<char, DriveState> drives;
    std::map<char, std::string> driveDescriptions;
    bool shellSucceeds = true;
    std::vector<std::string> openedDocuments;
    std::string executablePath = "/opt/quintrel/quintrel";
};

State& GetState();

}  // namespace headless
