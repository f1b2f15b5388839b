#include "ui/DriveEntry.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/SystemValues.h"

namespace ui {

namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string DriveEntryText(const std::string& root, const std::string& description) {
    std::string entry = root + " (Removable Disk)";
    if (!description.empty()) entry += " " + description;
    return entry;
}

std::string DriveRootOfEntry(const std::string& entry) {
    return entry.substr(0, 3);
}

int FindDriveEntry(const platform::ComboBox& list, const std::string& root) {
    const std::string documented = DriveEntryText(root, "");
    for (int position = 0; position < list.GetCount(); ++position) {
        const std::string entry = list.GetLBText(position);
        const std::string_view head = std::string_view(entry).substr(0, documented.size());
        if (SameTextIgnoringCase(head, documented) &&
            (entry.size() == documented.size() || entry[documented.size()] == ' '))
            return position;
    }
    return CB_ERR;
}

std::string RootNotAccessibleText(const std::string& root) {
    return root + " is not accessible.\n\nThe device is not ready.";
}

}  // namespace ui
