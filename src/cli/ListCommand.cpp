#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/DriveRoot.h"
#include "platform/RemovableDrives.h"
#include "ui/DriveEntry.h"

namespace cli {

namespace {

// "E:\ (Removable Disk) TORVIX, 7.5 GB", a tab, and the folder where that is not the drive's root
// itself (as on Windows); escaped, so that a tab or line break always separates fields and lines.
std::string ListLine(const platform::ListedDrive& drive) {
    const std::string root = platform::DriveRootOf(drive.letter);
    std::string line = EscapeControls(ui::DriveEntryText(root, drive.description));
    if (drive.folder != root) {
        line += '\t';
        line += EscapeControls(drive.folder);
    }
    return line;
}

std::string JsonLine(const platform::ListedDrive& drive) {
    const std::string root = platform::DriveRootOf(drive.letter);
    return JsonObject()
        .Text("drive", root)
        .Text("entry", ui::DriveEntryText(root, drive.description))
        .Text("folder", drive.folder)
        .Line();
}

}  // namespace

// The entries of the window's drive list, each with what tells it apart and its folder.
int RunList(bool json, lang::LanguageId language) {
    const std::vector<platform::ListedDrive> drives = platform::ListRemovableDrives();
    for (const platform::ListedDrive& drive : drives)
        platform::WriteText(stdout, (json ? JsonLine(drive) : ListLine(drive)) + "\n");
    if (drives.empty() && !json)
        platform::WriteText(stderr,
                            lang::TerminalText(lang::TTX_NO_REMOVABLE_DRIVE, language) + "\n");
    return kExitCompleted;
}

}  // namespace cli
