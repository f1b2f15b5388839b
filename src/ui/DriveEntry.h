#pragma once

#include <string>

#include "platform/ComboBox.h"

namespace ui {

// The drive list's entry texts, which the window lists and the command line's `list` prints.

// The drive list's entry for a root: "E:\ (Removable Disk)", followed by the system's description
// of the drive when there is one: "E:\ (Removable Disk) TORVIX, 7.5 GB".
std::string DriveEntryText(const std::string& root, const std::string& description);
// The root an entry stands for: its first three characters.
std::string DriveRootOfEntry(const std::string& entry);
// The position of the first entry of the list, from the top, that stands for the root, without
// regard to case; CB_ERR when none does. A drive that has gone has no description any more, so its
// entry is found by the text that every entry of the root begins with.
int FindDriveEntry(const platform::ComboBox& list, const std::string& root);
// The message for a root that is not accessible: "E:\ is not accessible.\n\nThe device is not
// ready."
std::string RootNotAccessibleText(const std::string& root);

}  // namespace ui
