#pragma once

#include <string>

// Drive roots ("E:\") and the drive list's entry texts.

// "E:\" for the letter E.
std::string DriveRootOf(char letter);
// The drive list's entry for a root: "E:\ (Removable Disk)".
std::string DriveEntryText(const std::string& root);
// The root an entry stands for: its first three characters.
std::string DriveRootOfEntry(const std::string& entry);
// Whether the drive of the root can report the attributes of its root folder: false for a drive
// without a medium or one that is not ready.
bool IsRootAccessible(const std::string& root);
// The message for a root that is not accessible: "E:\ is not accessible.\n\nThe device is not
// ready."
std::string RootNotAccessibleText(const std::string& root);
